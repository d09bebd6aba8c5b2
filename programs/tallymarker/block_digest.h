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
  // Eight bytes at a time, the last eight read whole even where they
  // overlap the ones before, each read in one load: a block has millions of
  // short lines.
  static std::uint64_t hashOf(std::string_view line) {
    const char *bytes = line.data();
    const std::size_t size = line.size();
    std::uint64_t hash = size * 0x9E3779B97F4A7C15ull;
    if (size < 8) return mixed(hash, shortWord(bytes, size));
    for (std::size_t at = 0; at + 8 < size; at += 8)
      hash = mixed(hash, load<std::uint64_t>(bytes + at));
    return mixed(hash, load<std::uint64_t>(bytes + size - 8));
  }
  // Every byte of a line shorter than eight, in one word.
  static std::uint64_t shortWord(const char *bytes, std::size_t size) {
    if (size >= 4)
      return std::uint64_t{load<std::uint32_t>(bytes)} << 32 |
             load<std::uint32_t>(bytes + size - 4);
    if (size == 0) return 0;
    const auto byte = [bytes](std::size_t at) {
      return std::uint64_t{static_cast<unsigned char>(bytes[at])};
    };
    return byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1);
  }
  template <typename Word>
  static Word load(const char *bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 32);
  }
};

}  // namespace interchange
