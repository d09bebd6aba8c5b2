// The text editing shared by edit and number fields: activation, the text
// cursor, typed text, and Return (commit and tell the module), Tab (commit
// and leave) and Esc (leave, restoring the text from before).
#pragma once

#include <string>

#include "control.h"
#include "extra_keys.h"

namespace tallytoolkit {

class EditField : public Control {
 public:
  EditField(PanelRecord &panel, std::string label);

  EditField *editField() override { return this; }
  bool click(int localX, int localY) override;
  void paint(Painter &painter) override;

  bool isActive() const;
  // Makes this the panel's active field (leaving another one first);
  // false when the field is ghosted or hidden.
  bool activate();
  void insertText(const std::string &typed);
  // Replaces the whole edited text, the cursor at its end.
  void replaceText(const std::string &text);
  // Handles a key while active; false for keys a field does not take.
  bool key(int code);
  // Takes the edited text and leaves the field; the event callback follows
  // when `notify` is set.
  void commit(bool notify);
  // Leaves the field with the text it had before.
  void revert();
  bool changed() const { return editing_ != before_; }

 protected:
  // After the module set the value: an active field starts over from it.
  void restartEditing();
  // The text shown when not editing, and what a commit does with the edit.
  virtual std::string shownText() const = 0;
  // Takes the edited text; false when it is not acceptable (then it reverts).
  virtual bool acceptText(const std::string &edited) = 0;

 private:
  int cursorFromX(int localX) const;

  std::string editing_;
  std::string before_;
  size_t cursor_ = 0;
};

// Leaves the panel's active field, if any, committing it (the callback
// follows when its text changed) or not.
void leaveActiveField(PanelRecord &panel, bool commit);

}  // namespace tallytoolkit
