// The floor of a scene's text: the same lines as the raw baseline, formatted
// with to_chars into one buffer and written with one write(), and read back
// with one read() and from_chars.  No scene code can do the same work in
// less; the load and save benchmarks report their time against it (xFloor).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "raw_baseline.h"

namespace bench {

class FloorText {
 public:
  explicit FloorText(std::size_t capacity) { text_.reserve(capacity); }
  FloorText &text(std::string_view text) {
    text_.append(text);
    return *this;
  }
  FloorText &number(double value) {
    char digits[32];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
  }
  FloorText &line(std::string_view text) { return this->text(text).text("\n"); }
  const std::string &bytes() const { return text_; }

 private:
  std::string text_;
};

inline std::string floorSceneText(const SceneShape &shape) {
  FloorText out(static_cast<std::size_t>(shape.count) * 90 + 200);
  out.line("LWSC").line("3").line("");
  out.text("FramesPerSecond ").number(shape.framesPerSecond).line("");
  out.line("Plugin MasterHandler 1 RX-D_TallyMarker");
  out.line("TallyMarker 1 {").line("  Group {").line("    Name Default");
  for (long index = 1; index <= shape.count; ++index) {
    out.line("    Marker {");
    out.text("      Name Take ").number(static_cast<double>(index)).line("");
    if (index == shape.count) out.line("      Key 1");
    out.text("      Time ").number(markerTime(shape, index)).line("");
    out.line("      Enabled").line("    }");
  }
  out.line("  }").line("  CurrentGroup 0").line("}").line("EndPlugin");
  return out.bytes();
}

// The text in one write().
inline bool writeWholeFile(const std::string &path, std::string_view text) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return false;
  const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(file) == 0 && written;
}

// The file's text in one read(); false when it cannot be read whole.
inline bool readWholeFile(const std::string &path, std::string &text) {
  const int file = ::open(path.c_str(), O_RDONLY);
  struct stat status {};
  if (file < 0 || ::fstat(file, &status) != 0) {
    if (file >= 0) ::close(file);
    return false;
  }
  text.assign(static_cast<std::size_t>(status.st_size), '\0');
  const bool whole = ::read(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(file);
  return whole;
}

inline bool writeFloorScene(const std::string &path, const SceneShape &shape) {
  return writeWholeFile(path, floorSceneText(shape));
}

inline RawRead readFloorScene(const std::string &path) {
  RawRead read;
  std::string text;
  if (!readWholeFile(path, text)) return read;
  const char *at = text.data();
  const char *end = at + text.size();
  while (at < end) {
    const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', end - at));
    if (lineEnd == nullptr) lineEnd = end;
    while (at < lineEnd && *at == ' ') ++at;
    if (lineEnd - at > 5 && std::memcmp(at, "Time ", 5) == 0) {
      double value = 0;
      std::from_chars(at + 5, lineEnd, value);
      ++read.times;
      read.sum += value;
    }
    at = lineEnd + 1;
  }
  return read;
}

}  // namespace bench
