#include "app/window/window_front_end.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/window/command_completion.h"
#include "app/window/log_view.h"
#include "app/window/screen_dump.h"
#include "app/window/sdl_key_codes.h"
#include "app/window/timeline_strip.h"
#include "toolkit/font.h"
#include "toolkit/palette.h"

namespace layouthost {

namespace {

constexpr Uint32 idleRedrawMs = 200;

bool startsWithWord(const std::string &text, const char *word) {
  const size_t length = std::char_traits<char>::length(word);
  if (text.size() < length || SDL_strncasecmp(text.c_str(), word, length) != 0) return false;
  return text.size() == length || text[length] == ' ' || text[length] == '\t';
}

// Commands after which the scene file holds what the masters would save.
bool savesOrLoads(const std::string &text) {
  return startsWithWord(text, "LoadScene") || startsWithWord(text, "SaveScene") ||
         startsWithWord(text, "SaveSceneAs");
}

std::string trimmed(const std::string &text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(tallyhost::Host &host, tallytoolkit::Toolkit &toolkit, Keymap keymap,
                               ScreenLayout layout, std::string dumpPath)
    : host_(host),
      toolkit_(toolkit),
      keymap_(std::move(keymap)),
      layout_(layout),
      dumpPath_(std::move(dumpPath)) {
  host_.confirmHandler = [this](const std::string &title, const std::string &text) {
    return ask(title, text, {"Yes", "No"}) == 0;
  };
  host_.errorHandler = [this](const std::string &text) { ask("Error", text, {"OK"}); };
  toolkit_.modalLoop = [this](PanelId panel) { runModalPanel(panel); };
}

WindowFrontEnd::~WindowFrontEnd() {
  host_.confirmHandler = nullptr;
  host_.errorHandler = nullptr;
  toolkit_.modalLoop = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool WindowFrontEnd::open(std::string &error) {
  // Frames go to the window as they are, with no GPU path that would make the
  // window anew and change its colours.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("layout-host", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             layout_.width(), layout_.height(), SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  if (!dumpPath_.empty()) watchDumpSignal();
  SDL_StartTextInput();
  updateTitle();
  return true;
}

void WindowFrontEnd::run() {
  runUntil([this] { return closing_; });
}

void WindowFrontEnd::runUntil(const std::function<bool()> &done) {
  Uint32 drawn = 0;
  bool dirty = true;
  while (!done()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 50) != 0) {
      handle(event);
      while (!done() && SDL_PollEvent(&event) != 0) handle(event);
      dirty = true;
    }
    focusOpenedPanels();
    if (closeAsked_ && modalPanel_ == nullptr && dialog_ == nullptr) askToClose();
    if (done()) break;
    if (dirty || SDL_GetTicks() - drawn >= idleRedrawMs) {
      host_.deliverUpdates();
      render();
      drawn = SDL_GetTicks();
      dirty = false;
    }
    if (!dumpPath_.empty() && dumpRequested()) dumpWanted_ = true;
    if (dumpWanted_) dumpScreen(done);
  }
}

void WindowFrontEnd::handle(const SDL_Event &event) {
  switch (event.type) {
    case SDL_QUIT:
      closeAsked_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mousePress(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      mouseMove(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouseRelease(event.button.x, event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      mouseWheel(event.wheel.y);
      break;
    case SDL_KEYDOWN:
      keyDown(event.key.keysym);
      break;
    case SDL_KEYUP:
      keyUp(event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      textTyped(event.text.text);
      break;
    default:
      break;
  }
}

void WindowFrontEnd::render() {
  const Timeline timeline = Timeline::of(host_.sceneInfo(), host_.interfaceInfo());
  tallytoolkit::resetCanvas(frame_, layout_.width(), layout_.height(), tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(frame_);
  const tallytoolkit::Canvas desktop = toolkit_.screenPicture();
  for (int y = 0; y < std::min(desktop.height, layout_.desktop.height); ++y)
    for (int x = 0; x < std::min(desktop.width, layout_.desktop.width); ++x)
      painter.pixel(layout_.desktop.x + x, layout_.desktop.y + y,
                    desktop.pixels[static_cast<size_t>(y * desktop.width + x)]);
  drawTimeline(painter, layout_.timeline, timeline);
  prompt_.draw(painter, layout_.commandLine, focus_ == Focus::prompt && dialog_ == nullptr);
  drawLog(painter, layout_.log, host_.log());
  drawKeyboardOwner(painter);
  if (dialog_ != nullptr) dialog_->draw(painter, layout_.desktop);

  SDL_Surface *target = SDL_GetWindowSurface(window_);
  SDL_Surface *source =
      SDL_CreateRGBSurfaceWithFormatFrom(frame_.pixels.data(), frame_.width, frame_.height, 32,
                                         frame_.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (target != nullptr && source != nullptr) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
  }
  if (source != nullptr) SDL_FreeSurface(source);
  updateTitle();
}

// Who takes the keys now, at the right of the log.
void WindowFrontEnd::drawKeyboardOwner(tallytoolkit::Painter &painter) {
  std::string owner = "Keys: the screen (keymap)";
  if (dialog_ != nullptr) {
    owner = "Keys: the dialog";
  } else if (focus_ == Focus::prompt && modalPanel_ == nullptr) {
    owner = "Keys: the command line";
  } else if (PanelId panel = keyboardPanel()) {
    owner = "Keys: panel \"" + toolkit_.title(panel) + "\"";
  }
  auto &font = tallytoolkit::Font::shared();
  const int width = font.measure(owner);
  const int x = layout_.log.right() - width - 10;
  painter.fill({x - 8, layout_.log.y + 2, width + 18, tallytoolkit::lineHeight + 4},
               tallytoolkit::look::field);
  font.draw(painter, owner, x, layout_.log.y + 4, tallytoolkit::look::shadow);
}

void WindowFrontEnd::updateTitle() {
  std::string title = "layout-host - ";
  const std::string &path = host_.scenePath();
  title += path.empty() ? "(unsaved scene)" : std::filesystem::path(path).filename().string();
  if (host_.masterCount() > 0 && saved_.changed(host_)) title += " *";
  if (title != SDL_GetWindowTitle(window_)) SDL_SetWindowTitle(window_, title.c_str());
}

bool WindowFrontEnd::eligible(PanelId panel) const {
  return modalPanel_ == nullptr || panel == modalPanel_;
}

void WindowFrontEnd::focusPanel(PanelId panel) {
  focus_ = Focus::panel;
  focused_ = panel;
}

PanelId WindowFrontEnd::keyboardPanel() {
  if (focus_ != Focus::panel) return nullptr;
  if (focused_ != nullptr && toolkit_.isOpen(focused_) && eligible(focused_)) return focused_;
  focus_ = modalPanel_ != nullptr ? Focus::panel : Focus::screen;
  focused_ = modalPanel_;
  return focused_;
}

// A panel that has just opened takes the keyboard, as a new window does.
void WindowFrontEnd::focusOpenedPanels() {
  std::vector<PanelId> open;
  for (PanelId panel : toolkit_.panels())
    if (toolkit_.isOpen(panel)) open.push_back(panel);
  for (PanelId panel : open)
    if (std::find(openPanels_.begin(), openPanels_.end(), panel) == openPanels_.end() &&
        eligible(panel))
      focusPanel(panel);
  openPanels_ = std::move(open);
}

void WindowFrontEnd::mousePress(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  if (dialog_ != nullptr) {
    const int button = dialog_->buttonAt(layout_.desktop, x, y);
    if (button >= 0) dialogAnswer_ = button;
    return;
  }
  const auto frames = openPanelFrames(toolkit_, layout_.desktop);
  if (const PanelFrame *frame = panelFrameAt(frames, x, y)) {
    if (!eligible(frame->panel)) return;
    focusPanel(frame->panel);
    if (frame->closeBox.contains(x, y)) {
      toolkit_.closeByUser(frame->panel);
    } else if (frame->titleBar.contains(x, y)) {
      drag_ = Drag::panelTitle;
      dragged_ = frame->panel;
      dragOffsetX_ = x - frame->outer.x;
      dragOffsetY_ = y - frame->outer.y;
    } else if (frame->content.contains(x, y)) {
      drag_ = Drag::panelContent;
      dragged_ = frame->panel;
      toolkit_.mousePress(frame->panel, x - frame->content.x, y - frame->content.y);
    }
    return;
  }
  if (modalPanel_ != nullptr) return;
  if (layout_.commandLine.contains(x, y)) {
    focus_ = Focus::prompt;
    return;
  }
  focus_ = Focus::screen;
  if (layout_.timeline.contains(x, y) && sliderTrack(layout_.timeline).inset(-24).contains(x, y)) {
    drag_ = Drag::slider;
    mouseMove(x, y);
  }
}

void WindowFrontEnd::mouseMove(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  switch (drag_) {
    case Drag::none:
      break;
    case Drag::panelContent: {
      const PanelFrame frame = panelFrame(toolkit_, dragged_, layout_.desktop);
      toolkit_.mouseMove(dragged_, x - frame.content.x, y - frame.content.y);
      break;
    }
    case Drag::panelTitle:
      movePanel(toolkit_, dragged_, x - dragOffsetX_ - layout_.desktop.x,
                y - dragOffsetY_ - layout_.desktop.y, layout_.desktop);
      break;
    case Drag::slider: {
      const Timeline timeline = Timeline::of(host_.sceneInfo(), host_.interfaceInfo());
      const int frame = frameAtX(layout_.timeline, timeline, x);
      if (frame != host_.currentFrame() || timeline.currentFrame != frame) setFrame(frame);
      break;
    }
  }
}

void WindowFrontEnd::mouseRelease(int x, int y) {
  if (drag_ == Drag::panelContent && toolkit_.isOpen(dragged_)) {
    const PanelFrame frame = panelFrame(toolkit_, dragged_, layout_.desktop);
    toolkit_.mouseRelease(dragged_, x - frame.content.x, y - frame.content.y);
  }
  drag_ = Drag::none;
  dragged_ = nullptr;
}

void WindowFrontEnd::mouseWheel(int steps) {
  if (dialog_ != nullptr || steps == 0) return;
  const auto frames = openPanelFrames(toolkit_, layout_.desktop);
  if (const PanelFrame *frame = panelFrameAt(frames, pointerX_, pointerY_)) {
    if (eligible(frame->panel) && frame->content.contains(pointerX_, pointerY_))
      toolkit_.mouseWheel(frame->panel, pointerX_ - frame->content.x, pointerY_ - frame->content.y,
                          -steps);
    return;
  }
  if (modalPanel_ == nullptr && layout_.timeline.contains(pointerX_, pointerY_))
    setFrame(host_.currentFrame() + steps);
}

void WindowFrontEnd::keyDown(const SDL_Keysym &key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  if (dialog_ != nullptr) {
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_y) dialogAnswer_ = 0;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_n)
      dialogAnswer_ = static_cast<int>(dialog_->buttons.size()) - 1;
    return;
  }
  if (ctrl && key.sym == SDLK_q) {
    closeAsked_ = true;
    return;
  }
  if (focus_ == Focus::prompt && modalPanel_ == nullptr) return promptKey(key);
  if (PanelId panel = keyboardPanel()) {
    int code = toolkitKeyCode(key.sym);
    if (code == 0 && (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0)
      code = chordCharacter(key.sym, (key.mod & KMOD_SHIFT) != 0);
    if (code == 0) {  // a printable key: its character comes as text next
      typingKey_ = key.scancode;
      return;
    }
    pressPanelKey(panel, key.scancode, code);
    return;
  }
  if (modalPanel_ == nullptr) screenKey(key);
}

void WindowFrontEnd::pressPanelKey(PanelId panel, SDL_Scancode scancode, int code) {
  const bool held = std::any_of(heldKeys_.begin(), heldKeys_.end(), [&](const HeldKey &key) {
    return key.scancode == scancode && key.panel == panel;
  });
  if (!held && scancode != SDL_SCANCODE_UNKNOWN) heldKeys_.push_back({scancode, code, panel});
  toolkit_.keyDown(panel, code);
}

void WindowFrontEnd::keyUp(const SDL_Keysym &key) {
  if (dialog_ != nullptr) return;
  auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                           [&](const HeldKey &each) { return each.scancode == key.scancode; });
  if (held == heldKeys_.end()) return;
  const HeldKey released = *held;
  heldKeys_.erase(held);
  if (toolkit_.isOpen(released.panel)) toolkit_.keyUp(released.panel, released.code);
}

void WindowFrontEnd::textTyped(const std::string &text) {
  if (dialog_ != nullptr) return;
  if (focus_ == Focus::prompt && modalPanel_ == nullptr) {
    prompt_.insert(text);
    return;
  }
  PanelId panel = keyboardPanel();
  if (panel == nullptr || text.empty()) return;
  const auto character = static_cast<unsigned char>(text[0]);
  if (text.size() == 1 && character >= 32 && character < 127) {
    pressPanelKey(panel, typingKey_, character);
    typingKey_ = SDL_SCANCODE_UNKNOWN;
    return;
  }
  toolkit_.typeText(panel, text);
}

void WindowFrontEnd::promptKey(const SDL_Keysym &key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
      const std::string line = trimmed(prompt_.take());
      if (line.empty()) {
        focus_ = Focus::screen;
        return;
      }
      runCommandText(line);
      return;
    }
    case SDLK_ESCAPE:
      prompt_.clear();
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
    case SDLK_UP:
      return prompt_.recall(-1);
    case SDLK_DOWN:
      return prompt_.recall(1);
    default:
      return;
  }
}

void WindowFrontEnd::completePrompt() {
  const Completion completion = completeCommand(prompt_.text(), commandNames(host_));
  prompt_.setText(completion.text);
  std::string hint;
  for (const auto &candidate : completion.candidates)
    hint += (hint.empty() ? "" : "  ") + candidate;
  prompt_.setHint(hint);
}

void WindowFrontEnd::screenKey(const SDL_Keysym &key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  if (const KeyBinding *binding = keymap_.find(key.sym, shift, ctrl, alt)) {
    runCommandText(binding->command);
    return;
  }
  if (shift || ctrl || alt) return;
  switch (key.sym) {
    case SDLK_LEFT:
      return setFrame(host_.currentFrame() - 1);
    case SDLK_RIGHT:
      return setFrame(host_.currentFrame() + 1);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      focus_ = Focus::prompt;
      return;
    default:
      return;
  }
}

void WindowFrontEnd::runCommandText(const std::string &text) {
  const bool done = host_.runCommand(text);
  if (done && savesOrLoads(text)) saved_.remember(host_);
}

void WindowFrontEnd::setFrame(double frame) {
  host_.setCurrentTime(frame / host_.sceneInfo().framesPerSecond);
}

void WindowFrontEnd::askToClose() {
  closeAsked_ = false;
  if (host_.masterCount() > 0 && saved_.changed(host_)) {
    const int answer =
        ask("Unsaved markers",
            "The scene's markers have changed since the scene was last saved or loaded. "
            "Close the window and lose the changes?",
            {"Yes", "No"});
    if (answer != 0) return;
  }
  closing_ = true;
}

int WindowFrontEnd::ask(const std::string &title, const std::string &text,
                        std::vector<std::string> buttons) {
  DialogBox box{title, text, std::move(buttons)};
  DialogBox *outer = dialog_;
  const int outerAnswer = dialogAnswer_;
  dialog_ = &box;
  dialogAnswer_ = -1;
  drag_ = Drag::none;
  runUntil([this] { return dialogAnswer_ >= 0 || closing_; });
  const int answer = dialogAnswer_ < 0 ? static_cast<int>(box.buttons.size()) - 1 : dialogAnswer_;
  dialog_ = outer;
  dialogAnswer_ = outerAnswer;
  return answer;
}

void WindowFrontEnd::runModalPanel(PanelId panel) {
  const PanelId outer = modalPanel_;
  const Focus outerFocus = focus_;
  const PanelId outerFocused = focused_;
  modalPanel_ = panel;
  focusPanel(panel);
  drag_ = Drag::none;
  runUntil([this, panel] { return !toolkit_.isOpen(panel) || closeAsked_ || closing_; });
  modalPanel_ = outer;
  focus_ = outerFocus;
  focused_ = outerFocused;
}

// The input that came before the request is taken in first, so that the
// picture shows it.  A modal loop it starts makes the picture itself.
void WindowFrontEnd::dumpScreen(const std::function<bool()> &done) {
  SDL_Event event;
  while (dumpWanted_ && !done() && SDL_PollEvent(&event) != 0) handle(event);
  if (!dumpWanted_) return;
  dumpWanted_ = false;
  host_.deliverUpdates();
  render();
  const Timeline timeline = Timeline::of(host_.sceneInfo(), host_.interfaceInfo());
  std::string error;
  if (!writeScreenDump({frame_, layout_, timeline, toolkit_}, dumpPath_, error))
    std::cerr << "layout-host window: " << error << '\n';
}

}  // namespace layouthost
