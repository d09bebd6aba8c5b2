/*
 * Repaints one status line over itself on standard error. The constructor settles once whether
 * anything is shown; phase() numbers the step and hands its text to draw(), which cuts it to the
 * terminal and covers what the previous line left. clear(), which the destructor also runs, blanks
 * the line. Both share drawnWidth_, the bytes now on screen, where 0 means there is nothing to
 * erase.
 */
#include "progress.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "terminal.h"
#include "utf8_path.h"

namespace interchange {

namespace {

std::uintmax_t thresholdBytes() {
  const char *text = std::getenv(progressBytesVariable);
  if (text == nullptr || *text == '\0') return defaultProgressBytes;
  char *end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  // Anything left after the digits, as in "5k", makes the whole setting count for nothing and the
  // default applies.
  return *end == '\0' ? value : defaultProgressBytes;
}

// A line longer than the terminal wraps, and "\r" would then return to its
// last row only; so it is cut, between UTF-8 sequences.
std::string fitted(std::string line) {
  const std::size_t columns = standardErrorColumns();
  if (columns == 0 || line.size() < columns) return line;
  std::size_t end = columns - 1;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line;
}

}  // namespace

std::uintmax_t bytesOf(std::initializer_list<std::string> paths) {
  std::uintmax_t total = 0;
  for (const std::string &path : paths) {
    std::error_code error;
    const std::uintmax_t size =
        path.empty() ? 0 : std::filesystem::file_size(tallyhost::pathFromUtf8(path), error);
    // A failed file_size() returns the largest possible value instead of throwing, so adding it
    // would wreck the total.
    if (!error) total += size;
  }
  return total;
}

Progress::Progress(std::uintmax_t workBytes, int phases)
    : shown_(standardErrorIsTerminal() && workBytes > thresholdBytes()), phases_(phases) {}

Progress::~Progress() { clear(); }

void Progress::phase(const std::string &text) {
  ++phase_;
  const std::string step =
      phases_ > 1 ? " [" + std::to_string(phase_) + "/" + std::to_string(phases_) + "]" : "";
  draw("tallymarker" + step + ": " + text + "...");
}

void Progress::clear() {
  if (drawnWidth_ == 0) return;
  std::cerr << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
  drawnWidth_ = 0;
}

void Progress::draw(std::string line) {
  if (!shown_) return;
  line = fitted(std::move(line));
  const std::size_t width = line.size();
  // Spaces cover the tail of a longer line before it: 30 bytes drawn over 40 get 10 spaces.
  if (width < drawnWidth_) line.append(drawnWidth_ - width, ' ');
  std::cerr << '\r' << line << std::flush;
  drawnWidth_ = width;
}

}  // namespace interchange
