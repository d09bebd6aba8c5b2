/*
 * Keeps a finite number behind an edit field, writing it out as text for display and reading it
 * back from what the user typed.
 */
#include <cmath>
#include <cstdlib>

#include "number_text.h"
#include "control_kinds.h"
#include "control_value.h"

namespace tallytoolkit {

namespace {

constexpr int fieldWidth = 70;

// `number` is written only on success, so refused text leaves the field's old value standing.
// Trailing spaces are allowed: "12 " gives 12, while "12x", "inf" and text without any number are
// refused.
bool parseNumber(const std::string &text, double &number) {
  const char *start = text.c_str();
  char *end = nullptr;
  const double parsed = std::strtod(start, &end);
  if (end == start) return false;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(parsed)) return false;
  number = parsed;
  return true;
}

}  // namespace

NumberField::NumberField(PanelRecord &panel, std::string label)
    : EditField(panel, std::move(label)) {
  setBodySize(fieldWidth, bodyHeight);
}

void NumberField::getValue(ControlValue &value) const {
  writeNumber(value, number_);
}

void NumberField::setValue(const ControlValue &value) {
  number_ = readNumber(value);
  restartEditing();
}

std::string NumberField::shownText() const {
  return tallyhost::formatNumber(number_);
}

bool NumberField::acceptText(const std::string &edited) {
  return parseNumber(edited, number_);
}

}  // namespace tallytoolkit
