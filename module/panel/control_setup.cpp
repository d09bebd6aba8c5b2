/*
 * Fills control descriptors from a zeroed base, so that each kind sets just its own words, and
 * attaches event handlers to controls.
 */
#include "panel/control_setup.h"

namespace tallymarker {

ControlDescriptor plainDescriptor(int32_t kind) {
  ControlDescriptor descriptor{};
  descriptor.kind = kind;
  return descriptor;
}

ControlDescriptor choiceDescriptor(const char *const *items, int32_t width) {
  ControlDescriptor descriptor = plainDescriptor(DESCRIPTOR_CHOICE);
  // The list of items is passed on by pointer, so it has to stay valid for as long as the
  // descriptor is used.
  descriptor.words.choice = {items, width};
  return descriptor;
}

ControlDescriptor editDescriptor(int32_t widthInCharacters) {
  ControlDescriptor descriptor = plainDescriptor(DESCRIPTOR_EDIT);
  descriptor.words.edit = {widthInCharacters};
  return descriptor;
}

void setHandler(PanelControl *control, ControlEventCallback handler) {
  if (!control) return;
  ControlValue userData{};
  userData.kind = VALUE_POINTER;
  userData.value.pointer = nullptr;
  // Set before the callback, so the handler is never attached without its null user data.
  control->set(control, CONTROL_ATTR_USER_DATA, &userData);
  ControlValue callback{};
  callback.kind = VALUE_CALLBACK;
  callback.value.callback = handler;
  control->set(control, CONTROL_ATTR_EVENT, &callback);
}

}  // namespace tallymarker
