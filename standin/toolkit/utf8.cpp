/*
 * Decodes UTF-8 by taking the sequence length from the lead byte, then folding in six bits from
 * each continuation byte.
 */
#include "utf8.h"

namespace tallytoolkit {

namespace {

int sequenceLength(uint8_t lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 0;
  // 0xC0 and 0xC1 are left out, as they could only begin overlong two-byte forms.
  if (lead >= 0xC2) return 2;
  return 0;
}

}  // namespace

// The position must be below text.size() on entry; it moves on by at least one byte.
uint32_t nextCodePoint(std::string_view text, size_t &position) {
  const auto lead = static_cast<uint8_t>(text[position]);
  const int length = sequenceLength(lead);
  if (length == 0 || position + static_cast<size_t>(length) > text.size()) {
    ++position;
    return lead;
  }
  // For length 3 the mask is 0x7F >> 3 = 0x0F, the lead's four payload bits.
  uint32_t codePoint = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[position + static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++position;
      return lead;
    }
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  position += static_cast<size_t>(length);
  return codePoint;
}

}  // namespace tallytoolkit
