// A small stand-in for the panel toolkit, enough to build, run and draw an
// About panel in a unit test: panels and controls keep their attributes,
// texts measure 10 pixels per character (or as set), and every drawing call
// is recorded.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panel_services.h"

// Implements the panel service and drawing tables in memory, so that panel code can run without a
// screen. A PanelId is a pointer to a PanelRecord, and a PanelControl leads back to its
// FakeControl through toolkitData. The table entries are functions without captures, so they find
// the toolkit through the static current_, which allows one FakeToolkit at a time. Tests choose
// the metrics and widths, build a panel, then drive it with paint, pressKey, chooseTab or
// modalLoop and read the records.
struct PanelRecord {
  std::string title;
  std::map<int32_t, int32_t> numbers;
  std::map<int32_t, void *> values;
  int32_t openFlags = -1;
  bool open = false;
  bool destroyed = false;
  int32_t openX = 0;  // the position when openPanel was called
  int32_t openY = 0;
  std::vector<int32_t> drawPanelModes;
};

namespace aboutfake {

struct FakeControl {
  // The part handed to the code under test; its toolkitData points back to the struct around it.
  PanelControl record{};
  PanelRecord *panel = nullptr;
  std::string kind;
  std::string label;
  ControlDescriptor descriptor{};
  std::map<int32_t, int32_t> numbers;
  void *userData = nullptr;
  ControlEventCallback event = nullptr;
  std::vector<int32_t> drawModes;
};

struct TextCall {
  std::string text;
  int32_t colour;
  int32_t x;
  int32_t y;
};

struct BoxCall {
  int32_t red, green, blue, x, y, width, height;
};

class FakeToolkit {
 public:
  FakeToolkit() {
    // Set before the tables are used, since their functions go through it.
    current_ = this;
    draw_.putPixelRGB = [](PanelId, int32_t, int32_t, int32_t, int32_t, int32_t) {
      // Pixels are counted, not kept, so a test can check how many were drawn but not their
      // colours.
      ++current_->pixels;
    };
    // Lines are accepted and leave no trace; tests see boxes, texts and the pixel count.
    draw_.strokeLine = [](PanelId, int32_t, int32_t, int32_t, int32_t, int32_t) {};
    draw_.fillBoxRGB = [](PanelId, int32_t r, int32_t g, int32_t b, int32_t x, int32_t y, int32_t w,
                          int32_t h) {
      current_->boxes.push_back({r, g, b, x, y, w, h});
    };
    draw_.measureText = [](PanelId, const char *text) { return current_->measure(text); };
    draw_.writeText = [](PanelId, const char *text, int32_t colour, int32_t x, int32_t y) {
      current_->texts.push_back({text, colour, x, y});
    };
    // Points at the member itself, so a change a test makes to metrics shows without rebuilding
    // the fake.
    draw_.screenMetrics = []() -> const ScreenMetrics * { return &current_->metrics; };
    services_.createPanel = [](const char *title, PanelServices *) -> PanelId {
      // A refusal adds no record, so panels stays as it was.
      if (current_->refuseCreatePanel) return nullptr;
      current_->panels.push_back(std::make_unique<PanelRecord>());
      current_->panels.back()->title = title;
      return current_->panels.back().get();
    };
    // Marks the record and keeps it, so a test can still inspect a panel after its destruction.
    services_.destroyPanel = [](PanelId panel) { panel->destroyed = true; };
    services_.openPanel = [](PanelId panel, int32_t flags) -> int32_t {
      panel->openFlags = flags;
      panel->open = true;
      // Copied now, so a later move can't hide where the panel opened. A position that was not set
      // reads as 0.
      panel->openX = panel->numbers[PANEL_ATTR_X];
      panel->openY = panel->numbers[PANEL_ATTR_Y];
      return 1;
    };
    services_.handlePanel = [](PanelId panel, int32_t) -> int32_t {
      // The test's function stands for the user's session: the panel is still open while it runs
      // and closed afterwards. With none set, the loop ends at once.
      if (current_->modalLoop) current_->modalLoop(panel);
      panel->open = false;
      return 0;
    };
    services_.drawPanel = [](PanelId panel, int32_t mode) {
      panel->drawPanelModes.push_back(mode);
    };
    services_.closePanel = [](PanelId panel) { panel->open = false; };
    services_.getPanelAttr = [](PanelId panel, int32_t attribute, int32_t *value) {
      *value = panel->numbers[attribute];
    };
    services_.setPanelAttr = [](PanelId panel, int32_t attribute, void *value) {
      // Attributes up to PANEL_ATTR_HEIGHT are numbers, copied from the address given. Higher ones
      // are callbacks or user data, where the pointer itself is the value. The split depends on
      // the order of the attribute constants.
      if (attribute <= PANEL_ATTR_HEIGHT)
        panel->numbers[attribute] = *static_cast<int32_t *>(value);
      else
        panel->values[attribute] = value;
    };
    services_.addControl = [](PanelId panel, const char *kind, const ControlDescriptor *descriptor,
                              const char *label) -> PanelControl * {
      return current_->add(panel, kind, *descriptor, label);
    };
    services_.drawFuncs = &draw_;
  }
  ~FakeToolkit() { current_ = nullptr; }
  // A copy's drawFuncs would still point at the first object's draw_, and current_ at the first
  // object.
  FakeToolkit(const FakeToolkit &) = delete;
  FakeToolkit &operator=(const FakeToolkit &) = delete;

  PanelServices *services() { return &services_; }

  ScreenMetrics metrics{1280, 800, 0, 0, 0, 0, 15, 0};
  // Read when a tab control is added, so a test must set it before building its panel.
  int32_t tabRowHeight = 20;
  std::map<std::string, int32_t> widths;  // measured widths by text; others 10 per character
  bool refuseCreatePanel = false;
  std::function<void(PanelId)> modalLoop;

  std::vector<std::unique_ptr<PanelRecord>> panels;
  std::vector<std::unique_ptr<FakeControl>> controls;
  long pixels = 0;
  std::vector<TextCall> texts;
  std::vector<BoxCall> boxes;

  void clearDrawing() {
    pixels = 0;
    texts.clear();
    boxes.clear();
  }

  // Runs the panel's draw callback, as the toolkit does when it paints.
  void paint(PanelId panel) {
    // Starts from nothing, so the records hold the calls of this one paint.
    clearDrawing();
    // The panel must have set its draw callback already; a missing entry would give a null
    // function.
    auto draw = reinterpret_cast<PanelDrawCallback>(panel->values[PANEL_ATTR_DRAW]);
    draw(panel, panel->values[PANEL_ATTR_USER_DATA], DRAW_RENDER);
  }

  void pressKey(PanelId panel, int32_t key) {
    auto keyDown = reinterpret_cast<PanelKeyCallback>(panel->values[PANEL_ATTR_KEY_DOWN]);
    keyDown(panel, panel->values[PANEL_ATTR_USER_DATA], key);
  }

  // Chooses a tab as a click on it does: the value, then the event callback.
  void chooseTab(FakeControl &tabs, int32_t item) {
    tabs.numbers[CONTROL_ATTR_VALUE] = item;
    // The callback reads the new value through the control, so the value has to be stored first.
    tabs.event(&tabs.record, tabs.userData);
  }

  FakeControl *find(const std::string &kind) {
    for (auto &control : controls)
      if (control->kind == kind) return control.get();
    return nullptr;
  }

 private:
  static inline FakeToolkit *current_ = nullptr;
  DrawFuncs draw_{};
  PanelServices services_{};

  int32_t measure(const char *text) {
    auto found = widths.find(text);
    // A width set for the exact text wins; otherwise "text" measures 4 * 10 = 40.
    return found != widths.end() ? found->second : static_cast<int32_t>(std::strlen(text)) * 10;
  }

  static FakeControl &of(PanelControl *control) {
    return *static_cast<FakeControl *>(control->toolkitData);
  }

  PanelControl *add(PanelId panel, const char *kind, const ControlDescriptor &descriptor,
                    const char *label) {
    auto control = std::make_unique<FakeControl>();
    control->panel = panel;
    control->kind = kind;
    control->label = label;
    control->descriptor = descriptor;
    // A list gets 15 pixels for each visible row, whatever metrics.lineHeight says: 9 rows make
    // 135.
    control->numbers[CONTROL_ATTR_HEIGHT] = control->kind == "TabChoiceControl"
                                                ? tabRowHeight
                                                : 15 * descriptor.words.multiList.visibleRows;
    control->numbers[CONTROL_ATTR_WIDTH] =
        control->kind == "MultiListBoxControl" ? descriptor.words.multiList.width : 0;
    // The control is on the heap, so this address stays right when its owner moves into controls
    // below.
    control->record.toolkitData = control.get();
    control->record.draw = [](PanelControl *self, int32_t mode) {
      of(self).drawModes.push_back(mode);
    };
    control->record.get = [](PanelControl *self, int32_t attribute, ControlValue *value) {
      // Answers with an integer whatever kind was asked for, and 0 for an attribute that was not
      // set.
      value->value.integer = of(self).numbers[attribute];
    };
    control->record.set = [](PanelControl *self, int32_t attribute, const ControlValue *value) {
      if (attribute == CONTROL_ATTR_USER_DATA)
        of(self).userData = value->value.pointer;
      else if (attribute == CONTROL_ATTR_EVENT)
        of(self).event = value->value.callback;
      else
        of(self).numbers[attribute] = value->value.integer;
    };
    controls.push_back(std::move(control));
    // Growing the vector moves the owning pointers, not the controls, so this pointer holds until
    // controls is cleared.
    return &controls.back()->record;
  }
};

}  // namespace aboutfake
