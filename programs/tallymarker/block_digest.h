// A block's size and a digest of its lines, the same whether the block is
// taken whole or line by line as a save writes it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace interchange {

struct BlockDigest {
  std::size_t bytes = 0;
  std::uint64_t value = 14695981039346656037ull;

  // One line, without its ending; it counts with a "\n".
  void addLine(std::string_view line) {
    bytes += line.size() + 1;
    value = (value ^ std::hash<std::string_view>{}(line)) * 1099511628211ull;
  }
  // A text of lines, each ended by "\n".
  static BlockDigest of(std::string_view text) {
    BlockDigest digest;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      digest.addLine(text.substr(at, end - at));
      at = end + 1;
    }
    return digest;
  }
  bool operator==(const BlockDigest &) const = default;
};

}  // namespace interchange
