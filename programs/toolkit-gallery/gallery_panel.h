// The toolkit gallery: one panel with a control of every kind, built through
// the "LWPanelServices" records exactly as a module builds its panels, and
// the scenes in which a user has clicked, typed, chosen and scrolled in it.
// The toolkit-gallery program writes each scene as a picture; the toolkit's
// tests compare them with their reference pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "key_codes.h"
#include "panel_services.h"
#include "extra_keys.h"
#include "toolkit.h"

namespace tallygallery {

// What is needed again after the build. buildGallery fills services and panel first, because the
// add functions work through them, and drawGallery gets back to the record through the panel's
// user data.
struct Gallery {
  PanelServices *services = nullptr;
  PanelId panel = nullptr;
  PanelControl *ghostButton = nullptr;
  PanelControl *ghostField = nullptr;
  PanelControl *list = nullptr;
};

// A null pointer ends the items here and in tabItems. groupNames has none, because groupCount
// tells its length.
inline const char *const popupItems[] = {"Seconds", "Frames", "Minutes", nullptr};
inline const char *const tabItems[] = {"General", "Keys", "Colours", nullptr};
inline const char *const groupNames[] = {"Default", "Walk Cycle", "Lip Sync", "Camera Moves"};
constexpr int listRows = 20;

// Must agree with the length of groupNames and with the bound in groupName.
inline int32_t groupCount(void *) {
  return 4;
}
// An index outside the names gives an empty text, never null.
inline const char *groupName(void *, int32_t index) {
  return index >= 0 && index < 4 ? groupNames[index] : "";
}

inline int32_t rowCount(void *) {
  return listRows;
}

// A row below 0 asks for the column's title. The times, names and keys share one static buffer, so
// such a text holds only until the next call that writes there; a caller that needs two at once
// must copy the first.
inline const char *cellText(void *, int32_t row, int32_t column) {
  static const char *const titles[] = {"On", "When", "Name", "Key"};
  static const char *const names[] = {"Start", "Contact", "Passing", "Lift", "Land"};
  static char buffer[32];
  if (row < 0) return column >= 0 && column < 4 ? titles[column] : "";
  switch (column) {
    case 0:
      // Rows 1, 4, 7 and so on have an empty cell, so the list shows both states.
      return row % 3 == 1 ? "" : "\x03(i:MIMG_CHECKMARK)";
    case 1:
      // %g drops needless zeros: row 3 gives 37.5 and row 4 gives 50.
      std::snprintf(buffer, sizeof buffer, "%g", row * 12.5);
      return buffer;
    case 2:
      // The five names repeat while the number goes on: row 7 is "Passing 8".
      std::snprintf(buffer, sizeof buffer, "%s %d", names[row % 5], row + 1);
      return buffer;
    case 3:
      // Rows 0 to 11 show the keys 1 to 12; the remaining rows have none.
      if (row >= 12) return "";
      std::snprintf(buffer, sizeof buffer, "%d", row + 1);
      return buffer;
    default:
      return "";
  }
}

inline int32_t columnWidth(void *, int32_t column) {
  // The width is 0 from column 4 on, as cellText has text for columns 0 to 3 only.
  static const int32_t widths[] = {24, 56, 110, 30, 0};
  return column >= 0 && column < 5 ? widths[column] : 0;
}

// What the panel's draw callback paints under the controls: a divider and
// the resize grip, as the marker panel draws them.
inline void drawGallery(PanelId panel, void *userData, int32_t) {
  // The record that buildGallery stored under PANEL_ATTR_USER_DATA.
  const auto *gallery = static_cast<const Gallery *>(userData);
  const DrawFuncs *draw = gallery->services->drawFuncs;
  int32_t width = 0;
  int32_t height = 0;
  gallery->services->getPanelAttr(panel, PANEL_ATTR_WIDTH, &width);
  gallery->services->getPanelAttr(panel, PANEL_ATTR_HEIGHT, &height);
  ControlValue y{};
  y.kind = VALUE_INTEGER;
  // Asked for at each drawing, so the divider follows the list if the controls above it change.
  gallery->list->get(gallery->list, CONTROL_ATTR_Y, &y);
  // The middle one of the divider's three lines: for a list at y 200 they lie at 196, 197 and 198.
  const int32_t line = y.value.integer - 3;
  draw->fillBoxRGB(panel, 100, 100, 100, 1, line - 1, width - 2, 1);
  draw->fillBoxRGB(panel, 0, 0, 0, 0, line, width, 1);
  draw->fillBoxRGB(panel, 200, 200, 200, 1, line + 1, width - 2, 1);
  // Diagonals across the bottom right corner, each highlight below one pixel nearer the corner
  // than its shadow. In a panel 300 wide and 200 high, d = 18 runs from (282, 198) to (298, 182).
  for (int32_t d : {18, 14, 10, 6}) {
    draw->strokeLine(panel, PALETTE_SHADOW, width - d, height - 2, width - 2, height - d);
  }
  for (int32_t d : {17, 13, 9, 5}) {
    draw->strokeLine(panel, PALETTE_HIGHLIGHT, width - d, height - 2, width - 2, height - d);
  }
  const char *note = "Drawn by the panel";
  // Ends the text 24 short of the right edge, clear of the grip, whose longest stroke begins 18
  // from it.
  draw->writeText(panel, note, PALETTE_YELLOW, width - draw->measureText(panel, note) - 24,
                  height - 19);
}

// The rest of the descriptor starts out zeroed; the caller then fills the words that belong to the
// kind.
inline ControlDescriptor descriptorOf(int32_t kind) {
  ControlDescriptor descriptor{};
  descriptor.kind = kind;
  return descriptor;
}

// The kind tells the control which member of the value is filled, so the two must be set together.
inline void setInteger(PanelControl *control, int32_t attribute, int32_t number) {
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  value.value.integer = number;
  control->set(control, attribute, &value);
}

// The value starts at 0, which is the result if get leaves it untouched.
inline int32_t getInteger(PanelControl *control, int32_t attribute) {
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  control->get(control, attribute, &value);
  return value.value.integer;
}

// The reference must have its final place first, since its position is read now and not followed
// later. With x 10, width 60 and gap 4 the control goes to x 74, on the reference's row.
inline void placeRightOf(PanelControl *reference, PanelControl *control, int32_t gap) {
  setInteger(
      control, CONTROL_ATTR_X,
      getInteger(reference, CONTROL_ATTR_X) + getInteger(reference, CONTROL_ATTR_WIDTH) + gap);
  setInteger(control, CONTROL_ATTR_Y, getInteger(reference, CONTROL_ATTR_Y));
}

// The cast is needed because the buffer pointer is not const; set must only read through it, as
// literals are passed here. The size counts the closing null: "Not now" gives 8.
inline void setText(PanelControl *control, const char *text) {
  ControlValue value{};
  value.kind = VALUE_TEXT;
  value.value.text.buffer = const_cast<char *>(text);
  value.value.text.bufferSize = static_cast<int32_t>(std::char_traits<char>::length(text) + 1);
  control->set(control, CONTROL_ATTR_VALUE, &value);
}

// The first control of a row stays where addControl puts it and the others are moved beside it,
// from left to right, as each placement reads the one before.
inline void addToggles(Gallery &gallery) {
  PanelServices *services = gallery.services;
  const ControlDescriptor boolean = descriptorOf(DESCRIPTOR_BOOLEAN);
  PanelControl *off = services->addControl(gallery.panel, "BoolButtonControl", &boolean, "Toggle");
  PanelControl *on = services->addControl(gallery.panel, "BoolButtonControl", &boolean, "Toggled");
  placeRightOf(off, on, 0);
  setInteger(on, CONTROL_ATTR_VALUE, 1);
  PanelControl *check = services->addControl(gallery.panel, "BoolControl", &boolean, "Enable");
  placeRightOf(on, check, 6);
  setInteger(check, CONTROL_ATTR_VALUE, 1);
  ControlDescriptor button = descriptorOf(DESCRIPTOR_BUTTON);
  button.words.button = {60, 0};
  PanelControl *plain = services->addControl(gallery.panel, "ButtonControl", &button, "Button");
  // A field made in addFields has the same label, so the record's pointers tell the two apart
  // where the label cannot.
  gallery.ghostButton = services->addControl(gallery.panel, "ButtonControl", &button, "Ghosted");
  placeRightOf(plain, gallery.ghostButton, 0);
  gallery.ghostButton->draw(gallery.ghostButton, DRAW_GHOST);
  PanelControl *unchecked = services->addControl(gallery.panel, "BoolControl", &boolean, "Off");
  placeRightOf(gallery.ghostButton, unchecked, 6);
}

inline void addChoices(Gallery &gallery) {
  PanelServices *services = gallery.services;
  ControlDescriptor popup = descriptorOf(DESCRIPTOR_CHOICE);
  popup.words.choice = {popupItems, 80};
  PanelControl *timeAs = services->addControl(gallery.panel, "PopupControl", &popup, "Time As");
  setInteger(timeAs, CONTROL_ATTR_VALUE, 1);
  ControlDescriptor custom = descriptorOf(DESCRIPTOR_CUSTOM_POPUP);
  // This kind asks for its items through two callbacks instead of taking a list.
  custom.words.customPopup = {110, groupCount, groupName};
  PanelControl *group = services->addControl(gallery.panel, "CustomPopupControl", &custom, "Group");
  placeRightOf(timeAs, group, 4);
  setInteger(group, CONTROL_ATTR_VALUE, 1);
  ControlDescriptor tabs = descriptorOf(DESCRIPTOR_CHOICE);
  tabs.words.choice = {tabItems, 0};
  services->addControl(gallery.panel, "TabChoiceControl", &tabs, "Tabs");
}

inline void addFields(Gallery &gallery) {
  PanelServices *services = gallery.services;
  ControlDescriptor edit = descriptorOf(DESCRIPTOR_EDIT);
  edit.words.edit = {30};
  PanelControl *name = services->addControl(gallery.panel, "EditControl", &edit, "Name");
  setText(name, "Walk cycle, take 2");
  const ControlDescriptor number = descriptorOf(DESCRIPTOR_NUMBER);
  PanelControl *when = services->addControl(gallery.panel, "FloatControl", &number, "When");
  // setInteger will not do here: a fraction travels in the number member under VALUE_NUMBER.
  ControlValue seconds{};
  seconds.kind = VALUE_NUMBER;
  seconds.value.number = 1.5;
  when->set(when, CONTROL_ATTR_VALUE, &seconds);
  edit.words.edit = {14};
  gallery.ghostField = services->addControl(gallery.panel, "EditControl", &edit, "Ghosted");
  placeRightOf(when, gallery.ghostField, 4);
  setText(gallery.ghostField, "Not now");
  gallery.ghostField->draw(gallery.ghostField, DRAW_GHOST);
}

inline void addList(Gallery &gallery) {
  ControlDescriptor list = descriptorOf(DESCRIPTOR_MULTI_LIST);
  // The list is handed no rows, only the callbacks that it asks for their count, texts and column
  // widths.
  list.words.multiList = {240, 7, 0, rowCount, cellText, columnWidth};
  gallery.list =
      gallery.services->addControl(gallery.panel, "MultiListBoxControl", &list, "Markers");
  setInteger(gallery.list, CONTROL_ATTR_VALUE, 2);
}

// Builds and opens the gallery panel; the record must outlive the panel.
inline void buildGallery(Gallery &gallery, PanelServices *services) {
  gallery.services = services;
  gallery.panel = services->createPanel("Toolkit Gallery", services);
  addToggles(gallery);
  addChoices(gallery);
  addFields(gallery);
  addList(gallery);
  // The user data and the list must be in place before the panel opens, because drawGallery uses
  // both without a check.
  services->setPanelAttr(gallery.panel, PANEL_ATTR_USER_DATA, &gallery);
  services->setPanelAttr(gallery.panel, PANEL_ATTR_DRAW, reinterpret_cast<void *>(&drawGallery));
  int32_t width = 0;
  int32_t height = 0;
  // Read after the controls are added, then enlarged: the note is written 19 above the bottom edge
  // and the grip reaches 18 above it.
  services->getPanelAttr(gallery.panel, PANEL_ATTR_WIDTH, &width);
  services->getPanelAttr(gallery.panel, PANEL_ATTR_HEIGHT, &height);
  height += 22;  // room for the panel's own drawing below the list
  services->setPanelAttr(gallery.panel, PANEL_ATTR_HEIGHT, &height);
  services->openPanel(gallery.panel, PANEL_FLAG_MOUSE | PANEL_FLAG_KEYS);
}

// A state of the gallery, reached from a fresh one by user input.
struct Scene {
  const char *name;
  void (*play)(tallytoolkit::Toolkit &toolkit, Gallery &gallery);
};

inline void asBuilt(tallytoolkit::Toolkit &, Gallery &) {}

// Finds the controls by the labels given in the add functions, so a label changed there must be
// changed here too.
inline void edited(tallytoolkit::Toolkit &toolkit, Gallery &gallery) {
  toolkit.click(gallery.panel, "Toggle");
  toolkit.click(gallery.panel, "Toggled");
  toolkit.click(gallery.panel, "Off");
  toolkit.choose(gallery.panel, "Tabs", 1);
  toolkit.typeInto(gallery.panel, "When", "48");
  toolkit.clickRow(gallery.panel, "Markers", 4);
  // The click comes first so that Name takes the keys, and End before the typing so that "
  // (final)" goes behind "Walk cycle, take 2".
  toolkit.click(gallery.panel, "Name");
  toolkit.keyDown(gallery.panel, tallytoolkit::keyEnd);
  toolkit.typeText(gallery.panel, " (final)");
}

inline void scrolled(tallytoolkit::Toolkit &toolkit, Gallery &gallery) {
  // Comes before the click, since row 17 is near the end of the list's 20 rows.
  toolkit.scroll(gallery.panel, "Markers", 30);
  toolkit.clickRow(gallery.panel, "Markers", 17);
  toolkit.click(gallery.panel, "Time As");  // leaves its item menu open
}

// Every control ghosted, as a module greys out what does not apply.
inline void ghosted(tallytoolkit::Toolkit &toolkit, Gallery &gallery) {
  // Counts up from "#1" until no control answers, so one added to the panel later is ghosted
  // without a change here.
  for (int number = 1;; ++number) {
    PanelControl *control = toolkit.findControl(gallery.panel, "#" + std::to_string(number));
    if (!control) break;
    control->draw(control, DRAW_GHOST);
  }
}

// The names become part of the picture files' names, so a scene renamed here writes to other
// files.
inline const Scene scenes[] = {
    {"initial", asBuilt},
    {"edited", edited},
    {"scrolled", scrolled},
    {"ghosted", ghosted},
};

}  // namespace tallygallery
