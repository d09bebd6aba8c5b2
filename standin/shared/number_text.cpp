#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tallyhost {

namespace {

std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// The shortest text that reads back, in exponent form, taken apart: its
// digits without the point (no trailing zeros but for zero itself) and its
// exponent.
struct Shortest {
  char text[40];
  std::string_view whole;  // all of it
  std::string_view sign;
  std::string_view digits;
  std::string_view point;  // the digits after the first
  int exponent = 0;
};

// False for infinities and NaN, which have no exponent.
bool readShortest(double value, Shortest &shortest) {
  char *const written = shortest.text;
  const char *end =
      std::to_chars(written, written + sizeof shortest.text, value, std::chars_format::scientific)
          .ptr;
  const std::string_view text(written, static_cast<std::size_t>(end - written));
  shortest.whole = text;
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return false;
  const std::size_t start = text[0] == '-' ? 1 : 0;
  shortest.sign = text.substr(0, start);
  shortest.digits = text.substr(start, 1);
  if (e > start + 1) shortest.point = text.substr(start + 2, e - start - 2);
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, shortest.exponent);
  return true;
}

// Writes characters one after the other into a number's text.
struct Out {
  char *at;
  void put(char c) { *at++ = c; }
  void put(std::string_view text) { at = std::copy(text.begin(), text.end(), at); }
  void zeros(int count) { at = std::fill_n(at, std::max(count, 0), '0'); }
};

// What "%.Pg" writes for the digits, P the precision: the digits as a
// fixed number while the exponent is from -4 to below P, else in exponent
// form with at least two exponent digits; no trailing zeros either way.
int percentG(const Shortest &shortest, int precision, char (&text)[numberTextSize]) {
  const std::string_view first = shortest.digits;
  const std::string_view rest = shortest.point;
  const int exponent = shortest.exponent;
  Out out{text};
  out.put(shortest.sign);
  if (exponent < -4 || exponent >= precision) {
    out.put(first);
    if (!rest.empty()) out.put('.');
    out.put(rest);
    out.put(exponent < 0 ? "e-" : "e+");
    const int size = std::abs(exponent);
    if (size < 10) out.put('0');
    out.at = std::to_chars(out.at, text + numberTextSize, size).ptr;
  } else if (exponent < 0) {
    out.put("0.");
    out.zeros(-exponent - 1);
    out.put(first);
    out.put(rest);
  } else {
    // `exponent` digits of the rest stand before the point.
    const auto before = std::min(rest.size(), static_cast<std::size_t>(exponent));
    out.put(first);
    out.put(rest.substr(0, before));
    out.zeros(exponent - static_cast<int>(rest.size()));
    if (before < rest.size()) out.put('.');
    out.put(rest.substr(before));
  }
  return static_cast<int>(out.at - text);
}

}  // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text) {
  text = withoutPlus(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  text = withoutPlus(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  if (!std::isfinite(value)) return {};
  return value;
}

int writeNumber(double value, char (&text)[numberTextSize]) {
  // to_chars' general form chooses between the forms as "%g" of six digits
  // does: below a million the exponent form is only for what is below 1e-4,
  // as with "%g" of six digits or more, so that its shortest text is this one.
  if (std::fabs(value) < 1e6) {
    const char *end =
        std::to_chars(text, text + numberTextSize, value, std::chars_format::general).ptr;
    return static_cast<int>(end - text);
  }
  // The shortest digits are those of "%g" with as many digits: the nearest
  // text of that many digits.  Where six digits or fewer read back, so do
  // the six of "%g", giving the same number.  A subnormal value's six digits
  // say more than it holds (4.94066e-324 for 5e-324), so it keeps its
  // fewest, as the module writes times.
  Shortest shortest;
  if (!readShortest(value, shortest)) {
    std::copy(shortest.whole.begin(), shortest.whole.end(), text);
    return static_cast<int>(shortest.whole.size());
  }
  const int digits = static_cast<int>(1 + shortest.point.size());
  const bool six = digits < 6 && std::fpclassify(value) != FP_SUBNORMAL;
  return percentG(shortest, six ? 6 : digits, text);
}

std::string formatNumber(double value) {
  char text[numberTextSize];
  return std::string(text, static_cast<std::size_t>(writeNumber(value, text)));
}

}  // namespace tallyhost
