/*
 * Builds, runs and tears down the About panel around one AboutPanel record. createAboutPanel
 * measures the lines, derives the text position and content size from them and the logo, lets the
 * optional tab row enlarge these, and only then sets the panel's size and callbacks. The record's
 * address goes to the panel and its controls as user data, so the record must stay in place until
 * destroyAboutPanel. runAboutPanel centres and opens the panel, and does nothing when its creation
 * failed.
 */
#include "about/about_panel.h"

#include <cstdio>

#include "about/about_markup.h"
#include "about/logo_size.h"
#include "support/control_access.h"

namespace tallymarker {

namespace {

const char *const tabItems[] = {"About", "Keys", nullptr};

struct TextSize {
  int32_t height;
  int32_t widestLine;
};

// Counts the same height per entry as aboutDraw advances: at a line height of 12, a divider takes
// 17, an empty line or text 12 and a colour change 0. Change both together.
TextSize measureLines(const AboutPanel &record, const DrawTable &table, int32_t lineHeight) {
  TextSize size{0, 0};
  for (const char *const *entry = record.lines; *entry; ++entry) {
    switch (classifyAboutEntry(*entry)) {
      case AboutEntry::divider:
        size.height += lineHeight + 5;
        break;
      case AboutEntry::emptyLine:
        size.height += lineHeight;
        break;
      case AboutEntry::yellow:
      case AboutEntry::black:
        break;
      case AboutEntry::text: {
        size.height += lineHeight;
        const int32_t width = table.measureText(record.panel, *entry);
        if (width > size.widestLine) size.widestLine = width;
        break;
      }
    }
  }
  return size;
}

void setPanelNumber(const AboutPanel &record, int32_t attribute, int32_t value) {
  record.services->setPanelAttr(record.panel, attribute, &value);
}

// The panel is a separate argument so that the parent can be queried through the same record's
// services.
int32_t panelNumber(const AboutPanel &record, PanelId panel, int32_t attribute) {
  int32_t value = 0;
  record.services->getPanelAttr(panel, attribute, &value);
  return value;
}

// The kind names the member of the value that is filled in, so the two must change together.
void setControlPointer(PanelControl *control, int32_t attribute, void *pointer) {
  ControlValue value{};
  value.kind = VALUE_POINTER;
  value.value.pointer = pointer;
  control->set(control, attribute, &value);
}

void setControlCallback(PanelControl *control, ControlEventCallback callback) {
  ControlValue value{};
  value.kind = VALUE_CALLBACK;
  value.value.callback = callback;
  control->set(control, CONTROL_ATTR_EVENT, &value);
}

// Sizes passed between the building steps: addTabRow may raise contentHeight, which addKeyList
// then reads for its row count.
struct Layout {
  int32_t lineHeight;
  TextSize text;
  int32_t contentWidth;
  int32_t contentHeight;
};

// The About/Keys tab row at the top, right of the logo; the content grows
// to hold it above the text, which then starts below it.
void addTabRow(AboutPanel &record, Layout &layout) {
  ControlDescriptor tabs{};
  tabs.kind = DESCRIPTOR_CHOICE;
  tabs.words.choice.items = tabItems;
  tabs.words.choice.width = 0;
  PanelControl *row = record.services->addControl(record.panel, "TabChoiceControl", &tabs, "");
  // tabControl stays null here, and createAboutPanel then leaves out the key list as well.
  if (!row) return;
  record.tabControl = row;
  setControlAttrInt(row, CONTROL_ATTR_X, logoWidthOf(record) + 10);
  setControlAttrInt(row, CONTROL_ATTR_Y, 0);
  setControlAttrInt(row, CONTROL_ATTR_WIDTH, 200);
  const int32_t tabHeight = getControlAttrInt(row, CONTROL_ATTR_HEIGHT);
  // Tabs 20 high over text 200 high need 220; a logo taller than that already gives the room.
  if (tabHeight + layout.text.height > layout.contentHeight)
    layout.contentHeight = tabHeight + layout.text.height;
  // The text is only ever moved down: one set level with a tall logo's middle may already start
  // lower.
  if (record.textTop < tabHeight + 10) record.textTop = tabHeight + 10;
  setControlPointer(row, CONTROL_ATTR_USER_DATA, &record);
  setControlCallback(row, aboutTabEvent);
}

// The key list below the tab row, hidden while the About tab is shown.
void addKeyList(AboutPanel &record, const Layout &layout) {
  const int32_t logoWidth = logoWidthOf(record);
  const int32_t tabHeight = getControlAttrInt(record.tabControl, CONTROL_ATTR_HEIGHT);
  ControlDescriptor list{};
  list.kind = DESCRIPTOR_MULTI_LIST;
  list.words.multiList.width = layout.contentWidth - logoWidth;
  // Guards the division; otherwise the row count stays 0. Content 260 high, lines of 12 and tabs
  // of 20 give (260 - 36 - 20) / 12 = 17 rows.
  if (layout.lineHeight > 0)
    list.words.multiList.visibleRows =
        (layout.contentHeight - 3 * layout.lineHeight - tabHeight) / layout.lineHeight;
  list.words.multiList.firstRow = 0;
  list.words.multiList.rowCount = keyRowCount;
  list.words.multiList.cellText = keyCellText;
  list.words.multiList.columnWidth = keyColumnWidth;
  PanelControl *keys =
      record.services->addControl(record.panel, "MultiListBoxControl", &list, "Keys");
  if (!keys) return;
  record.keyListControl = keys;
  placeBelow(record.tabControl, keys, 7);
  setControlAttrInt(keys, CONTROL_ATTR_X, logoWidth + 10);
  setControlAttrInt(keys, CONTROL_ATTR_Y, getControlAttrInt(keys, CONTROL_ATTR_Y));
  // Narrowed to end at the panel's right edge, where its scroll bar stays in sight.
  const int32_t room = layout.contentWidth - (logoWidth + 10);
  if (getControlAttrInt(keys, CONTROL_ATTR_WIDTH) > room)
    setControlAttrInt(keys, CONTROL_ATTR_WIDTH, room);
  // The record starts on tab 0, About, so the list is hidden at once, by the same two draws that
  // aboutTabEvent uses.
  keys->draw(keys, DRAW_GHOST);
  keys->draw(keys, DRAW_ERASE);
  setControlPointer(keys, CONTROL_ATTR_USER_DATA, &record);
}

void setCallbacks(AboutPanel &record) {
  // aboutDraw and aboutKeyDown cast their data argument back to this record.
  record.services->setPanelAttr(record.panel, PANEL_ATTR_USER_DATA, &record);
  record.services->setPanelAttr(record.panel, PANEL_ATTR_DRAW, reinterpret_cast<void *>(aboutDraw));
  record.services->setPanelAttr(record.panel, PANEL_ATTR_KEY_DOWN,
                                reinterpret_cast<void *>(aboutKeyDown));
}

}  // namespace

// The lines and key pairs are kept as pointers, so both lists must outlive the record's use.
void createAboutPanel(AboutPanel &record, PanelServices *services, const char *title,
                      const char *const *lines, PanelId parent, bool runNow,
                      const char *const *keyPairs) {
  // Overwrites the record without releasing anything, so one already in use must go through
  // destroyAboutPanel first.
  record = AboutPanel{};
  record.services = services;
  record.parent = parent;
  record.lines = lines;
  record.keyPairs = keyPairs;
  record.logo = createLogoImage();

  char panelTitle[256];
  std::snprintf(panelTitle, sizeof panelTitle, "About %s", title ? title : "");
  record.panel = services->createPanel(panelTitle, services);
  // The logo is already held at this point, so destroyAboutPanel is still needed after this
  // return.
  if (!record.panel) return;

  const DrawTable table = copyDrawTable(services->drawFuncs);
  Layout layout{};
  layout.lineHeight = table.screenMetrics()->lineHeight;
  layout.text = measureLines(record, table, layout.lineHeight);
  const int32_t logoHeight = logoHeightOf(record);
  record.textTop = 10;
  layout.contentHeight = layout.text.height;
  // A logo 200 high beside text 100 high puts the text at (200 - 100 - 4) / 2 = 48 and makes the
  // content 200 high.
  if (layout.text.height + 10 < logoHeight) {
    // Text shorter than the logo is set level with its middle.
    record.textTop = (logoHeight - layout.text.height - 4) / 2;
    layout.contentHeight = logoHeight;
  }
  // A logo 100 wide and a widest line of 250 give 370; aboutDraw takes off the logo and 20 again,
  // which leaves exactly 250 for that line.
  layout.contentWidth = logoWidthOf(record) + layout.text.widestLine + 20;
  if (keyPairs) {
    addTabRow(record, layout);
    if (record.tabControl) addKeyList(record, layout);
  }
  // Set after the tab row is added, since that may have raised the content height.
  setPanelNumber(record, PANEL_ATTR_WIDTH, layout.contentWidth);
  setPanelNumber(record, PANEL_ATTR_HEIGHT, layout.contentHeight + 40);
  setCallbacks(record);
  if (runNow) runAboutPanel(record);
}

void runAboutPanel(AboutPanel &record) {
  if (!record.panel) return;
  int32_t areaX = 0;
  int32_t areaY = 0;
  int32_t areaWidth = 0;
  int32_t areaHeight = 0;
  if (record.parent) {
    areaX = panelNumber(record, record.parent, PANEL_ATTR_X);
    areaY = panelNumber(record, record.parent, PANEL_ATTR_Y);
    areaWidth = panelNumber(record, record.parent, PANEL_ATTR_WIDTH);
    areaHeight = panelNumber(record, record.parent, PANEL_ATTR_HEIGHT);
  } else {
    const ScreenMetrics *screen = record.services->drawFuncs->screenMetrics();
    areaWidth = screen->screenWidth;
    areaHeight = screen->screenHeight;
  }
  // Centred on the parent, or on the screen without one: a parent at 100 and 600 wide puts a panel
  // 400 wide at 100 + (300 - 200) = 200.
  const int32_t x =
      areaX + (areaWidth / 2 - panelNumber(record, record.panel, PANEL_ATTR_WIDTH) / 2);
  const int32_t y =
      areaY + (areaHeight / 2 - panelNumber(record, record.panel, PANEL_ATTR_HEIGHT) / 2);
  setPanelNumber(record, PANEL_ATTR_X, x);
  setPanelNumber(record, PANEL_ATTR_Y, y);
  record.services->openPanel(record.panel, PANEL_FLAG_KEYS);
  setPanelNumber(record, PANEL_ATTR_X, x);
  setPanelNumber(record, PANEL_ATTR_Y, y);
  // Set before the modal handling begins, so that code running during it already sees 1.
  record.ready = 1;
  record.services->handlePanel(record.panel, PANEL_HANDLE_MODAL);
}

void destroyAboutPanel(AboutPanel &record) {
  // The panel goes before the logo, because aboutDraw reads the logo for as long as the panel can
  // be drawn.
  if (record.panel) record.services->destroyPanel(record.panel);
  // With the pointer null, runAboutPanel returns early and a second call here does not destroy the
  // panel again.
  record.panel = nullptr;
  record.tabControl = nullptr;
  record.keyListControl = nullptr;
  freeImage(record.logo);
  record.logo = nullptr;
}

}  // namespace tallymarker
