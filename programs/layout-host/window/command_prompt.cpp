/*
 * Holds one editable line with a cursor, a history of taken lines, and a hint or completion
 * candidates drawn behind the text. The cursor is a byte offset into UTF-8 text, and the moves
 * step over whole characters to keep it on a boundary. Edits drop the hint and candidates, which
 * belonged to the old text; moving the cursor keeps them.
 */
#include "window/command_prompt.h"

#include "window/command_completion.h"
#include "window/window_drawing.h"
#include "font.h"

namespace layouthost {

using tallytoolkit::Rect;
namespace look = tallytoolkit::look;

namespace {

constexpr int labelWidth = 84;

bool continuesCharacter(char c) {
  // UTF-8 continuation bytes have 10 as their top bits: in the two bytes C3 A9 of "é", only A9
  // matches.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void CommandPrompt::setCandidates(std::vector<std::string> candidates) {
  hint_.clear();
  // Candidates replace the hint, as draw shows one or the other.
  candidates_ = std::move(candidates);
}

void CommandPrompt::insert(const std::string &typed) {
  hint_.clear();
  candidates_.clear();
  text_.insert(cursor_, typed);
  cursor_ += typed.size();
}

void CommandPrompt::backspace() {
  // Without this, deleteForward would remove the character after a cursor at the start.
  if (cursor_ == 0) return;
  left();
  deleteForward();
}

void CommandPrompt::deleteForward() {
  hint_.clear();
  candidates_.clear();
  size_t end = cursor_;
  // Takes the first byte, then the continuation bytes that belong to it; at the end of the text
  // the range stays empty.
  if (end < text_.size()) ++end;
  while (end < text_.size() && continuesCharacter(text_[end])) ++end;
  text_.erase(cursor_, end - cursor_);
}

void CommandPrompt::left() {
  if (cursor_ > 0) --cursor_;
  while (cursor_ > 0 && continuesCharacter(text_[cursor_])) --cursor_;
}

void CommandPrompt::right() {
  if (cursor_ < text_.size()) ++cursor_;
  while (cursor_ < text_.size() && continuesCharacter(text_[cursor_])) ++cursor_;
}

void CommandPrompt::clear() {
  hint_.clear();
  candidates_.clear();
  text_.clear();
  cursor_ = 0;
  // One past the last entry means that no history line is recalled.
  recalled_ = history_.size();
}

void CommandPrompt::setText(const std::string &text) {
  hint_.clear();
  candidates_.clear();
  text_ = text;
  cursor_ = text_.size();
}

void CommandPrompt::recall(int direction) {
  // With two entries recalled_ starts at 2; going back gives 1, then 0 and stays there, and going
  // forward to 2 again gives an empty line.
  if (direction < 0 && recalled_ > 0) --recalled_;
  if (direction > 0 && recalled_ < history_.size()) ++recalled_;
  setText(recalled_ < history_.size() ? history_[recalled_] : std::string());
}

std::string CommandPrompt::take() {
  std::string line = text_;
  // Empty lines and a repeat of the last entry are not stored.
  if (!line.empty() && (history_.empty() || history_.back() != line)) history_.push_back(line);
  // Comes after the push, so that recalled_ lands behind the new entry.
  clear();
  return line;
}

void CommandPrompt::draw(tallytoolkit::Painter &painter, const Rect &area, bool focused) const {
  tallytoolkit::ClipScope clip(painter, area);
  painter.fill(area, look::face);
  auto &font = tallytoolkit::Font::shared();
  const int top = area.y + (area.height - tallytoolkit::lineHeight) / 2;
  font.draw(painter, "Command", area.x + 8, top, look::text);

  const Rect field{area.x + labelWidth, area.y + 2, area.width - labelWidth - 6, area.height - 4};
  painter.fill(field, focused ? look::activeField : look::field);
  drawBevel(painter, field, look::shadow, look::light);
  // A second clip keeps long text off the bevel.
  tallytoolkit::ClipScope inside(painter, field.inset(1));
  const int textX = field.x + 5;
  if (text_.empty() && !focused) {
    font.draw(painter, "Click here or press Return to type a Layout command", textX, top,
              placeholderText);
    return;
  }
  const int end = font.draw(painter, text_, textX, top, look::text);
  // The hint starts 16 pixels behind the text and ends 6 short of the field's right edge: with the
  // edge at 400 and the text ending at 100, it has 278.
  const std::string hint =
      candidates_.empty() ? hint_ : candidatesHint(candidates_, field.right() - 6 - (end + 16));
  if (!hint.empty()) font.draw(painter, hint, end + 16, top, placeholderText);
  if (!focused) return;
  // Measures the bytes before the cursor, which must end on a whole character.
  const int cursorX = textX + font.measure(std::string_view(text_).substr(0, cursor_));
  painter.line(cursorX, field.y + 3, cursorX, field.bottom() - 4, look::text);
}

}  // namespace layouthost
