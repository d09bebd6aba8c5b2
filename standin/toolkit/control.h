// What every control has: its record for the module, geometry, label, user
// data, event callback, draw state, the last click's position, and the
// attribute access the module reaches through its get and set operations.
//
// Geometry: the box (x, y, width, height) is what the module reads and sets.
// The label stands at the box's left in a gutter as wide as its text plus 6;
// the body follows, 2 pixels below the box's top, and leaves 7 pixels at the
// right and 3 at the bottom of the box free, so that boxes may overlap their
// neighbours' margins without covering them.
#pragma once

#include <optional>
#include <string>

#include "panel_controls.h"
#include "panel_drawing.h"
#include "geometry.h"
#include "painter.h"

struct PanelRecord;

namespace tallytoolkit {

class EditField;

enum class DrawState { shown, ghosted, hidden };

constexpr int controlHeight = 20;
constexpr int bodyTop = 2;
constexpr int bodyHeight = 15;
constexpr int rightMargin = 7;
constexpr int bottomMargin = 3;
constexpr int labelGap = 6;

class Control {
 public:
  Control(PanelRecord &panel, std::string label);
  virtual ~Control() = default;
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;

  PanelControl *handle() { return &record_; }
  static Control *from(PanelControl *control);
  PanelRecord &panel() const { return *panel_; }
  const std::string &label() const { return label_; }

  int x = 0;
  int y = 0;
  int width = 0;
  int height = controlHeight;
  void *userData = nullptr;
  ControlEventCallback event = nullptr;
  DrawState drawState = DrawState::shown;
  int mouseX = 0;
  int mouseY = 0;

  Rect box() const { return {x, y, width, height}; }
  Rect body() const;
  int gutter() const;
  // Where a click reaches the control: its body, for some kinds with the label.
  virtual Rect hitArea() const { return body(); }
  bool ghosted() const { return drawState == DrawState::ghosted; }

  void getAttribute(int32_t attribute, ControlValue *value);
  void setAttribute(int32_t attribute, const ControlValue *value);
  void drawRequest(int32_t mode);
  void fireEvent();

  // What each kind does.
  virtual void paint(Painter &painter) = 0;
  virtual void getValue(ControlValue &value) const;
  virtual void setValue(const ControlValue &value);
  // A click at body coordinates; true when the event callback follows.
  virtual bool click(int localX, int localY);
  // A press at body coordinates; true when the control follows the drag.
  virtual bool press(int, int) { return false; }
  virtual void dragTo(int, int) {}
  virtual bool scroll(int) { return false; }
  virtual EditField *editField() { return nullptr; }
  // Item lists of popups and tab rows.
  virtual int itemCount() const { return 0; }
  virtual std::string itemText(int) const { return {}; }
  virtual bool opensMenu() const { return false; }
  // Sets the value to the item; false for an item outside the list.
  bool chooseItem(int item);
  virtual std::optional<double> number() const { return value_; }
  virtual std::optional<std::string> text() const;

 protected:
  // Kinds whose label is their face (buttons) have no gutter.
  virtual bool labelInGutter() const { return true; }
  void setBodySize(int bodyWidth, int bodyHeightInPixels);
  void paintLabel(Painter &painter) const;
  // The top of the label's line: level with the body's first line of text.
  virtual int labelTop() const;
  Colour textColour() const;

  int value_ = 0;

 private:
  PanelControl record_{};
  PanelRecord *panel_;
  std::string label_;
};

}  // namespace tallytoolkit
