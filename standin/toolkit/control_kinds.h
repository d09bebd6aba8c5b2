// The control kinds of the interface's table, one class each; each is
// implemented in its own file.
#pragma once

#include <string>
#include <vector>

#include "control.h"
#include "edit_field.h"

namespace tallytoolkit {

// "BoolButtonControl": a button that stays in when on; the label is its face.
class ToggleButton : public Control {
 public:
  ToggleButton(PanelRecord &panel, std::string label);
  void paint(Painter &painter) override;
  bool click(int localX, int localY) override;

 protected:
  bool labelInGutter() const override { return false; }
};

// "BoolControl": a check box with its label at its left.
class CheckBox : public Control {
 public:
  CheckBox(PanelRecord &panel, std::string label);
  Rect hitArea() const override;
  void paint(Painter &painter) override;
  bool click(int localX, int localY) override;
};

// "ButtonControl": a push button of the given width (0: as wide as its label).
class PushButton : public Control {
 public:
  PushButton(PanelRecord &panel, std::string label, int bodyWidth);
  void paint(Painter &painter) override;
  std::optional<double> number() const override { return std::nullopt; }

 protected:
  bool labelInGutter() const override { return false; }
};

// "PopupControl": the chosen one of fixed items; a click opens the item menu.
class ChoicePopup : public Control {
 public:
  ChoicePopup(PanelRecord &panel, std::string label, std::vector<std::string> items, int bodyWidth);
  void paint(Painter &painter) override;
  int itemCount() const override { return static_cast<int>(items_.size()); }
  std::string itemText(int item) const override;
  bool opensMenu() const override { return true; }

 private:
  std::vector<std::string> items_;
};

// "CustomPopupControl": a popup whose items come from the module's functions.
class ItemPopup : public Control {
 public:
  ItemPopup(PanelRecord &panel, std::string label, int bodyWidth, ItemCountFunc count,
            ItemNameFunc name);
  void paint(Painter &painter) override;
  int itemCount() const override;
  std::string itemText(int item) const override;
  bool opensMenu() const override { return true; }

 private:
  ItemCountFunc count_;
  ItemNameFunc name_;
};

// "TabChoiceControl": a row of tabs, one of them chosen.
class TabRow : public Control {
 public:
  TabRow(PanelRecord &panel, std::string label, std::vector<std::string> items);
  void paint(Painter &painter) override;
  bool click(int localX, int localY) override;
  int itemCount() const override { return static_cast<int>(items_.size()); }
  std::string itemText(int item) const override;

 private:
  int tabWidth(int item) const;

  std::vector<std::string> items_;
};

// "EditControl": a one-line text field as wide as the given characters.
class TextField : public EditField {
 public:
  TextField(PanelRecord &panel, std::string label, int widthInCharacters);
  void getValue(ControlValue &value) const override;
  void setValue(const ControlValue &value) override;
  std::optional<double> number() const override { return std::nullopt; }
  std::optional<std::string> text() const override { return text_; }

 protected:
  std::string shownText() const override { return text_; }
  bool acceptText(const std::string &edited) override;

 private:
  std::string text_;
};

// "FloatControl": a field holding a number, shown with "%g".
class NumberField : public EditField {
 public:
  NumberField(PanelRecord &panel, std::string label);
  void getValue(ControlValue &value) const override;
  void setValue(const ControlValue &value) override;
  std::optional<double> number() const override { return number_; }
  std::optional<std::string> text() const override { return shownText(); }

 protected:
  std::string shownText() const override;
  bool acceptText(const std::string &edited) override;

 private:
  double number_ = 0.0;
};

// "MultiListBoxControl": a list of rows in columns under a title row; rows,
// cells and column widths come from the module's functions, and only the
// rows in sight are asked for.  The value is the selected row, -1 for none.
class MultiList : public Control {
 public:
  MultiList(PanelRecord &panel, std::string label, const ControlDescriptor &descriptor);
  void paint(Painter &painter) override;
  void setValue(const ControlValue &value) override;
  bool click(int localX, int localY) override;
  bool press(int localX, int localY) override;
  void dragTo(int localX, int localY) override;
  bool scroll(int rows) override;
  std::optional<std::string> text() const override { return std::nullopt; }

  int visibleRows() const;
  int firstRow() const { return firstRow_; }
  int rowAt(int localY) const;  // -1 for the title row and beyond the rows in sight
  int rowCount() const;

 protected:
  int labelTop() const override;

 private:
  struct ScrollBar {
    Rect trough;
    Rect thumb;
  };
  ScrollBar scrollBar(int rows) const;
  void clampFirstRow(int rows);
  void revealSelection(int rows);
  void paintTitles(Painter &painter, const Rect &inner, const std::vector<int> &columns) const;
  void paintRow(Painter &painter, const Rect &inner, const std::vector<int> &columns,
                int slot) const;
  std::vector<int> columnWidths() const;
  std::string cell(int row, int column) const;

  int listWidth_;
  ItemCountFunc rowCount_;
  CellTextFunc cellText_;
  ColumnWidthFunc columnWidth_;
  int firstRow_ = 0;
  bool revealPending_ = false;
  int dragOffset_ = -1;  // pointer within the thumb while dragging it
};

constexpr int listTitleHeight = 18;
constexpr int listRowHeight = 15;
constexpr int scrollBarWidth = 13;

}  // namespace tallytoolkit
