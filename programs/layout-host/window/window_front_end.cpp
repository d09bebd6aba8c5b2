/*
 * Runs the window's event loop and paints its frames. Each turn waits for input, routes it through
 * handle(), delivers the host's updates, reads the scene again when the pace allows, and renders
 * if the picture may have changed. Input that may alter the scene sets sceneStale_, a reading
 * clears it, and settling compares the result with the saved state for the star in the title.
 * Commands pass through runCommandText(), which can hold a step back until a save has gone
 * through. open() has to succeed before sceneSaved() and run(), as title and frames go to the
 * window it makes.
 */
#include "window/window_front_end.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <utility>

#include "window/frame_push.h"
#include "window/marker_lane.h"
#include "window/scene_commands.h"
#include "window/screen_dump.h"
#include "window/thread_cpu_time.h"
#include "window/timeline_strip.h"
#include "window/window_drawing.h"
#include "font.h"
#include "palette.h"

namespace layouthost {

namespace {

constexpr Uint32 pollMs = 50;  // for the dump signal
constexpr int minimumWidth = 800;
constexpr int minimumHeight = 600;
constexpr tallytoolkit::Colour ownerBar = tallytoolkit::rgb(24, 100, 200);
constexpr tallytoolkit::Colour ownerBarEnd = tallytoolkit::rgb(40, 110, 190);  // 5:1 to white

}  // namespace

WindowFrontEnd::WindowFrontEnd(tallyhost::Host &host, tallytoolkit::Toolkit &toolkit, Keymap keymap,
                               ScreenLayout layout, std::string dumpPath)
    : host_(host),
      toolkit_(toolkit),
      keymap_(std::move(keymap)),
      layout_(layout),
      dumpPath_(std::move(dumpPath)) {
  // ask() answers with the index of the button, so 0, the first one, is the Yes that confirms.
  host_.confirmHandler = [this](const std::string &title, const std::string &text) {
    return ask({title, text, {"Yes", "No"}, 0, 1}) == 0;
  };
  host_.errorHandler = [this](const std::string &text) { ask({"Error", text, {"OK"}, 0, 0}); };
  host_.overwriteChangedHandler = [this](const std::string &path) {
    return overwriteChangedFile(path);
  };
  toolkit_.modalLoop = [this](PanelId panel) { runModalPanel(panel); };
}

WindowFrontEnd::~WindowFrontEnd() {
  // The host and the toolkit outlive this object in openWindow(), and their handlers capture
  // `this`. Left in place, they would call into a destroyed window.
  host_.confirmHandler = nullptr;
  host_.errorHandler = nullptr;
  host_.overwriteChangedHandler = nullptr;
  toolkit_.modalLoop = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool WindowFrontEnd::open(std::string &error) {
  // Frames go to the window as they are, with no GPU path that would make the
  // window anew and change its colours.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("layout-host", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             layout_.width(), layout_.height(),
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, minimumWidth, minimumHeight);
  if (!dumpPath_.empty()) watchDumpSignal();
  SDL_StartTextInput();
  updateTitle();
  return true;
}

void WindowFrontEnd::run() {
  runUntil([this] { return closing_; });
}

// Draws only after input that may change the picture: idle, it only waits.
void WindowFrontEnd::runUntil(const std::function<bool()> &done) {
  // Starts true so that the first frame is drawn without waiting for input.
  bool dirty = true;
  while (!done()) {
    SDL_Event event;
    // Only the first event is waited for; the inner loop then drains the queue, so a burst of
    // events costs one frame. handle() stands to the left of || because it must run even when
    // dirty is already true.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(waitMs())) != 0) {
      dirty = handle(event) || dirty;
      while (!done() && SDL_PollEvent(&event) != 0) dirty = handle(event) || dirty;
    }
    focusOpenedPanels();
    // A request to close stays in closeAsked_ while a modal panel or a dialog is up, and is taken
    // once both are gone.
    if (closeAsked_ && modalPanel_ == nullptr && dialog_ == nullptr) askToClose();
    if (done()) break;
    if (dirty || pace_.due(SceneReadPace::Clock::now())) host_.deliverUpdates();
    // A scene that is cheap to read is read before the frame is drawn, so the frame shows its
    // current markers. A costly one waits until the pace is due, and settleScene() then asks for
    // another frame if they changed.
    readSceneIfCheap();
    if (pace_.due(SceneReadPace::Clock::now())) dirty = settleScene() || dirty;
    if (dirty) {
      render();
      dirty = false;
    }
    if (!dumpPath_.empty() && dumpRequested()) dumpWanted_ = true;
    if (dumpWanted_) dumpScreen(done);
  }
}

Uint32 WindowFrontEnd::waitMs() const {
  if (!pace_.pending()) return pollMs;
  const auto untilDue = pace_.untilDue(SceneReadPace::Clock::now()).count();
  // The wait ends at whichever comes first: 12 ms until due gives 12, 200 ms gives the 50 of the
  // poll.
  return static_cast<Uint32>(std::min<long long>(pollMs, untilDue));
}

bool WindowFrontEnd::handle(const SDL_Event &event) {
  switch (event.type) {
    case SDL_QUIT:
      closeAsked_ = true;
      return true;
    case SDL_WINDOWEVENT:
      // The window's picture may be lost (covered, shown again, resized).
      pushWhole_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        resized(event.window.data1, event.window.data2);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mousePress(event.button.x, event.button.y);
      return true;
    case SDL_MOUSEMOTION:
      // Moves come in streams, so one asks for a frame only when it changes what is shown; presses
      // and wheel turns ask without a check.
      return mouseMove(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouseRelease(event.button.x, event.button.y);
      return true;
    case SDL_MOUSEWHEEL:
      mouseWheel(event.wheel.y, (SDL_GetModState() & KMOD_CTRL) != 0);
      return true;
    case SDL_KEYDOWN:
      keyDown(event.key.keysym);
      return true;
    case SDL_KEYUP:
      return keyUp(event.key.keysym);
    case SDL_TEXTINPUT:
      textTyped(event.text.text);
      return true;
    default:
      return false;
  }
}

void WindowFrontEnd::sceneSaved() {
  // The reading comes first, since it is what takeAsSaved() keeps to compare with. An older
  // reading could put a star on a scene that was just saved.
  readScene();
  scene_.takeAsSaved();
  pace_.settled();
  unsaved_ = false;
  updateTitle();
}

// The result points at members (markers, ticks, typed frame), so use it at once and do not keep it
// past the next reading. The zoom is applied before the ticks are asked for, because they are laid
// out for the narrowed view.
Timeline WindowFrontEnd::timeline() {
  Timeline timeline = Timeline::of(host_.sceneInfo(), host_.interfaceInfo());
  zoom_.apply(timeline);
  timeline.markers = &scene_.markers();
  timeline.ticks = &laneTicks_.of(layout_.timeline, timeline, scene_.markersReading());
  if (focus_ == Focus::frameField) timeline.typedFrame = &typedFrame_;
  return timeline;
}

void WindowFrontEnd::render() {
  ++framesDrawn_;
  // Taken once, so that the strip and the marker's tip are drawn from the same view. What follows
  // paints from back to front: panels, strip, command line and log, then the tip, and the dialog
  // over them all.
  const Timeline shown = timeline();
  // Every part paints all of its area, so a frame of the same size is
  // painted over as it is.
  if (frame_.width != layout_.width() || frame_.height != layout_.height())
    tallytoolkit::resetCanvas(frame_, layout_.width(), layout_.height(),
                              tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(frame_);
  {
    tallytoolkit::ClipScope desktop(painter, layout_.desktop);
    toolkit_.paintScreen(painter);
  }
  drawOwnerTitleBar(painter);
  drawTimeline(painter, layout_.timeline, shown);
  tallytoolkit::Rect promptArea = layout_.commandLine;
  // The prompt stops where the keys note begins, so a longer owner's name leaves it less room.
  promptArea.width = keysNote().x - promptArea.x;
  painter.fill(layout_.commandLine, tallytoolkit::look::face);
  prompt_.draw(painter, promptArea, focus_ == Focus::prompt && dialog_ == nullptr);
  logView_.draw(painter, layout_.log, host_.log());
  drawKeyboardOwner(painter);
  if (hoveredMarker_ >= 0 && dialog_ == nullptr &&
      static_cast<size_t>(hoveredMarker_) < scene_.markers().markers.size())
    drawMarkerTip(painter, layout_.timeline, shown, hoveredMarker_,
                  {0, 0, layout_.width(), layout_.height()});
  if (dialog_ != nullptr) dialog_->draw(painter, layout_.desktop);

  pushFrame(window_, frame_, pushWhole_);
  pushWhole_ = false;
}

std::string WindowFrontEnd::keyboardOwner() {
  // The order is the precedence: a dialog goes before a modal panel, and a modal panel before the
  // prompt or Frame field that still has the focus beneath it.
  if (dialog_ != nullptr) return "the dialog";
  if (focus_ == Focus::prompt && modalPanel_ == nullptr) return "the command line";
  if (focus_ == Focus::frameField && modalPanel_ == nullptr) return "the Frame field";
  if (PanelId panel = keyboardPanel()) return "panel \"" + toolkit_.title(panel) + "\"";
  return "the screen (keymap)";
}

// Who takes the keys now, at the right of the command line, clear of the
// log; the screen's keymap stands out, as no title bar shows it.
tallytoolkit::Rect WindowFrontEnd::keysNote() {
  const int width = tallytoolkit::Font::shared().measure("Keys: " + keyboardOwner()) + 18;
  const tallytoolkit::Rect &line = layout_.commandLine;
  return {line.right() - width - 6, line.y + 2, width, line.height - 4};
}

void WindowFrontEnd::drawKeyboardOwner(tallytoolkit::Painter &painter) {
  const std::string owner = keyboardOwner();
  // Matched against the wording in keyboardOwner(); change both together, or the highlight is
  // lost.
  const bool screen = owner == "the screen (keymap)";
  const tallytoolkit::Rect note = keysNote();
  painter.fill(note, screen ? ownerBar : tallytoolkit::look::face);
  tallytoolkit::Font::shared().draw(painter, "Keys: " + owner, note.x + 9,
                                    note.y + (note.height - tallytoolkit::lineHeight) / 2,
                                    screen ? tallytoolkit::look::titleText : dimText);
}

// The title bar of the panel that has the keyboard, in the highlight.
void WindowFrontEnd::drawOwnerTitleBar(tallytoolkit::Painter &painter) {
  if (dialog_ != nullptr) return;
  PanelId panel = keyboardPanel();
  if (panel == nullptr) return;
  const PanelFrame frame = panelFrame(toolkit_, panel, layout_.desktop);
  const tallytoolkit::Rect bar{frame.titleBar.x, frame.titleBar.y,
                               frame.closeBox.x - 3 - frame.titleBar.x, frame.titleBar.height};
  tallytoolkit::ClipScope clip(painter, layout_.desktop);
  for (int column = 0; column < bar.width; ++column) {
    // Blends from ownerBar at the left to nearly ownerBarEnd at the right. In a bar 200 wide,
    // column 100 gives mix 127, and red goes from 24 to 24 + 16 * 127 / 255 = 31.
    const int mix = column * 255 / std::max(1, bar.width);
    const auto channel = [&](int shift) {
      const int from = static_cast<int>((ownerBar >> shift) & 0xFF);
      const int to = static_cast<int>((ownerBarEnd >> shift) & 0xFF);
      return from + (to - from) * mix / 255;
    };
    painter.fill({bar.x + column, bar.y, 1, bar.height},
                 tallytoolkit::rgb(channel(16), channel(8), channel(0)));
  }
  // Cuts a long title off before the close box.
  tallytoolkit::ClipScope title(painter, {bar.x, bar.y, bar.width - 1, bar.height});
  tallytoolkit::Font::shared().draw(painter, toolkit_.title(panel), bar.x + 6,
                                    bar.y + (bar.height - tallytoolkit::lineHeight) / 2,
                                    tallytoolkit::look::titleText);
}

void WindowFrontEnd::sceneMayHaveChanged() {
  sceneStale_ = true;
  pace_.inputCame(SceneReadPace::Clock::now());
}

bool WindowFrontEnd::readScene() {
  sceneStale_ = false;
  ++sceneReads_;
  // Measured in the thread's CPU time, so that moments when other programs hold the processor do
  // not make the scene look costly.
  const auto start = threadCpuTime();
  const bool changed = scene_.read(host_);
  pace_.read(threadCpuTime() - start);
  // The tip is of the marker under the pointer among the markers now shown.
  const int hovered =
      drag_ == Drag::none ? markerAt(layout_.timeline, timeline(), pointerX_, pointerY_) : -1;
  // The exchange stands first so that the new marker is stored even when `changed` is already
  // true.
  return std::exchange(hoveredMarker_, hovered) != hovered || changed;
}

void WindowFrontEnd::readSceneIfCheap() {
  if (sceneStale_ && pace_.readsAtOnce()) readScene();
}

bool WindowFrontEnd::settleScene() {
  // After a cheap reading sceneStale_ is false and nothing is read again, but the comparison with
  // the saved state below is still made.
  const bool changed = sceneStale_ && readScene();
  pace_.settled();
  unsaved_ = scene_.unsaved();
  updateTitle();
  return changed;
}

// The scene's file name, with a star while it has unsaved changes.
void WindowFrontEnd::updateTitle() {
  std::string title = "layout-host - ";
  const std::string &path = host_.scenePath();
  title += path.empty() ? "(unsaved scene)" : std::filesystem::path(path).filename().string();
  if (unsaved_) title += " *";
  if (title != SDL_GetWindowTitle(window_)) SDL_SetWindowTitle(window_, title.c_str());
}

// The window keeps at least its minimum size; the parts follow the width
// and the desktop takes the height, and a panel that would leave the
// desktop comes back wholly onto it.
void WindowFrontEnd::resized(int width, int height) {
  if (width < minimumWidth || height < minimumHeight) {
    width = std::max(width, minimumWidth);
    height = std::max(height, minimumHeight);
    // Resizing brings another size event, which ends at the equality test below once the layout
    // has that size. A request for 700 by 900 becomes 800 by 900.
    SDL_SetWindowSize(window_, width, height);
  }
  if (width == layout_.width() && height == layout_.height()) return;
  layout_ = screenLayout(width, height);
  toolkit_.setScreenSize(layout_.desktop.width, layout_.desktop.height);
  for (const PanelFrame &frame : openPanelFrames(toolkit_, layout_.desktop))
    keepOnDesktop(toolkit_, frame.panel, layout_.desktop);
}

// Runs a command once the questions it raises are settled. The step waiting for a save is taken
// out of resumeAfterSave_ at once and put back only where the command leaves it waiting: a save
// that still lacks a path, a replacement that was declined, or a failed SaveSceneAs. On other
// paths it is dropped or handed to afterRefusedSave().
void WindowFrontEnd::runCommandText(const std::string &text) {
  const CommandWord word = commandWord(text);
  std::function<void()> resume = std::exchange(resumeAfterSave_, nullptr);
  // Holds its own copy of the text, as it may run long after this call has returned.
  const auto again = [this, text] { runCommandText(text); };
  if (word == CommandWord::saveScene && host_.scenePath().empty()) {
    resumeAfterSave_ = std::move(resume);
    return askForSavePath();
  }
  if (word == CommandWord::loadScene && !unsavedChangesSettled("loading another scene", again))
    return;
  if (word == CommandWord::clearScene && !unsavedChangesSettled("clearing the scene", again))
    return;
  if (!replacingSettled(text)) {
    resumeAfterSave_ = std::move(resume);
    return;
  }
  sceneMayHaveChanged();
  const bool done = host_.runCommand(text);
  if (!done && (word == CommandWord::saveScene || word == CommandWord::saveSceneAs) &&
      afterRefusedSave(resume))
    return;
  // Has to come before resume(): the step that waited goes through the check for unsaved changes
  // again, and should find the scene saved.
  if (done && word != CommandWord::other) sceneSaved();
  if (word != CommandWord::saveSceneAs || !resume) return;
  // A failed save may be typed again; a saved scene takes the step that waited.
  if (done)
    resume();
  else
    resumeAfterSave_ = std::move(resume);
}

// A save that failed is more than a line of the log: its reason comes up
// in the error dialog.
void WindowFrontEnd::reportFailedSave() {
  // Reads the log's last line, so call it right after the refused command, before anything else is
  // logged. From `Refused "X": disk full` the + 3 skips the quote, colon and space and leaves
  // `disk full`; a line of another form opens no dialog.
  const std::string &last = host_.log().back();
  const size_t reason = last.find("\": ");
  if (!last.starts_with("Refused \"") || reason == std::string::npos) return;
  host_.showError("The scene was not saved: " + last.substr(reason + 3));
}

void WindowFrontEnd::setFrame(double frame) {
  sceneMayHaveChanged();
  // The host takes a time, not a frame: frame 60 at 24 frames per second is 2.5.
  host_.setCurrentTime(frame / host_.sceneInfo().framesPerSecond);
}

// The input that came before the request is taken in first, so that the
// picture shows it.  A modal loop it starts makes the picture itself.
void WindowFrontEnd::dumpScreen(const std::function<bool()> &done) {
  SDL_Event event;
  while (dumpWanted_ && !done() && SDL_PollEvent(&event) != 0) handle(event);
  if (!dumpWanted_) return;
  dumpWanted_ = false;
  host_.deliverUpdates();
  readSceneIfCheap();
  // Drawn even if nothing changed, so that the picture and the state written with it belong to the
  // same moment. Markers of a scene that is costly to read may still be those of the last reading.
  render();
  std::string error;
  if (!writeScreenDump({frame_, layout_, timeline(), toolkit_, prompt_.text(), keyboardOwner(),
                        keysNote(),
                        logView_.top(host_.log().size(), LogView::rows(layout_.log)),
                        dialog_ == nullptr ? hoveredMarker_ : -1, framesDrawn_, sceneReads_},
                       dumpPath_, error))
    std::cerr << "layout-host window: " << error << '\n';
}

}  // namespace layouthost
