// A block's size and a digest of its lines, taken line by line as the block
// is written and as a save writes it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace interchange {

struct BlockDigest {
  std::size_t bytes = 0;
  std::uint64_t value = 14695981039346656037ull;

  // One line, without its ending; it counts with a "\n".
  void addLine(std::string_view line) {
    bytes += line.size() + 1;
    value = (value ^ hashOf(line)) * 1099511628211ull;
  }
  bool operator==(const BlockDigest &) const = default;

 private:
  // Eight bytes at a time: a block has millions of short lines.
  static std::uint64_t hashOf(std::string_view line) {
    std::uint64_t hash = line.size() * 0x9E3779B97F4A7C15ull;
    std::size_t at = 0;
    for (; at + 8 <= line.size(); at += 8) hash = mixed(hash, wordAt(line.data() + at, 8));
    return mixed(hash, wordAt(line.data() + at, line.size() - at));
  }
  static std::uint64_t wordAt(const char *bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
  }
  static std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 32);
  }
};

}  // namespace interchange
