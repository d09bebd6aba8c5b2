/*
 * Keeps a single details panel whose three controls edit the marker selected in the marker panel.
 * Each event handler looks the marker up afresh through selectedMarker and writes straight into
 * the store, so no marker pointer is held between events. refreshDetailsPanel carries values the
 * other way, from store to controls. The panel depends on the marker panel's state for its
 * services, selection and time units, so it has to be destroyed before that state is.
 */
#include "panel/details_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "markers/marker_colours.h"
#include "markers/marker_store.h"
#include "panel/control_setup.h"
#include "panel/panel_state.h"
#include "support/allocation.h"
#include "support/whole_characters.h"

namespace tallymarker {

namespace {

// The services pointer is borrowed from the marker panel's state; the record owns the panel it
// creates.
struct DetailsPanel {
  PanelServices *services;
  PanelId panel;
  PanelControl *colourControl;
  PanelControl *lengthControl;
  PanelControl *noteControl;
};

// Null while no panel exists; openDetailsPanel sets it and destroyDetailsPanel clears it.
DetailsPanel *details = nullptr;

// A note keeps at most this many bytes, as a name does in the block.
constexpr std::size_t longestNote = 64 * 1024;
char noteBuffer[longestNote + 1];

// "None", then the colours in their numbered order.
const char *const *colourItems() {
  // Two places more than there are colours: "None" at index 0 and a null pointer at the end that
  // closes the list. An item's index is therefore its colour number.
  static const char *items[markerColourCount + 2] = {"None"};
  for (int32_t colour = 1; colour <= markerColourCount; ++colour)
    items[colour] = markerColourName(colour);
  return items;
}

// The marker selected in the marker panel's list, or null.
Marker *selectedMarker() {
  const PanelState *state = activePanelState;
  if (state == nullptr || state->markerListControl == nullptr) return nullptr;
  const int32_t row = getControlInt(state->markerListControl);
  const MarkerGroup &group = current(markerStore);
  // The row can lie outside the current group, for instance when the list is empty, so it is
  // checked before markerAt.
  if (row < 0 || static_cast<uint32_t>(row) >= group.markers.count) return nullptr;
  return markerAt(group, static_cast<uint32_t>(row));
}

// Seconds shown in the marker panel's Time As units: frames or seconds.
double secondsPerUnit() {
  const PanelState *state = activePanelState;
  if (state == nullptr || getControlInt(state->timeAsControl) != 1) return 1;
  // At 24 frames per second a unit is 1/24 s, so a length of 48 typed in frames is stored as 2
  // seconds. A rate of 0 falls back to 1, which also keeps the division in refreshDetailsPanel
  // away from zero.
  const double rate = framesPerSecond(*state);
  return rate > 0 ? 1 / rate : 1;
}

void colourEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker();
  if (marker == nullptr) return;
  const int32_t colour = getControlInt(control);
  // The range is checked before the cast, since a larger value would wrap in uint8_t and could
  // pass for another colour.
  marker->colour =
      colour >= 1 && colour <= markerColourCount ? static_cast<uint8_t>(colour) : noColour;
}

void lengthEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker();
  if (marker == nullptr) return;
  const double length = getControlNumber(control) * secondsPerUnit();
  // Negative, infinite and NaN input all become 0, meaning that the store holds only finite
  // lengths from here.
  marker->length = std::isfinite(length) && length > 0 ? length : 0;
  // Shows the value actually stored, so a rejected entry turns to 0 in the field.
  refreshDetailsPanel();
}

// A note is one line: line breaks become blanks, and a note longer than
// longestNote keeps its whole characters up to it.
void noteEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker();
  if (marker == nullptr) return;
  getControlText(control, noteBuffer, sizeof noteBuffer);
  std::size_t length = std::strlen(noteBuffer);
  noteBuffer[wholeCharacterLength(noteBuffer, length)] = '\0';
  // The range runs to the length measured before the cut; the terminator just written is not a
  // line break, so it stays in place.
  std::replace_if(
      noteBuffer, noteBuffer + length, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  replaceText(marker->note, noteBuffer);
}

void addControls(DetailsPanel &record) {
  const ControlDescriptor colour = choiceDescriptor(colourItems(), 90);
  record.colourControl =
      record.services->addControl(record.panel, "PopupControl", &colour, "Colour");
  const ControlDescriptor length = plainDescriptor(DESCRIPTOR_NUMBER);
  record.lengthControl =
      record.services->addControl(record.panel, "FloatControl", &length, "Length");
  const ControlDescriptor note = editDescriptor(30);
  record.noteControl = record.services->addControl(record.panel, "EditControl", &note, "Note");
  setHandler(record.colourControl, colourEvent);
  setHandler(record.lengthControl, lengthEvent);
  setHandler(record.noteControl, noteEvent);
}

// To the right of the marker panel, top edges level, so that it covers none
// of the marker panel's list.
void placeBesideMarkerPanel(const DetailsPanel &record, const PanelState &state) {
  // Leaves a gap of 8: a marker panel at x 100 and 400 wide puts this one at 508.
  int32_t x = getPanelInt(state, PANEL_ATTR_X) + getPanelInt(state, PANEL_ATTR_WIDTH) + 8;
  int32_t y = getPanelInt(state, PANEL_ATTR_Y);
  record.services->setPanelAttr(record.panel, PANEL_ATTR_X, &x);
  record.services->setPanelAttr(record.panel, PANEL_ATTR_Y, &y);
}

// Null when the services or the panel cannot be had.
DetailsPanel *createDetails() {
  const PanelState *state = activePanelState;
  PanelServices *services = state != nullptr ? state->panelServices : nullptr;
  if (services == nullptr) return nullptr;
  auto *record = allocateRecord<DetailsPanel>();
  if (record == nullptr) return nullptr;
  record->services = services;
  record->panel = services->createPanel("Marker Details", services);
  // Without a panel the record is freed and null returned, so details stays null and the next
  // request tries again.
  if (record->panel == nullptr) {
    freeMemory(record);
    return nullptr;
  }
  addControls(*record);
  placeBesideMarkerPanel(*record, *state);
  return record;
}

}  // namespace

// An existing panel is reused, so one the user has closed is opened again with the same controls.
// The refresh comes last because the selection may have changed while it was closed.
void openDetailsPanel() {
  if (details == nullptr) details = createDetails();
  if (details == nullptr) return;
  details->services->openPanel(details->panel, 0);
  refreshDetailsPanel();
}

void refreshDetailsPanel() {
  if (details == nullptr) return;
  const Marker *marker = selectedMarker();
  setControlInt(details->colourControl, marker != nullptr ? marker->colour : noColour);
  // The reverse of lengthEvent: stored seconds are divided by the seconds per unit, so 2 s at 24
  // frames per second shows as 48.
  setControlNumber(details->lengthControl,
                   marker != nullptr ? marker->length / secondsPerUnit() : 0.0);
  setControlText(details->noteControl,
                 marker != nullptr && marker->note != nullptr ? marker->note : "");
  for (PanelControl *control :
       {details->colourControl, details->lengthControl, details->noteControl})
    drawIfPresent(control, marker != nullptr ? DRAW_RENDER : DRAW_GHOST);
}

void destroyDetailsPanel() {
  if (details == nullptr) return;
  details->services->destroyPanel(details->panel);
  freeMemory(details);
  // Lets openDetailsPanel create a new panel later and makes a second call here do nothing.
  details = nullptr;
}

}  // namespace tallymarker
