/*
 * Runs the window: it takes SDL events, passes them to the panels, command line and timeline, and
 * repaints the whole picture into one canvas that is then copied to the window. runUntil is the
 * single event loop. Dialogs and modal panels call it again from inside an event handler, so loops
 * can be nested, each with its own end condition, and they share the members for focus, dialog,
 * closing and picture requests. Handlers installed in the host and the toolkit lead their
 * questions and modal panels back here. A wish to close is only noted when it arrives and is acted
 * on once nothing modal is left.
 */
#include "app/window/window_front_end.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/window/log_view.h"
#include "app/window/screen_dump.h"
#include "app/window/timeline_strip.h"
#include "toolkit/font.h"
#include "toolkit/palette.h"

namespace layouthost {

namespace {

// Without input the window is still repainted about this often, so that changes not caused by an
// event appear.
constexpr Uint32 idleRedrawMs = 200;

bool startsWithWord(const std::string &text, const char *word) {
  const size_t length = std::char_traits<char>::length(word);
  // Case is ignored, but the word must end there: "SaveSceneAs x" does not match "SaveScene",
  // because the next character is 'A'. That is why both commands are listed below.
  if (text.size() < length || SDL_strncasecmp(text.c_str(), word, length) != 0) return false;
  return text.size() == length || text[length] == ' ' || text[length] == '\t';
}

// Commands after which the scene file holds what the masters would save.
bool savesOrLoads(const std::string &text) {
  return startsWithWord(text, "LoadScene") || startsWithWord(text, "SaveScene") ||
         startsWithWord(text, "SaveSceneAs");
}

}  // namespace
WindowFrontEnd::WindowFrontEnd(tallyhost::Host &host, tallytoolkit::Toolkit &toolkit, Keymap keymap,
                               ScreenLayout layout, std::string dumpPath)
    : host_(host),
      toolkit_(toolkit),
      keymap_(std::move(keymap)),
      layout_(layout),
      dumpPath_(std::move(dumpPath)) {
  // The handlers keep a pointer to this object, so it must stay at its address until the
  // destructor removes them. Answer 0 is the first button, "Yes".
  host_.confirmHandler = [this](const std::string &title, const std::string &text) {
    return ask(title, text, {"Yes", "No"}) == 0;
  };
  host_.errorHandler = [this](const std::string &text) { ask("Error", text, {"OK"}); };
  toolkit_.modalLoop = [this](PanelId panel) { runModalPanel(panel); };
}

WindowFrontEnd::~WindowFrontEnd() {
  // The host and the toolkit are held by reference and can outlive this object; a handler left in
  // place would call into a destroyed one.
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
  // Signals are watched only when there is a path to write the picture to.
  if (!dumpPath_.empty()) watchDumpSignal();
  // Typed characters arrive as SDL_TEXTINPUT events, which SDL sends only while text input is
  // started.
  SDL_StartTextInput();
  updateTitle();
  return true;
}

void WindowFrontEnd::run() {
  runUntil([this] { return closing_; });
}

// Handlers called from here may enter this function again and return when their own dialog or
// panel is finished. The condition is therefore tested between events, which leaves input that
// follows the finishing event in the queue for the outer loop.
void WindowFrontEnd::runUntil(const std::function<bool()> &done) {
  Uint32 drawn = 0;
  bool dirty = true;
  while (!done()) {
    SDL_Event event;
    // The wait ends after 50 ms even without input, so that idle redraws and picture requests get
    // their turn.
    if (SDL_WaitEventTimeout(&event, 50) != 0) {
      handle(event);
      while (!done() && SDL_PollEvent(&event) != 0) handle(event);
      dirty = true;
    }
    focusOpenedPanels();
    // With a dialog or a modal panel up the request stays pending; a modal panel's loop ends on
    // it, and a loop further out then asks.
    if (closeAsked_ && modalPanel_ == nullptr && dialog_ == nullptr) askToClose();
    if (done()) break;
    // The unsigned subtraction stays correct when the tick counter wraps around.
    if (dirty || SDL_GetTicks() - drawn >= idleRedrawMs) {
      // Updates are delivered first so that the picture shows their effect.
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
  // Only input that can change the markers makes the title look at them again.
  if (event.type != SDL_MOUSEMOTION) titleStale_ = true;
  switch (event.type) {
    case SDL_QUIT:
      // Only noted here, because this event can arrive inside a nested loop.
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
  // The whole canvas is painted anew each time, so nothing of the previous picture has to be
  // erased.
  tallytoolkit::resetCanvas(frame_, layout_.width(), layout_.height(), tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(frame_);
  const tallytoolkit::Canvas desktop = toolkit_.screenPicture();
  // The smaller of the two sizes bounds the copy, so it neither reads past the toolkit's picture
  // nor covers the strips below the desktop.
  for (int y = 0; y < std::min(desktop.height, layout_.desktop.height); ++y)
    for (int x = 0; x < std::min(desktop.width, layout_.desktop.width); ++x)
      painter.pixel(layout_.desktop.x + x, layout_.desktop.y + y,
                    desktop.pixels[static_cast<size_t>(y * desktop.width + x)]);
  drawTimeline(painter, layout_.timeline, timeline);
  prompt_.draw(painter, layout_.commandLine, focus_ == Focus::prompt && dialog_ == nullptr);
  drawLog(painter, layout_.log, host_.log());
  drawKeyboardOwner(painter);
  // Comes last so that the dialog lies on top of everything else.
  if (dialog_ != nullptr) dialog_->draw(painter, layout_.desktop);

  SDL_Surface *target = SDL_GetWindowSurface(window_);
  // The surface borrows the pixels of frame_ without copying them, so it must be gone before the
  // canvas changes; freeing it leaves the pixels alone.
  SDL_Surface *source =
      SDL_CreateRGBSurfaceWithFormatFrom(frame_.pixels.data(), frame_.width, frame_.height, 32,
                                         frame_.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (target != nullptr && source != nullptr) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
  }
  if (source != nullptr) SDL_FreeSurface(source);
  // Comparing the markers means listing what every master would save, so it is done at most once
  // per redraw and only after input.
  if (titleStale_) updateTitle();
}

// Who takes the keys now, at the right of the log.
void WindowFrontEnd::drawKeyboardOwner(tallytoolkit::Painter &painter) {
  std::string owner = "Keys: the screen (keymap)";
  // A dialog comes before the command line, and the command line counts only while no modal panel
  // is up.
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
  // Covers the log text beneath. The box ends at the log's right edge: for an edge at 1000 and a
  // text 200 wide, x is 790 and the box runs from 782 for 218 pixels.
  painter.fill({x - 8, layout_.log.y + 2, width + 18, tallytoolkit::lineHeight + 4},
               tallytoolkit::look::field);
  font.draw(painter, owner, x, layout_.log.y + 4, tallytoolkit::look::shadow);
}

// The scene's file name, with a star while the markers have unsaved changes.
void WindowFrontEnd::updateTitle() {
  titleStale_ = false;
  std::string title = "layout-host - ";
  const std::string &path = host_.scenePath();
  title += path.empty() ? "(unsaved scene)" : std::filesystem::path(path).filename().string();
  // Without masters there is no star, even if the remembered state had some.
  if (host_.masterCount() > 0 && saved_.changed(host_)) title += " *";
  if (title != SDL_GetWindowTitle(window_)) SDL_SetWindowTitle(window_, title.c_str());
}

void WindowFrontEnd::runCommandText(const std::string &text) {
  const bool done = host_.runCommand(text);
  // A failed command leaves the remembered state as it was, so the changes still count as unsaved.
  if (done && savesOrLoads(text)) saved_.remember(host_);
}

void WindowFrontEnd::setFrame(double frame) {
  // The reverse of the conversion in Timeline::of: frame 60 at 30 frames per second is set as 2.0
  // seconds.
  host_.setCurrentTime(frame / host_.sceneInfo().framesPerSecond);
}

// The input that came before the request is taken in first, so that the
// picture shows it.  A modal loop it starts makes the picture itself.
void WindowFrontEnd::dumpScreen(const std::function<bool()> &done) {
  SDL_Event event;
  while (dumpWanted_ && !done() && SDL_PollEvent(&event) != 0) handle(event);
  // A nested loop started by one of those events has already written the picture and cleared the
  // flag.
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
