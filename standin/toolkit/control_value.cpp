/*
 * Converts values between integer, number and text according to the kind already set in the
 * record, which the writers leave unchanged. writeText hands records of other kinds to
 * writeNumber, and the numeric writers call writeText only for text records, so these calls cannot
 * loop.
 */
#include "control_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "number_text.h"

namespace tallytoolkit {

namespace {

// Casting a double outside int's range, or NaN, is undefined, so those cases are settled first:
// NaN gives 0 and 1e12 gives the largest int. The rest is cut towards zero, 2.9 to 2 and -2.9 to
// -2.
int clampToInt(double number) {
  if (std::isnan(number)) return 0;
  if (number >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (number <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(number);
}

}  // namespace

void writeInteger(ControlValue &value, int integer) {
  switch (value.kind) {
    case VALUE_NUMBER:
      value.value.number = integer;
      break;
    case VALUE_TEXT:
      writeText(value, std::to_string(integer));
      break;
    default:
      value.value.integer = integer;
  }
}

void writeNumber(ControlValue &value, double number) {
  switch (value.kind) {
    case VALUE_INTEGER:
      value.value.integer = clampToInt(number);
      break;
    case VALUE_TEXT:
      writeText(value, tallyhost::formatNumber(number));
      break;
    default:
      value.value.number = number;
  }
}

void writeText(ControlValue &value, const std::string &text) {
  if (value.kind != VALUE_TEXT) {
    // strtod takes the leading number, so "12abc" gives 12 and a text without one gives 0.
    writeNumber(value, std::strtod(text.c_str(), nullptr));
    return;
  }
  char *buffer = value.value.text.buffer;
  const int size = value.value.text.bufferSize;
  // A size of 0 must stop here, as size - 1 would turn into a huge size_t below.
  if (!buffer || size <= 0) return;
  // Leaves room for the terminator: with a size of 4, "12345" is stored as "123".
  const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

int readInteger(const ControlValue &value) {
  switch (value.kind) {
    case VALUE_NUMBER:
      return clampToInt(value.value.number);
    case VALUE_TEXT:
      // Parsing as a double first lets "7.9" read as 7 and clamps numbers too large for an int.
      return clampToInt(readNumber(value));
    default:
      return value.value.integer;
  }
}

double readNumber(const ControlValue &value) {
  switch (value.kind) {
    case VALUE_NUMBER:
      return value.value.number;
    case VALUE_TEXT: {
      const std::string text = readText(value);
      return std::strtod(text.c_str(), nullptr);
    }
    default:
      return value.value.integer;
  }
}

std::string readText(const ControlValue &value) {
  switch (value.kind) {
    case VALUE_TEXT: {
      const char *buffer = value.value.text.buffer;
      if (!buffer) return {};
      // The buffer's size bounds the text when it is given; else up to its end.
      const int size = value.value.text.bufferSize;
      if (size <= 0) return buffer;
      // strnlen stops at the given size, so a full buffer without a terminator is not read past
      // its end.
      return std::string(buffer, strnlen(buffer, static_cast<size_t>(size)));
    }
    case VALUE_NUMBER:
      return tallyhost::formatNumber(value.value.number);
    default:
      return std::to_string(value.value.integer);
  }
}

}  // namespace tallytoolkit
