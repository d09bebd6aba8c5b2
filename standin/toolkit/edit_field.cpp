/*
 * Edits one UTF-8 text as a working copy, with a cursor that counts bytes but moves by whole
 * characters. The panel's activeEdit pointer says which field is editing: activate sets it and
 * copies shownText into both the edited text and the text it is compared with, and commit or
 * revert clears it. Keys and typed text change only the working copy, which reaches the value
 * behind the field when commit hands it to acceptText. Painting shows the copy while the field is
 * active and shownText otherwise.
 */
#include "edit_field.h"

#include "key_codes.h"
#include "control_look.h"
#include "font.h"
#include "panel_paint.h"
#include "panel_record.h"

namespace tallytoolkit {

namespace {

constexpr int textInset = 4;

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 masks to 0x80, while the lead byte 0xC3
// masks to 0xC0.
bool isContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Steps back one byte, then on over continuation bytes. In the bytes 61 C3 A9, position 3 goes to
// 1 and not to 2, so an erase never splits the character.
size_t previousBoundary(const std::string &text, size_t position) {
  if (position == 0) return 0;
  --position;
  while (position > 0 && isContinuationByte(text[position])) --position;
  return position;
}

size_t nextBoundary(const std::string &text, size_t position) {
  if (position >= text.size()) return text.size();
  ++position;
  while (position < text.size() && isContinuationByte(text[position])) ++position;
  return position;
}

// A key code of a printable character as UTF-8; empty for other codes.
std::string characterOf(int code) {
  if (code >= 32 && code < 127) return std::string(1, static_cast<char>(code));
  // These codes need two bytes: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
  if (code >= 0xA0 && code <= 0xFF) {
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return {};
}

}  // namespace

EditField::EditField(PanelRecord &panel, std::string label) : Control(panel, std::move(label)) {}

bool EditField::isActive() const {
  return panel().activeEdit == this;
}

bool EditField::activate() {
  if (isActive()) return true;
  if (drawState != DrawState::shown) return false;
  PanelRecord &owner = panel();
  if (owner.activeEdit) {
    leaveActiveField(owner, true);
    // Leaving the other field can run its event callback, which may close the panel, hide this
    // field or activate another one, so all three are tested again.
    if (!owner.alive || drawState != DrawState::shown || owner.activeEdit) return false;
  }
  editing_ = shownText();
  before_ = editing_;
  cursor_ = editing_.size();
  owner.activeEdit = this;
  markDirty(owner);
  return true;
}

void EditField::restartEditing() {
  if (!isActive()) return;
  editing_ = shownText();
  // The comparison text starts over too, so changed() is false until the user edits again.
  before_ = editing_;
  cursor_ = editing_.size();
}

bool EditField::click(int localX, int) {
  // activate leaves the cursor at the end, so the click's own position is applied after it. The
  // false result keeps the release from firing an event: a field fires on commit.
  if (activate()) cursor_ = static_cast<size_t>(cursorFromX(localX));
  return false;
}

void EditField::insertText(const std::string &typed) {
  if (!isActive()) return;
  std::string kept;
  for (char byte : typed) {
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would be dropped
    // along with the control characters.
    if (static_cast<unsigned char>(byte) >= 32 && byte != 127) kept += byte;
  }
  editing_.insert(cursor_, kept);
  cursor_ += kept.size();
  markDirty(panel());
}

void EditField::replaceText(const std::string &text) {
  if (!isActive()) return;
  editing_.clear();
  cursor_ = 0;
  insertText(text);
}

bool EditField::key(int code) {
  switch (code) {
    case KEY_RETURN:
      commit(true);
      return true;
    case KEY_TAB:
      // Tab fires the event only for a changed text; Return fires it for an unchanged one as well.
      commit(changed());
      return true;
    case KEY_ESCAPE:
      revert();
      return true;
    case keyBackspace: {
      const size_t start = previousBoundary(editing_, cursor_);
      editing_.erase(start, cursor_ - start);
      cursor_ = start;
      break;
    }
    case KEY_DELETE:
      editing_.erase(cursor_, nextBoundary(editing_, cursor_) - cursor_);
      break;
    case keyLeft:
      cursor_ = previousBoundary(editing_, cursor_);
      break;
    case keyRight:
      cursor_ = nextBoundary(editing_, cursor_);
      break;
    case keyHome:
      cursor_ = 0;
      break;
    case keyEnd:
      cursor_ = editing_.size();
      break;
    default: {
      const std::string typed = characterOf(code);
      if (typed.empty()) return false;
      insertText(typed);
      return true;
    }
  }
  markDirty(panel());
  return true;
}

void EditField::commit(bool notify) {
  // An unchanged text keeps the value exactly, whatever its text rounds.
  if (changed() && !acceptText(editing_)) notify = false;
  // The field stops being active before the event fires, so the callback finds no field in editing
  // and may activate one. Firing comes last because the callback may also close the panel.
  panel().activeEdit = nullptr;
  markDirty(panel());
  if (notify) fireEvent();
}

// Nothing has to be restored: the edits never left the working copy, and painting goes back to
// shownText.
void EditField::revert() {
  panel().activeEdit = nullptr;
  markDirty(panel());
}

int EditField::cursorFromX(int localX) const {
  Font &font = Font::shared();
  const int target = localX - textInset;
  size_t position = 0;
  while (position < editing_.size()) {
    const size_t next = nextBoundary(editing_, position);
    const int left = font.measure(std::string_view(editing_).substr(0, position));
    const int right = font.measure(std::string_view(editing_).substr(0, next));
    // The cursor goes to the nearer side of a character. With characters 7 pixels wide, localX 8
    // gives target 4, which is past the first middle (3) but before the second (10), so the result
    // is position 1.
    if (target < (left + right) / 2) break;
    position = next;
  }
  return static_cast<int>(position);
}

void EditField::paint(Painter &painter) {
  paintLabel(painter);
  const Rect area = body();
  const bool active = isActive();
  // A one-pixel frame leaves the 13 rows that a line of text needs.
  painter.fill(area, ghosted() ? look::ghostField : (active ? look::activeField : look::field));
  painter.fill({area.x, area.y, area.width, 1}, look::dark);
  painter.fill({area.x, area.y, 1, area.height}, look::dark);
  painter.fill({area.x, area.bottom() - 1, area.width, 1}, look::light);
  painter.fill({area.right() - 1, area.y, 1, area.height}, look::light);
  const Rect inner = area.inset(1);
  ClipScope clip(painter, inner);
  const std::string shown = active ? editing_ : shownText();
  Font &font = Font::shared();
  const int cursorX = font.measure(std::string_view(shown).substr(0, active ? cursor_ : 0));
  // Long texts slide left so that the cursor stays in sight.
  const int scroll = std::max(0, cursorX - (inner.width - textInset - 2));
  // With an inner width of 98 and the cursor at 120, scroll is 120 - 92 = 28, and the cursor lands
  // 96 pixels from the field's left edge, still inside the clip.
  const int left = area.x + textInset - scroll;
  drawControlText(painter, shown, left, textTop(area), look::text, ghosted());
  if (active) painter.fill({left + cursorX, inner.y + 1, 1, inner.height - 2}, look::text);
}

// Committing can run the event callback, so a caller must check the panel again before going on
// with it.
void leaveActiveField(PanelRecord &panel, bool commit) {
  EditField *field = panel.activeEdit;
  if (!field) return;
  if (commit) {
    field->commit(field->changed());
  } else {
    field->revert();
  }
}

}  // namespace tallytoolkit
