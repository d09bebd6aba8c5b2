// Decoding UTF-8 text one code point at a time; a byte that does not start
// a valid sequence stands for itself (as Latin-1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallytoolkit {

uint32_t nextCodePoint(std::string_view text, size_t &position);

}  // namespace tallytoolkit
