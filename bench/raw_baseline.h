// The raw cost of a scene's text, against which the module's and the host's
// saves and loads are measured: the same lines formatted with shortest
// round-trip times and written with fwrite, and read back with fgets and
// from_chars.  The benchmark scenes are written by the same writer, so the
// baseline handles exactly the text that the module and the host do.
#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

// Markers at the frame times i / framesPerSecond seconds, i = 1 .. count,
// each named "Take i"; the last one holds key 1.
struct SceneShape {
  long count;
  double framesPerSecond;
};

inline double markerTime(const SceneShape &shape, long index) {
  return static_cast<double>(index) / shape.framesPerSecond;
}

// Formats lines into one buffer and writes each with one fwrite.
class RawLineWriter {
 public:
  explicit RawLineWriter(std::FILE *file) : file_(file) {}
  RawLineWriter &text(const char *text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(at_, text, length);
    at_ += length;
    return *this;
  }
  RawLineWriter &number(long value) {
    at_ = std::to_chars(at_, end(), value).ptr;
    return *this;
  }
  RawLineWriter &time(double value) {
    at_ = std::to_chars(at_, end(), value).ptr;
    return *this;
  }
  void endLine() {
    *at_++ = '\n';
    std::fwrite(line_, 1, static_cast<std::size_t>(at_ - line_), file_);
    at_ = line_;
  }
  void line(const char *text) {
    this->text(text);
    endLine();
  }

 private:
  char *end() { return line_ + sizeof line_ - 1; }
  std::FILE *file_;
  char line_[512];
  char *at_ = line_;
};

inline void writeRawBlock(std::FILE *file, const SceneShape &shape) {
  RawLineWriter out(file);
  out.line("TallyMarker 1 {");
  out.line("  Group {");
  out.line("    Name Default");
  for (long index = 1; index <= shape.count; ++index) {
    out.line("    Marker {");
    out.text("      Name Take ").number(index).endLine();
    if (index == shape.count) out.line("      Key 1");
    out.text("      Time ").time(markerTime(shape, index)).endLine();
    out.line("      Enabled");
    out.line("    }");
  }
  out.line("  }");
  out.line("  CurrentGroup 0");
  out.line("}");
}

inline bool writeRawScene(const std::string &path, const SceneShape &shape) {
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  RawLineWriter out(file);
  out.line("LWSC");
  out.line("3");
  out.line("");
  out.text("FramesPerSecond ").time(shape.framesPerSecond).endLine();
  out.line("Plugin MasterHandler 1 RX-D_TallyMarker");
  writeRawBlock(file, shape);
  out.line("EndPlugin");
  return std::fclose(file) == 0;
}

// What the raw reader found: the Time lines and the sum of their values.
struct RawRead {
  long times = 0;
  double sum = 0;
};

inline RawRead readRawScene(const std::string &path) {
  RawRead read;
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return read;
  char line[2048];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    const char *at = line;
    while (*at == ' ') ++at;
    if (std::strncmp(at, "Time ", 5) != 0) continue;
    double value = 0;
    std::from_chars(at + 5, at + std::strlen(at), value);
    ++read.times;
    read.sum += value;
  }
  std::fclose(file);
  return read;
}

// Wall-clock seconds of one call.
template <typename Work>
double secondsOf(Work &&work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of three runs.
template <typename Work>
double medianSecondsOf(Work &&work) {
  std::vector<double> runs;
  for (int run = 0; run < 3; ++run) runs.push_back(secondsOf(work));
  std::sort(runs.begin(), runs.end());
  return runs[1];
}

}  // namespace bench
