/*
 * Holds an edit field's text as it is, with no check on what was typed.
 */
#include "control_kinds.h"
#include "control_value.h"

namespace tallytoolkit {

namespace {

constexpr int pixelsPerCharacter = 6;
constexpr int fieldPadding = 8;

}  // namespace

TextField::TextField(PanelRecord &panel, std::string label, int widthInCharacters)
    : EditField(panel, std::move(label)) {
  // Ten characters give 10 * 6 + 8 = 68 pixels; a count below 1 is taken as 1.
  setBodySize(std::max(1, widthInCharacters) * pixelsPerCharacter + fieldPadding, bodyHeight);
}

void TextField::getValue(ControlValue &value) const {
  writeText(value, text_);
}

void TextField::setValue(const ControlValue &value) {
  text_ = readText(value);
  // Follows the assignment, so that editing restarts from the new text.
  restartEditing();
}

bool TextField::acceptText(const std::string &edited) {
  text_ = edited;
  return true;
}

}  // namespace tallytoolkit
