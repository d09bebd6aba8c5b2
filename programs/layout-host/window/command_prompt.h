// The command prompt: one line of Layout command text being typed, with the
// text cursor and a history of the lines run from it.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"
#include "painter.h"

namespace layouthost {

class CommandPrompt {
 public:
  const std::string &text() const { return text_; }
  void insert(const std::string &typed);
  void backspace();
  void deleteForward();
  void left();
  void right();
  void home() { cursor_ = 0; }
  void end() { cursor_ = text_.size(); }
  void clear();
  // Replaces the line, with the cursor at its end.
  void setText(const std::string &text);
  // A note shown after the text (the names a completion could still take)
  // until the line changes.
  void setHint(std::string hint) { hint_ = std::move(hint); }
  // The names a completion could still take, shown as many as fit with a
  // count of the rest, until the line changes.
  void setCandidates(std::vector<std::string> candidates);
  // Steps through the lines run before: older (-1) or newer (+1).
  void recall(int direction);
  // The line to run; it goes into the history and the line is emptied.
  std::string take();

  void draw(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area, bool focused) const;

 private:
  std::string text_;
  std::string hint_;
  std::vector<std::string> candidates_;
  size_t cursor_ = 0;  // a byte offset at a character boundary
  std::vector<std::string> history_;
  size_t recalled_ = 0;  // history_.size() when nothing is recalled
};

}  // namespace layouthost
