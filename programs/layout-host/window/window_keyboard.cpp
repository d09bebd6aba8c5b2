// The window's keyboard: who has it (the screen with its keymap, the command
// prompt, or a panel), and what each of them does with a key.
#include <algorithm>
#include <utility>

#include "window/command_completion.h"
#include "window/sdl_key_codes.h"
#include "window/window_front_end.h"
#include "trimmed.h"

namespace layouthost {

// With no modal panel, any panel may take the keyboard and the mouse; while one runs, only that
// panel may.
bool WindowFrontEnd::eligible(PanelId panel) const {
  return modalPanel_ == nullptr || panel == modalPanel_;
}

void WindowFrontEnd::focusPanel(PanelId panel) {
  focus_ = Focus::panel;
  focused_ = panel;
  toolkit_.raise(panel);
}

// More than a getter: when the focused panel has closed or a modal panel shuts it out, this moves
// the focus and stores the result. The keyboard then falls to the modal panel, or to the screen
// with a null return if there is none. While the prompt or the frame field has the focus it
// returns null and changes nothing.
PanelId WindowFrontEnd::keyboardPanel() {
  if (focus_ != Focus::panel) return nullptr;
  if (focused_ != nullptr && toolkit_.isOpen(focused_) && eligible(focused_)) return focused_;
  focus_ = modalPanel_ != nullptr ? Focus::panel : Focus::screen;
  focused_ = modalPanel_;
  return focused_;
}

// A panel that has just opened comes wholly onto the desktop and takes the
// keyboard, as a new window does.
void WindowFrontEnd::focusOpenedPanels() {
  std::vector<PanelId> open;
  for (PanelId panel : toolkit_.panels())
    if (toolkit_.isOpen(panel)) open.push_back(panel);
  for (PanelId panel : open) {
    if (std::find(openPanels_.begin(), openPanels_.end(), panel) != openPanels_.end()) continue;
    keepOnDesktop(toolkit_, panel, layout_.desktop);
    // A panel that opens behind a modal one is still brought onto the desktop and recorded as
    // open, but does not take the keyboard.
    if (eligible(panel)) focusPanel(panel);
  }
  // Replacing the whole list also drops the panels that have closed, so one that opens again later
  // counts as new and gets the focus.
  openPanels_ = std::move(open);
}

void WindowFrontEnd::keyDown(const SDL_Keysym &key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  // Cleared on every press, so that a dialog letter which brought no text cannot swallow the text
  // of a later key.
  answerText_ = false;
  // An open dialog takes every key, Ctrl+Q included; a key that fits no button does nothing.
  if (dialog_ != nullptr) {
    const bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    const int button = dialog_->buttonForKey(key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER,
                                             key.sym == SDLK_ESCAPE,
                                             letter ? static_cast<char>(key.sym) : '\0');
    if (button >= 0) dialogAnswer_ = button;
    // The letter's text comes after the dialog has gone: it is no typing.
    answerText_ = button >= 0 && letter;
    return;
  }
  // Only a request is noted here. It is tested before the panels so that it also works under a
  // modal panel, whose loop in runModalPanel ends on this flag.
  if (ctrl && key.sym == SDLK_q) {
    closeAsked_ = true;
    return;
  }
  if (focus_ == Focus::prompt && modalPanel_ == nullptr) return promptKey(key);
  if (focus_ == Focus::frameField && modalPanel_ == nullptr) return frameFieldKey(key);
  if (PanelId panel = keyboardPanel()) {
    int code = toolkitKeyCode(key.sym);
    // With Ctrl or Alt held, the character is worked out from the key here instead of waiting for
    // a text event.
    if (code == 0 && (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0)
      code = chordCharacter(key.sym, (key.mod & KMOD_SHIFT) != 0);
    if (code == 0) {  // a printable key: its character comes as text next
      // textTyped knows the character but not the key, so the scancode is kept for it; keyUp later
      // finds the press by that scancode.
      typingKey_ = key.scancode;
      return;
    }
    pressPanelKey(panel, key.scancode, code);
    // Esc closes a modal panel that it did not close itself, as its close box would.
    if (key.sym == SDLK_ESCAPE && panel == modalPanel_ && toolkit_.isOpen(panel))
      toolkit_.closeByUser(panel);
    return;
  }
  // If the focus is still on the prompt or the frame field while a modal panel runs, no branch
  // above takes the key, and this test drops it.
  if (modalPanel_ == nullptr) screenKey(key);
}

// Records the key as held by this panel before passing it on, so that keyUp can send the release
// to the same panel with the same code. A repeat of a held key reaches the panel again but adds no
// second record. A press without a known scancode is not recorded, as no release could be matched
// to it.
void WindowFrontEnd::pressPanelKey(PanelId panel, SDL_Scancode scancode, int code) {
  const bool held = std::any_of(heldKeys_.begin(), heldKeys_.end(), [&](const HeldKey &key) {
    return key.scancode == scancode && key.panel == panel;
  });
  if (!held && scancode != SDL_SCANCODE_UNKNOWN) heldKeys_.push_back({scancode, code, panel});
  sceneMayHaveChanged();
  toolkit_.keyDown(panel, code);
}

// The release goes to the panel that got the press, even if the keyboard has moved since. The
// result is true only when a panel was sent the release.
bool WindowFrontEnd::keyUp(const SDL_Keysym &key) {
  if (dialog_ != nullptr) return false;
  auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                           [&](const HeldKey &each) { return each.scancode == key.scancode; });
  if (held == heldKeys_.end()) return false;
  // A copy, because erasing the record makes the iterator unusable. The record goes even when its
  // panel has closed, so no old entry stays behind for that key.
  const HeldKey released = *held;
  heldKeys_.erase(held);
  if (!toolkit_.isOpen(released.panel)) return false;
  toolkit_.keyUp(released.panel, released.code);
  return true;
}

void WindowFrontEnd::textTyped(const std::string &text) {
  // The text belonging to a letter that answered a dialog arrives here once the dialog is gone,
  // and is dropped once.
  if (dialog_ != nullptr || answerText_) {
    answerText_ = false;
    return;
  }
  if (focus_ == Focus::prompt && modalPanel_ == nullptr) {
    prompt_.insert(text);
    return;
  }
  if (focus_ == Focus::frameField && modalPanel_ == nullptr) {
    // Other characters are left out one by one: "12a.5" adds "12.5". Whether the result makes a
    // number is not checked here.
    for (char c : text)
      if ((c >= '0' && c <= '9') || c == '.' || c == '-') typedFrame_ += c;
    return;
  }
  PanelId panel = keyboardPanel();
  if (panel == nullptr || text.empty()) return;
  const auto character = static_cast<unsigned char>(text[0]);
  // One printable ASCII character is sent as a key press, so "A" goes out as code 65 and gets a
  // release later. Anything else, such as "é", which is two bytes in UTF-8, goes through typeText
  // and has no held key.
  if (text.size() == 1 && character >= 32 && character < 127) {
    pressPanelKey(panel, typingKey_, character);
    // Used once: further text that arrives without a new key press must not be recorded under the
    // old key.
    typingKey_ = SDL_SCANCODE_UNKNOWN;
    return;
  }
  sceneMayHaveChanged();
  toolkit_.typeText(panel, text);
}

void WindowFrontEnd::promptKey(const SDL_Keysym &key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
      const std::string line(tallyhost::trimmed(prompt_.take()));
      // Return on a blank line hands the keyboard back to the screen. After a command this case
      // leaves the focus as it is, so the next one can be typed at once.
      if (line.empty()) {
        focus_ = Focus::screen;
        return;
      }
      runCommandText(line);
      return;
    }
    case SDLK_ESCAPE:
      prompt_.clear();
      // Esc also gives up the step that was waiting for a save, such as closing the window.
      resumeAfterSave_ = nullptr;
      focus_ = Focus::screen;
      return;
    case SDLK_BACKSPACE:
      return prompt_.backspace();
    case SDLK_DELETE:
      return prompt_.deleteForward();
    case SDLK_LEFT:
      return prompt_.left();
    case SDLK_RIGHT:
      return prompt_.right();
    case SDLK_HOME:
      return prompt_.home();
    case SDLK_END:
      return prompt_.end();
    case SDLK_TAB:
      return completePrompt();
    case SDLK_PAGEUP:
      // A page is one row less than the log shows, so one line stays in view: with 20 rows it
      // moves 19.
      return scrollLog(-(LogView::rows(layout_.log) - 1));
    case SDLK_PAGEDOWN:
      return scrollLog(LogView::rows(layout_.log) - 1);
    case SDLK_UP:
      return prompt_.recall(-1);
    case SDLK_DOWN:
      return prompt_.recall(1);
    default:
      return;
  }
}

// Return goes to the frame typed, Esc leaves it; either gives the keys back
// to the screen.
void WindowFrontEnd::frameFieldKey(const SDL_Keysym &key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      focus_ = Focus::screen;
      // Taking the text empties the field in the same step, so "12" runs "GoToFrame 12" and leaves
      // nothing for next time. The focus is set before the command runs, so a focus change made by
      // the command would stand. An empty field runs nothing.
      if (!typedFrame_.empty()) runCommandText("GoToFrame " + std::exchange(typedFrame_, {}));
      return;
    case SDLK_ESCAPE:
      focus_ = Focus::screen;
      typedFrame_.clear();
      return;
    case SDLK_BACKSPACE:
      if (!typedFrame_.empty()) typedFrame_.pop_back();
      return;
    default:
      return;
  }
}

void WindowFrontEnd::completePrompt() {
  const Completion completion = completeCommand(prompt_.text(), commandNames(host_));
  prompt_.setText(completion.text);
  prompt_.setCandidates(completion.candidates);
}

void WindowFrontEnd::screenKey(const SDL_Keysym &key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  // Home shows the whole of both ranges again, whatever else it does.
  if (key.sym == SDLK_HOME && !shift && !ctrl && !alt) zoom_.reset();
  // The keymap comes before the fixed keys below, so a binding for a plain arrow, Home, End or
  // Return replaces the built-in action.
  if (const KeyBinding *binding = keymap_.find(key.sym, shift, ctrl, alt)) {
    runCommandText(binding->command);
    return;
  }
  // The fixed keys work only without modifiers: an unbound Shift+Left does not step a frame.
  if (shift || ctrl || alt) return;
  switch (key.sym) {
    case SDLK_LEFT:
      return setFrame(host_.currentFrame() - 1);
    case SDLK_RIGHT:
      return setFrame(host_.currentFrame() + 1);
    case SDLK_HOME:
      return setFrame(host_.interfaceInfo().previewFirstFrame);
    case SDLK_END:
      return setFrame(host_.interfaceInfo().previewLastFrame);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      focus_ = Focus::prompt;
      return;
    default:
      return;
  }
}

}  // namespace layouthost
