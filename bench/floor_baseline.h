// The floor of a scene's text: the same lines as the raw baseline, formatted
// with to_chars into one buffer and written with one write(), and read back
// with one read() and from_chars.  No scene code can do the same work in
// less; the load and save benchmarks report their time against it (xFloor).
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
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

// Room for a file's bytes, fresh from the system at each read and not
// filled before the read fills it, as a program's first read of a large
// file gets it.  The floor and the module's bench read into it alike, so
// that neither finds pages another one faulted in before: a read into the
// heap would take fresh pages or reused ones by what was freed before it.
class FileRoom {
 public:
  FileRoom() = default;
  FileRoom(const FileRoom &) = delete;
  FileRoom &operator=(const FileRoom &) = delete;
  ~FileRoom() {
    if (size_ != 0) ::munmap(bytes_, size_);
  }
  // False when the room cannot be had; the old room goes in any case.
  bool reserve(std::size_t size) {
    if (size_ != 0) ::munmap(bytes_, size_);
    size_ = 0;
    if (size == 0) return true;
    void *bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED) return false;
    bytes_ = static_cast<char *>(bytes);
    size_ = size;
    return true;
  }
  char *data() const { return bytes_; }
  std::size_t size() const { return size_; }
  std::string_view text() const { return {bytes_, size_}; }

 private:
  char *bytes_ = nullptr;
  std::size_t size_ = 0;
};

// The file's text in one read(); false when it cannot be read whole.
inline bool readWholeFile(const std::string &path, FileRoom &room) {
  const int file = ::open(path.c_str(), O_RDONLY);
  struct stat status {};
  if (file < 0 || ::fstat(file, &status) != 0) {
    if (file >= 0) ::close(file);
    return false;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  const bool whole =
      room.reserve(size) && ::read(file, room.data(), size) == static_cast<ssize_t>(size);
  ::close(file);
  return whole;
}

inline bool writeFloorScene(const std::string &path, const SceneShape &shape) {
  return writeWholeFile(path, floorSceneText(shape));
}

inline RawRead readFloorScene(const std::string &path) {
  RawRead read;
  FileRoom room;
  if (!readWholeFile(path, room)) return read;
  const char *at = room.data();
  const char *end = at + room.size();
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
