/*
 * Turns driver calls into input on panel records and reads their state back. Calls that act on a
 * panel go through drive, which checks the handle, activates the panel, runs the action and
 * repaints what changed; queries look the record up and leave the panel inactive. Controls are
 * found by label or number through lookUpControl. Pictures are made from the panels' own canvases,
 * repainted first where they are out of date.
 */
#include "toolkit.h"

#include <algorithm>

#include "key_codes.h"
#include "control_kinds.h"
#include "input_routing.h"
#include "panel_lifecycle.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "png_file.h"
#include "popup_menu.h"
#include "window_frame.h"

namespace tallytoolkit {

struct Toolkit::State {
  // The core keeps a reference to its toolkit, which active() follows back; this relies on a
  // Toolkit not being copied or moved.
  State(Toolkit &owner, int screenWidth, int screenHeight)
      : core(owner, screenWidth, screenHeight) {}
  ToolkitCore core;
};

namespace {

// Runs one driver action on a live panel, then paints what it changed.
template <typename Action>
bool drive(PanelId handle, Action action) {
  PanelRecord *panel = livePanel(handle);
  // A handle that is no longer live makes every driver action do nothing and return false.
  if (!panel) return false;
  BusyScope busy(panel->core);
  activatePanel(*panel);
  // Activation may have ended the panel, so alive is tested before the action runs.
  const bool done = panel->alive && action(*panel);
  // The action may have closed or destroyed the panel, for instance through closeByUser, so both
  // flags are read afresh.
  if (panel->alive && panel->isOpen) repaintIfDirty(*panel);
  return done;
}

bool isDrawn(const Control &control) {
  return control.drawState == DrawState::shown;
}

Control *lookUpControl(PanelRecord &panel, const std::string &label) {
  // "#3" gives controls[2]. A lone "#" is searched for as a label, while "#abc" reads as 0 and
  // finds nothing.
  if (label.size() > 1 && label[0] == '#') {
    const int number = std::atoi(label.c_str() + 1);
    if (number < 1 || static_cast<size_t>(number) > panel.controls.size()) return nullptr;
    return panel.controls[static_cast<size_t>(number - 1)].get();
  }
  // Of controls with the same label, a drawn one first.
  Control *found = nullptr;
  for (const auto &control : panel.controls) {
    if (control->label() != label) continue;
    // The first drawn match wins at once; otherwise the first match of any state is returned, so
    // hidden and ghosted controls can still be queried.
    if (isDrawn(*control)) return control.get();
    if (!found) found = control.get();
  }
  return found;
}

Control *lookUp(PanelId handle, const std::string &label) {
  PanelRecord *panel = livePanel(handle);
  return panel ? lookUpControl(*panel, label) : nullptr;
}

}  // namespace

Toolkit::Toolkit(int screenWidth, int screenHeight)
    : state_(std::make_unique<State>(*this, screenWidth, screenHeight)) {}

Toolkit::~Toolkit() = default;

Toolkit *Toolkit::active() {
  ToolkitCore *core = latestCore();
  return core ? &core->owner : nullptr;
}

PanelServices *Toolkit::services() {
  // Points into the toolkit's own state, so it is valid only as long as the toolkit.
  return &state_->core.services;
}

void Toolkit::setScreenSize(int width, int height) {
  state_->core.metrics.screenWidth = width;
  // Only the metrics change here; open panels are not moved.
  state_->core.metrics.screenHeight = height;
}

std::vector<PanelId> Toolkit::panels() const {
  std::vector<PanelId> handles;
  for (const auto &panel : state_->core.panels) handles.push_back(panel.get());
  return handles;
}

PanelId Toolkit::findPanel(const std::string &title) const {
  PanelId closed = nullptr;
  for (const auto &panel : state_->core.panels) {
    if (panel->title != title) continue;
    // An open panel ends the search; a closed one is remembered in case no open one has the title.
    if (panel->isOpen) return panel.get();
    if (!closed) closed = panel.get();
  }
  return closed;
}

bool Toolkit::isOpen(PanelId panel) const {
  PanelRecord *record = livePanel(panel);
  return record && record->isOpen;
}

std::string Toolkit::title(PanelId panel) const {
  PanelRecord *record = livePanel(panel);
  return record ? record->title : std::string();
}

void Toolkit::mousePress(PanelId panel, int x, int y) {
  // The comma operator discards the call's result and makes the action return true; drive's result
  // is not used here.
  drive(panel, [&](PanelRecord &record) { return pointerPress(record, x, y), true; });
}

void Toolkit::mouseMove(PanelId panel, int x, int y) {
  drive(panel, [&](PanelRecord &record) { return pointerMove(record, x, y), true; });
}

void Toolkit::mouseRelease(PanelId panel, int x, int y) {
  drive(panel, [&](PanelRecord &record) { return pointerRelease(record, x, y), true; });
}

void Toolkit::mouseWheel(PanelId panel, int x, int y, int steps) {
  drive(panel, [&](PanelRecord &record) { return pointerWheel(record, x, y, steps), true; });
}

void Toolkit::keyDown(PanelId panel, int key) {
  drive(panel, [&](PanelRecord &record) { return keyPress(record, key), true; });
}

void Toolkit::keyUp(PanelId panel, int key) {
  drive(panel, [&](PanelRecord &record) { return keyRelease(record, key), true; });
}

void Toolkit::typeText(PanelId panel, const std::string &text) {
  drive(panel, [&](PanelRecord &record) {
    // Text typed while no edit field is active is dropped.
    if (record.isOpen && record.activeEdit) record.activeEdit->insertText(text);
    return true;
  });
}

void Toolkit::closeByUser(PanelId panel) {
  drive(panel, [](PanelRecord &record) { return closePanelRecord(record), true; });
}

void Toolkit::raise(PanelId panel) {
  drive(panel, [](PanelRecord &record) {
    // paintScreen paints in ascending order, so the newest number puts the window on top.
    if (record.isOpen) record.stackingOrder = ++record.core.openSequence;
    return true;
  });
}

PanelControl *Toolkit::findControl(PanelId panel, const std::string &label) const {
  Control *control = lookUp(panel, label);
  return control ? control->handle() : nullptr;
}

bool Toolkit::click(PanelId panel, const std::string &label) {
  return drive(panel, [&](PanelRecord &record) {
    Control *control = lookUpControl(record, label);
    if (!record.isOpen || !control || !isDrawn(*control)) return false;
    const Rect area = control->hitArea();
    const Rect body = control->body();
    // The click goes to the middle of the hit area, but its position is passed relative to the
    // body, which may start elsewhere.
    clickControl(record, *control, area.x + area.width / 2 - body.x,
                 area.y + area.height / 2 - body.y);
    return true;
  });
}

bool Toolkit::clickRow(PanelId panel, const std::string &label, int row, int xInRow) {
  return drive(panel, [&](PanelRecord &record) {
    auto *list = dynamic_cast<MultiList *>(lookUpControl(record, label));
    if (!record.isOpen || !list || !isDrawn(*list) || row < 0 || row >= list->rowCount()) {
      return false;
    }
    // At least one row is assumed, so that the scroll arithmetic below holds for a very small
    // list.
    const int shown = std::max(1, list->visibleRows());
    // scroll takes a distance, not a target row. Rows above the view are brought to its top.
    if (row < list->firstRow()) list->scroll(row - list->firstRow());
    // With 5 rows from 0, row 7 scrolls by 7 - 5 + 1 = 3, so that rows 3 to 7 show. The first row
    // is read again here because the line above may have changed it.
    if (row >= list->firstRow() + shown) list->scroll(row - shown + 1 - list->firstRow());
    // The vertical middle of the row, counted from the body's top past the frame and the title
    // line.
    const int localY =
        2 + listTitleHeight + (row - list->firstRow()) * listRowHeight + listRowHeight / 2;
    const int localX = xInRow >= 0 ? xInRow : list->body().width / 2;
    clickControl(record, *list, localX, localY);
    return true;
  });
}

bool Toolkit::typeInto(PanelId panel, const std::string &label, const std::string &text) {
  return drive(panel, [&](PanelRecord &record) {
    Control *control = lookUpControl(record, label);
    EditField *field = control ? control->editField() : nullptr;
    // The field has to be active before its text is replaced; one that refuses activation is left
    // untouched.
    if (!record.isOpen || !field || !field->activate()) return false;
    field->replaceText(text);
    // Finishes the entry through the same key handling as a typed Return.
    field->key(KEY_RETURN);
    return true;
  });
}

bool Toolkit::choose(PanelId panel, const std::string &label, int item) {
  return drive(panel, [&](PanelRecord &record) {
    Control *control = lookUpControl(record, label);
    if (!record.isOpen || !control || !isDrawn(*control) || control->itemCount() == 0) {
      return false;
    }
    // A menu open on this panel is closed first, whichever popup owns it, and even if the item is
    // then refused.
    if (record.menu.owner) closeMenu(record);
    if (!control->chooseItem(item)) return false;
    control->fireEvent();
    return true;
  });
}

bool Toolkit::scroll(PanelId panel, const std::string &label, int rows) {
  return drive(panel, [&](PanelRecord &record) {
    Control *control = lookUpControl(record, label);
    // When the control reports that it did not scroll, nothing is marked for repainting.
    if (!record.isOpen || !control || !isDrawn(*control) || !control->scroll(rows)) return false;
    markDirty(record);
    return true;
  });
}

std::optional<double> Toolkit::numberValue(PanelId panel, const std::string &label) const {
  Control *control = lookUp(panel, label);
  // Empty both when the control is not found and when it has no number.
  return control ? control->number() : std::nullopt;
}

std::optional<std::string> Toolkit::textValue(PanelId panel, const std::string &label) const {
  Control *control = lookUp(panel, label);
  return control ? control->text() : std::nullopt;
}

std::optional<std::string> Toolkit::drawState(PanelId panel, const std::string &label) const {
  Control *control = lookUp(panel, label);
  if (!control) return std::nullopt;
  switch (control->drawState) {
    case DrawState::ghosted:
      return "ghosted";
    case DrawState::hidden:
      return "hidden";
    // Whatever is neither ghosted nor hidden is reported as shown.
    default:
      return "shown";
  }
}

std::optional<int> Toolkit::firstVisibleRow(PanelId panel, const std::string &label) const {
  // The cast gives null for a missing control as well as for one that is not a list.
  auto *list = dynamic_cast<MultiList *>(lookUp(panel, label));
  if (!list) return std::nullopt;
  return list->firstRow();
}

std::string Toolkit::activeField(PanelId panel) const {
  PanelRecord *record = livePanel(panel);
  return record && record->activeEdit ? record->activeEdit->label() : std::string();
}

PanelId Toolkit::panelWithMenu() const {
  for (const auto &panel : state_->core.panels) {
    if (panel->isOpen && panel->menu.owner) return panel.get();
  }
  return nullptr;
}

std::optional<Rect> Toolkit::menuArea(PanelId panel) const {
  PanelRecord *record = livePanel(panel);
  if (!record || !record->menu.owner) return std::nullopt;
  // The namespace is spelled out because the member of the same name hides the free function.
  return tallytoolkit::menuArea(*record);
}

std::optional<Rect> Toolkit::menuItemLine(PanelId panel, int item) const {
  PanelRecord *record = livePanel(panel);
  if (!record) return std::nullopt;
  const Rect line = tallytoolkit::menuItemLine(*record, item);
  // An empty line stands for no open menu, an item scrolled out of sight or an index out of range.
  if (line.empty()) return std::nullopt;
  return line;
}

Canvas Toolkit::panelPicture(PanelId panel) const {
  PanelRecord *record = livePanel(panel);
  if (!record) return {};
  BusyScope busy(record->core);
  // drive repaints open panels only, so a closed one is painted afresh for each picture.
  if (record->dirty || !record->isOpen) paintPanel(*record, DRAW_RENDER);
  return record->canvas;
}

Canvas Toolkit::screenPicture() const {
  const ToolkitCore &core = state_->core;
  Canvas screen;
  resetCanvas(screen, core.metrics.screenWidth, core.metrics.screenHeight, look::desktop);
  Painter painter(screen);
  paintScreen(painter);
  return screen;
}

void Toolkit::paintScreen(Painter &painter) const {
  ToolkitCore &core = state_->core;
  BusyScope busy(core);
  // Gathered before any painting, since a repaint runs the module's draw callback, which could
  // change the list of panels during the loop.
  std::vector<PanelRecord *> open;
  for (const auto &panel : core.panels) {
    if (panel->isOpen) open.push_back(panel.get());
  }
  std::sort(open.begin(), open.end(), [](const PanelRecord *a, const PanelRecord *b) {
    return a->stackingOrder < b->stackingOrder;
  });
  // Keeps windows that hang over the screen's edge from painting beyond it on a larger canvas.
  const ClipScope screen(painter, {0, 0, core.metrics.screenWidth, core.metrics.screenHeight});
  painter.fill({0, 0, core.metrics.screenWidth, core.metrics.screenHeight}, look::desktop);
  for (PanelRecord *panel : open) {
    repaintIfDirty(*panel);
    // Tested after the repaint, because the callback may have closed this panel or another one
    // still waiting in the list.
    if (panel->alive && panel->isOpen) paintWindow(painter, *panel);
  }
}

bool Toolkit::writePng(const Canvas &canvas, const std::string &path, std::string &error) const {
  return writePngFile(canvas, path, error);
}

}  // namespace tallytoolkit
