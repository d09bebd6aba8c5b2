// Reading and writing ControlValue records in whatever kind the caller asks:
// integers, numbers and texts convert into each other.
#pragma once

#include <string>

#include "panel_controls.h"

namespace tallytoolkit {

void writeInteger(ControlValue &value, int integer);
void writeNumber(ControlValue &value, double number);
void writeText(ControlValue &value, const std::string &text);
int readInteger(const ControlValue &value);
double readNumber(const ControlValue &value);
std::string readText(const ControlValue &value);

}  // namespace tallytoolkit
