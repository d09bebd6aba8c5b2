/*
 * Each call builds a ControlValue on the stack, names the union member in use through kind, and
 * hands it to the control's own get or set. The plain integer calls go through the attribute calls
 * with the value attribute, while texts and numbers build their own value.
 */
#include <cstring>

#include "support/control_access.h"
#include "support/whole_characters.h"

namespace tallymarker {

int32_t getControlAttrInt(PanelControl *control, int32_t attribute) {
  if (!control) return 0;
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  control->get(control, attribute, &value);
  return value.value.integer;
}

void setControlAttrInt(PanelControl *control, int32_t attribute, int32_t value) {
  if (!control) return;
  ControlValue integer{};
  integer.kind = VALUE_INTEGER;
  integer.value.integer = value;
  control->set(control, attribute, &integer);
}

void setControlInt(PanelControl *control, int32_t value) {
  setControlAttrInt(control, CONTROL_ATTR_VALUE, value);
}

int32_t getControlInt(PanelControl *control) {
  return getControlAttrInt(control, CONTROL_ATTR_VALUE);
}

void setControlText(PanelControl *control, const char *text) {
  if (!control) return;
  ControlValue value{};
  value.kind = VALUE_TEXT;
  value.value.text.buffer = const_cast<char *>(text);
  // The size counts the terminator, so "abc" gives 4; text must not be null, since its length is
  // taken here.
  value.value.text.bufferSize = static_cast<int32_t>(std::strlen(text) + 1);
  control->set(control, CONTROL_ATTR_VALUE, &value);
}

void getControlText(PanelControl *control, char *buffer, int32_t bufferSize) {
  // Written before the control is checked, so a missing one still leaves an empty text; bufferSize
  // must be at least 1.
  buffer[0] = '\0';
  if (!control) return;
  ControlValue value{};
  value.kind = VALUE_TEXT;
  value.value.text.buffer = buffer;
  value.value.text.bufferSize = bufferSize;
  control->get(control, CONTROL_ATTR_VALUE, &value);
  // Terminated before strlen runs over it. With 8 bytes, a two-byte character starting at index 6
  // loses its second byte, and the text is then cut to 6 bytes.
  buffer[bufferSize - 1] = '\0';
  // A text cut to the buffer may end inside a character.
  buffer[wholeCharacterLength(buffer, std::strlen(buffer))] = '\0';
}

void setControlNumber(PanelControl *control, double number) {
  if (!control) return;
  ControlValue value{};
  value.kind = VALUE_NUMBER;
  value.value.number = number;
  control->set(control, CONTROL_ATTR_VALUE, &value);
}

double getControlNumber(PanelControl *control) {
  if (!control) return 0.0;
  ControlValue value{};
  value.kind = VALUE_NUMBER;
  control->get(control, CONTROL_ATTR_VALUE, &value);
  return value.value.number;
}

void drawIfPresent(PanelControl *control, int32_t mode) {
  if (control) control->draw(control, mode);
}

}  // namespace tallymarker
