// A line on standard error naming the phase a long command is in, redrawn
// in place with "\r" as each phase starts and cleared when the command is
// done.  Only a terminal sees it, and only for large files, so pipelines,
// tests and small runs get clean output.  There are no threads: the line
// changes when a phase starts, never inside the host's loading or saving.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace interchange {

// Files whose bytes together pass this are large, unless the environment
// variable TALLYMARKER_PROGRESS_BYTES gives another number.
inline constexpr std::uintmax_t defaultProgressBytes = 1'000'000;
inline constexpr const char *progressBytesVariable = "TALLYMARKER_PROGRESS_BYTES";

// The bytes of the named files together; a path that is empty or cannot be
// measured counts nothing.
std::uintmax_t bytesOf(std::initializer_list<std::string> paths);

class Progress {
 public:
  // Shown when standard error is a terminal and the work's bytes pass the
  // threshold; `phases` is how many phase() calls the command makes.
  Progress(std::uintmax_t workBytes, int phases);
  ~Progress();
  Progress(const Progress &) = delete;
  Progress &operator=(const Progress &) = delete;

  // The next phase, drawn at once: "tallymarker [2/4]: reading big.csv".
  void phase(const std::string &text);
  // Erases the line, so that other text can go to the terminal.
  void clear();

 private:
  void draw(std::string line);

  bool shown_ = false;
  int phases_ = 0;
  int phase_ = 0;
  std::size_t drawnWidth_ = 0;
};

}  // namespace interchange
