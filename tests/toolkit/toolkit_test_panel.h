// A toolkit with one panel that tests build controls on through the C
// records, as a module does, with a record of the callbacks the toolkit made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_codes.h"
#include "panel_services.h"
#include "toolkit.h"

// Gives toolkit tests an 800 by 600 toolkit, one panel, and helpers that build, read and set
// controls through the C records. The callbacks are plain static functions, so they reach the
// running test through the static pointer recorded, which the fixture sets when built and clears
// when destroyed. Each callback appends a PanelEvent to events. A test adds its controls, calls
// open, provokes some input and then filters or counts what was recorded.
struct PanelEvent {
  std::string what;  // "control", "key-down", "key-up", "button", "move", "open", "close", "draw"
  PanelControl *control = nullptr;
  int32_t code = 0;  // key code, qualifiers or draw mode
  int32_t x = 0;
  int32_t y = 0;
};

class ToolkitTest : public ::testing::Test {
 public:
  // Runs after the members are built, so callbacks made while the panel is created find a null
  // pointer and are dropped.
  ToolkitTest() { recorded = &events; }
  // Cleared before the members go: events is destroyed ahead of toolkit, and a late callback must
  // not write to it.
  ~ToolkitTest() override { recorded = nullptr; }

  // The next two members are initialised from this one, so their order matters.
  tallytoolkit::Toolkit toolkit{800, 600};
  PanelServices *services = toolkit.services();
  PanelId panel = services->createPanel("Test Panel", services);
  std::vector<PanelEvent> events;
  static inline std::vector<PanelEvent> *recorded = nullptr;

  static void record(PanelEvent event) {
    if (recorded) recorded->push_back(event);
  }
  // Fields left out of the braces keep their defaults, so a control event has code, x and y at 0.
  static void onControl(PanelControl *control, void *) { record({"control", control}); }
  static void onKeyDown(PanelId, void *, int32_t key) { record({"key-down", nullptr, key}); }
  static void onKeyUp(PanelId, void *, int32_t key) { record({"key-up", nullptr, key}); }
  static void onButton(PanelId, void *, int32_t qualifiers, int32_t x, int32_t y) {
    record({"button", nullptr, qualifiers, x, y});
  }
  static void onMove(PanelId, void *, int32_t qualifiers, int32_t x, int32_t y) {
    record({"move", nullptr, qualifiers, x, y});
  }
  // open() attaches the key and mouse callbacks but not this one or the next two; a test that
  // wants them uses setPanelCallback.
  static void onOpen(PanelId, void *) { record({"open"}); }
  static void onClose(PanelId, void *) { record({"close"}); }
  static void onActivate(PanelId, void *) { record({"activate"}); }

  static ControlDescriptor descriptor(int32_t kind) {
    ControlDescriptor made{};
    made.kind = kind;
    return made;
  }
  static ControlDescriptor buttonDescriptor(int32_t width) {
    ControlDescriptor made = descriptor(DESCRIPTOR_BUTTON);
    made.words.button = {width, 0};
    return made;
  }
  static ControlDescriptor choiceDescriptor(const char *const *items, int32_t width) {
    ControlDescriptor made = descriptor(DESCRIPTOR_CHOICE);
    // Stores the pointer alone, so the items must live at least until the control has been added.
    made.words.choice = {items, width};
    return made;
  }
  static ControlDescriptor editDescriptor(int32_t characters) {
    ControlDescriptor made = descriptor(DESCRIPTOR_EDIT);
    made.words.edit = {characters};
    return made;
  }

  // Adds a control and gives it the recording event callback.
  PanelControl *add(const char *kind, const ControlDescriptor &words, const char *label) {
    PanelControl *control = services->addControl(panel, kind, &words, label);
    // A refused control is handed back as null, for the test to check.
    if (control) {
      ControlValue callback{};
      callback.kind = VALUE_CALLBACK;
      callback.value.callback = onControl;
      control->set(control, CONTROL_ATTR_EVENT, &callback);
    }
    return control;
  }

  static int32_t get(PanelControl *control, int32_t attribute) {
    // Zeroed first, so an attribute the control leaves alone reads as 0.
    ControlValue value{};
    value.kind = VALUE_INTEGER;
    control->get(control, attribute, &value);
    return value.value.integer;
  }
  static void set(PanelControl *control, int32_t attribute, int32_t number) {
    ControlValue value{};
    value.kind = VALUE_INTEGER;
    value.value.integer = number;
    control->set(control, attribute, &value);
  }
  static double getNumber(PanelControl *control) {
    ControlValue value{};
    value.kind = VALUE_NUMBER;
    control->get(control, CONTROL_ATTR_VALUE, &value);
    return value.value.number;
  }
  static std::string getText(PanelControl *control) {
    // The preset text shows through when the control writes nothing.
    char buffer[256] = "unchanged";
    ControlValue value{};
    value.kind = VALUE_TEXT;
    value.value.text = {buffer, sizeof buffer};
    control->get(control, CONTROL_ATTR_VALUE, &value);
    return buffer;
  }
  static void setText(PanelControl *control, const char *text) {
    char buffer[256];
    // Copies into a writable buffer, cutting the text at 255 characters plus the terminator. The
    // buffer lasts only for this call.
    std::snprintf(buffer, sizeof buffer, "%s", text);
    ControlValue value{};
    value.kind = VALUE_TEXT;
    value.value.text = {buffer, sizeof buffer};
    control->set(control, CONTROL_ATTR_VALUE, &value);
  }

  int32_t panelAttr(int32_t attribute) {
    // An unlikely start value tells an attribute that was not written from one that is 0.
    int32_t value = -12345;
    services->getPanelAttr(panel, attribute, &value);
    return value;
  }
  void setPanelNumber(int32_t attribute, int32_t value) {
    // Numbers are passed by address, while setPanelCallback passes the function pointer itself as
    // the value.
    services->setPanelAttr(panel, attribute, &value);
  }
  template <typename Callback>
  void setPanelCallback(int32_t attribute, Callback callback) {
    services->setPanelAttr(panel, attribute, reinterpret_cast<void *>(callback));
  }

  void open(int32_t flags = PANEL_FLAG_MOUSE | PANEL_FLAG_KEYS) {
    // The callbacks go in before openPanel, so input that arrives during opening is recorded too.
    setPanelCallback(PANEL_ATTR_KEY_DOWN, onKeyDown);
    setPanelCallback(PANEL_ATTR_KEY_UP, onKeyUp);
    setPanelCallback(PANEL_ATTR_MOUSE_BUTTON, onButton);
    setPanelCallback(PANEL_ATTR_MOUSE_MOVE, onMove);
    services->openPanel(panel, flags);
  }

  // The events of one kind, in order.
  std::vector<PanelEvent> only(const std::string &what) const {
    std::vector<PanelEvent> chosen;
    for (const PanelEvent &event : events) {
      if (event.what == what) chosen.push_back(event);
    }
    return chosen;
  }
  int controlEvents(PanelControl *control) const {
    int count = 0;
    // Counts by control and not by kind of event. Panel events carry a null control, so passing
    // null would count those.
    for (const PanelEvent &event : events) count += event.control == control;
    return count;
  }

  // A panel point inside a control's body.
  struct Point {
    int x;
    int y;
  };
};
