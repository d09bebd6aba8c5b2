// The window that stands in for Layout's screen: the module's panels float
// on the desktop, with the timeline strip, the command prompt and the host's
// log beneath.  SDL's mouse, wheel, text and key events become the toolkit's
// driver calls and the host's commands; the About panel and the host's
// dialogs run modally inside it.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/command_prompt.h"
#include "window/dialog_box.h"
#include "window/keymap.h"
#include "window/lane_ticks.h"
#include "window/panel_frames.h"
#include "window/log_view.h"
#include "window/scene_read_pace.h"
#include "window/scene_watch.h"
#include "window/timeline_strip.h"
#include "window/timeline_zoom.h"
#include "window/screen_layout.h"
#include "host.h"
#include "toolkit.h"

namespace layouthost {

class WindowFrontEnd {
 public:
  WindowFrontEnd(tallyhost::Host &host, tallytoolkit::Toolkit &toolkit, Keymap keymap,
                 ScreenLayout layout, std::string dumpPath);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd &) = delete;
  WindowFrontEnd &operator=(const WindowFrontEnd &) = delete;

  bool open(std::string &error);
  // Takes what a save would write now as what the scene file holds.
  void sceneSaved();
  // Runs until the window is closed.
  void run();

 private:
  enum class Focus { screen, prompt, frameField, panel };
  enum class Drag { none, panelContent, panelTitle, slider };

  // The event loop, shared by the window, modal panels and dialogs.
  void runUntil(const std::function<bool()> &done);
  // True when the event may change what the window shows.
  bool handle(const SDL_Event &event);
  // How long the loop may wait for input before it has work of its own.
  Uint32 waitMs() const;
  void render();
  tallytoolkit::Rect keysNote();
  void drawKeyboardOwner(tallytoolkit::Painter &painter);
  void drawOwnerTitleBar(tallytoolkit::Painter &painter);
  std::string keyboardOwner();
  // Input that may change the scene: it is read again at the pace's time.
  void sceneMayHaveChanged();
  // Reads what a save would write now, timed for the pace: the markers on
  // the slider and the marker under the pointer.  True when what the slider
  // shows changed.
  bool readScene();
  void readSceneIfCheap();
  // At the pace's time: the scene read if input may have changed it since,
  // and checked for unsaved changes.  True when what the slider shows changed.
  bool settleScene();
  void updateTitle();
  void resized(int width, int height);
  Timeline timeline();  // the scene's, with the markers, as the slider shows it

  void mousePress(int x, int y);
  bool mouseMove(int x, int y);  // true when what is shown changes
  void mouseRelease(int x, int y);
  void goToOtherGroupsMarker(OtherMarker marker);
  void mouseWheel(int steps, bool ctrl);
  void scrollLog(int lines);
  void keyDown(const SDL_Keysym &key);
  bool keyUp(const SDL_Keysym &key);  // true when a panel took it
  void textTyped(const std::string &text);
  void promptKey(const SDL_Keysym &key);
  void frameFieldKey(const SDL_Keysym &key);
  void completePrompt();
  void screenKey(const SDL_Keysym &key);

  void runCommandText(const std::string &text);
  // Before the scene is replaced: true to go on.  Unsaved changes are asked
  // about first: saved, dropped, or the step cancelled.  A scene with no file
  // is saved once the user types its path; `resume` then takes the step.
  bool unsavedChangesSettled(const std::string &step, std::function<void()> resume);
  bool saveForUser(std::function<void()> resume);
  // Before a SaveSceneAs onto a file that exists: true to replace it.  On
  // Cancel the command goes back to the command line for another path.
  bool replacingSettled(const std::string &text);
  // Asks and logs the question with the button taken.
  int askAndLog(DialogBox box);
  void reportFailedSave();
  // A save with no file yet, or to be saved elsewhere: the command line
  // asks for a path.
  static constexpr const char *noFileHint = "the scene has no file yet: type its path, then Return";
  static constexpr const char *elsewhereHint = "save elsewhere: type the path, then Return";
  void askForSavePath(const char *hint = noFileHint);
  // Asked by the host before it saves over a file another program has
  // written: Overwrite, Save Elsewhere (the path is asked for after the
  // refused save) or Cancel; the refusal that follows these two is the
  // user's own and goes to no error dialog.
  enum class Declined { no, cancelled, elsewhere };
  bool overwriteChangedFile(const std::string &path);
  // A refused save: its reason in the error dialog, or the path asked for.
  bool afterRefusedSave(std::function<void()> &resume);
  void setFrame(double frame);
  void focusPanel(PanelId panel);
  void focusOpenedPanels();
  PanelId keyboardPanel();
  bool eligible(PanelId panel) const;

  void askToClose();
  int ask(DialogBox box);
  // The answer goes to the host's log as `Question "TITLE": TEXT -> BUTTON`.
  int askAndLog(const std::string &title, const std::string &text,
                std::vector<std::string> buttons);
  void runModalPanel(PanelId panel);
  void dumpScreen(const std::function<bool()> &done);

  tallyhost::Host &host_;
  tallytoolkit::Toolkit &toolkit_;
  Keymap keymap_;
  ScreenLayout layout_;
  std::string dumpPath_;

  SDL_Window *window_ = nullptr;
  tallytoolkit::Canvas frame_;
  CommandPrompt prompt_;
  std::string typedFrame_;  // in the Frame field
  // The step that waits for the path of a first save; the next command
  // other than that save, or Esc on the command line, drops it.
  std::function<void()> resumeAfterSave_;
  Declined declined_ = Declined::no;
  LogView logView_;
  SceneWatch scene_;
  TimelineZoom zoom_;
  LaneTicksCache laneTicks_;
  bool pushWhole_ = true;  // the next frame goes to the window whole
  bool unsaved_ = false;
  SceneReadPace pace_;
  int hoveredMarker_ = -1;

  Focus focus_ = Focus::screen;
  PanelId focused_ = nullptr;
  std::vector<PanelId> openPanels_;  // as last seen
  PanelId modalPanel_ = nullptr;
  DialogBox *dialog_ = nullptr;
  int dialogAnswer_ = -1;

  Drag drag_ = Drag::none;
  PanelId dragged_ = nullptr;
  int dragOffsetX_ = 0;
  int dragOffsetY_ = 0;
  int pointerX_ = 0;
  int pointerY_ = 0;
  // Keys held down in a panel: the release goes where the press went.
  struct HeldKey {
    SDL_Scancode scancode;
    int code;
    PanelId panel;
  };
  void pressPanelKey(PanelId panel, SDL_Scancode scancode, int code);
  std::vector<HeldKey> heldKeys_;
  SDL_Scancode typingKey_ = SDL_SCANCODE_UNKNOWN;  // its text is still to come
  bool answerText_ = false;  // the text of the letter that answered a dialog is still to come

  bool dumpWanted_ = false;
  // Set by input that reached the host or a panel: the scene may have
  // changed since it was read.
  bool sceneStale_ = true;
  // Frames drawn and readings of the scene so far, for the screen dump.
  long framesDrawn_ = 0;
  long sceneReads_ = 0;
  bool closeAsked_ = false;
  bool closing_ = false;
};

}  // namespace layouthost
