/*
 * Checks the bytes of a text file and cuts them into lines. UTF-8 input is walked once from start
 * to end and handed back as a view of the same bytes, while UTF-16 input is decoded into a new
 * string. Line counting and line splitting share one rule for line ends, so the line named in a
 * UTF-8 fault is the one a reader counts. The views point into the caller's bytes, which must
 * outlive them.
 */
#include "input_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "input_error.h"

namespace interchange {

namespace {

// The length of the UTF-8 sequence at the start of the text, or 0 when it
// is not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  // Bytes 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong
  // forms, so two-byte sequences start at 0xC2 and anything lower gives 0.
  std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
  if (length == 0 || first > 0xF4 || text.size() < length) return 0;
  for (std::size_t at = 1; at < length; ++at)
    if ((byte(at) & 0xC0) != 0x80) return 0;
  // These four lead bytes narrow the range of the second byte. ED A0 80, for example, has the
  // right shape but would be the surrogate U+D800, and F4 90 80 80 would be U+110000.
  if (first == 0xE0 && byte(1) < 0xA0) return 0;
  if (first == 0xED && byte(1) > 0x9F) return 0;
  if (first == 0xF0 && byte(1) < 0x90) return 0;
  if (first == 0xF4 && byte(1) > 0x8F) return 0;
  return length;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.compare(0, prefix.size(), prefix) == 0;
}

// The encoding of text that is plainly not UTF-8, by its byte-order mark or
// the zero bytes of its first character; empty for any other.
std::string encodingOf(std::string_view bytes) {
  using namespace std::string_view_literals;
  // UTF-32 is tested before UTF-16 because its little-endian mark FF FE 00 00 begins with the
  // UTF-16 mark FF FE. Without a mark, "{" as 7B 00 00 00 is told by its three zeros.
  const bool zeros3 = bytes.size() >= 4 && bytes[0] != '\0' && bytes.compare(1, 3, "\0\0\0"sv) == 0;
  if (startsWith(bytes, "\xFF\xFE\0\0"sv) || startsWith(bytes, "\0\0\xFE\xFF"sv) || zeros3)
    return "UTF-32";
  const bool zero1 = bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0';
  if (startsWith(bytes, "\xFF\xFE"sv) || startsWith(bytes, "\xFE\xFF"sv) || zero1) return "UTF-16";
  return "";
}

// The first position from `at` on that may need a closer look: ASCII bytes
// other than zero are passed eight at a time.
std::size_t pastAscii(std::string_view text, std::size_t at) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  // Stops at the start of the block that holds such a byte, or with fewer than eight bytes left,
  // so the caller still has to look at the bytes from there singly.
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    // Taking 1 from a zero byte sets its high bit, as 00 becomes FF, while 41 becomes 40 and
    // leaves it clear. The result is not zero exactly when some byte of the word is zero.
    const std::uint64_t zeroByte = (word - ones) & ~word & highs;
    if ((word & highs) != 0 || zeroByte != 0) break;
  }
  return at;
}

}  // namespace

std::string_view utf8Text(std::string_view bytes) {
  const std::string other = encodingOf(bytes);
  if (!other.empty())
    throw InputError(
        1, "the file is " + other + " text, not UTF-8; save it as UTF-8 text and import it again");
  std::string_view text = bytes;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);
  for (std::size_t at = pastAscii(text, 0); at < text.size(); at = pastAscii(text, at)) {
    // Needs its own test, since sequenceLength accepts a zero byte as a one-byte character.
    if (text[at] == '\0')
      throw InputError(lineAt(text, at), "the text holds a zero byte; it is not UTF-8 text");
    const std::size_t length = sequenceLength(text.substr(at));
    if (length == 0) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[at]));
      throw InputError(lineAt(text, at),
                       std::string("byte ") + code +
                           " is not UTF-8; save the file as UTF-8 text and import it again");
    }
    at += length;
  }
  return text;
}

void appendUtf8(std::string &text, char32_t code) {
  const auto byte = [&](char32_t value) { text += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // The top four bits go into the lead byte and six into each byte after it: U+20AC gives E2 82
    // AC.
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

bool hasUtf16Mark(std::string_view bytes) {
  using namespace std::string_view_literals;
  return !startsWith(bytes, "\xFF\xFE\0\0"sv) &&
         (startsWith(bytes, "\xFF\xFE"sv) || startsWith(bytes, "\xFE\xFF"sv));
}

std::string utf8FromUtf16(std::string_view bytes) {
  // The caller must know that a mark is there: its first byte alone decides the byte order, and
  // the loop starts behind both of its bytes.
  const bool little = bytes[0] == '\xFF';
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return little ? first | second << 8 : first << 8 | second;
  };
  std::string text;
  int line = 1;
  for (std::size_t at = 2; at < bytes.size(); at += 2) {
    if (at + 1 >= bytes.size()) throw InputError(line, "the UTF-16 text ends in half a character");
    char32_t code = unit(at);
    // The size test makes sure the second unit is complete before it is read.
    if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
        unit(at + 2) < 0xE000) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (code >= 0xD800 && code < 0xE000) {
      throw InputError(line, "the UTF-16 text holds half of a character pair");
    }
    if (code == '\n') ++line;
    if (code == 0) throw InputError(line, "the text holds a zero character");
    appendUtf8(text, code);
  }
  return text;
}

std::size_t lineEndAt(std::string_view text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

int lineAt(std::string_view text, std::size_t at) {
  int line = 1;
  // Counts again from the start of the text on each call, so it suits faults rather than a call
  // for every line. A position past the end counts as the end.
  for (std::size_t next = 0; next < std::min(at, text.size());) {
    const std::size_t end = lineEndAt(text, next);
    line += end > 0 ? 1 : 0;
    next += std::max<std::size_t>(end, 1);
  }
  return line;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = lineEndAt(text, at);
    if (end == 0) {
      ++at;
      continue;
    }
    lines.push_back(text.substr(start, at - start));
    at += end;
    start = at;
  }
  // Text after the last line end is a line too: "a\n\nb" gives "a", "" and "b", while "a\n" gives
  // only "a".
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace interchange
