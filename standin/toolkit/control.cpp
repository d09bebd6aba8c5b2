/*
 * Joins the record a module holds to the control object behind it. The record's three operations
 * find the object through toolkitData and pass on to drawRequest, getAttribute and setAttribute.
 * Attribute changes mark the panel dirty, while a draw request redraws at once. Geometry runs both
 * ways between the box the module sees and the body the kinds paint in, with the label's gutter
 * between them.
 */
#include "control.h"

#include "c_boundary.h"
#include "control_look.h"
#include "control_value.h"
#include "edit_field.h"
#include "font.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "rich_text.h"

namespace tallytoolkit {

namespace {

void drawOperation(PanelControl *control, int32_t mode) {
  if (!control) return;
  Control *self = Control::from(control);
  BusyScope busy(self->panel().core);
  self->drawRequest(mode);
}

void getOperation(PanelControl *control, int32_t attribute, ControlValue *value) {
  if (control) Control::from(control)->getAttribute(attribute, value);
}

void setOperation(PanelControl *control, int32_t attribute, const ControlValue *value) {
  if (control) Control::from(control)->setAttribute(attribute, value);
}

}  // namespace

Control::Control(PanelRecord &panel, std::string label) : panel_(&panel), label_(std::move(label)) {
  // Behind the wall of c_boundary.h, as every table a module is handed.
  record_.draw = tallyhost::guarded<&drawOperation>;
  record_.get = tallyhost::guarded<&getOperation>;
  record_.set = tallyhost::guarded<&setOperation>;
  // Stored as a Control pointer, the very type from() casts back to; a void pointer made from
  // another base or derived type would not be valid there.
  record_.toolkitData = this;
}

Control *Control::from(PanelControl *control) {
  return static_cast<Control *>(control->toolkitData);
}

int Control::gutter() const {
  if (!labelInGutter() || label_.empty()) return 0;
  return measureRichText(label_) + labelGap;
}

// A box at (10, 20) of 100 by 20 with a label 30 pixels wide has a gutter of 36 and so a body at
// (46, 22) of 57 by 15. The minimum of 1 keeps the body from vanishing in a box too small for its
// margins.
Rect Control::body() const {
  return {x + gutter(), y + bodyTop, std::max(1, width - gutter() - rightMargin),
          std::max(1, height - bodyTop - bottomMargin)};
}

// The inverse of body(). Kinds call it from their own constructors, where their override of
// labelInGutter already counts; in Control's constructor the base version would answer.
void Control::setBodySize(int bodyWidth, int bodyHeightInPixels) {
  width = gutter() + bodyWidth + rightMargin;
  height = bodyTop + bodyHeightInPixels + bottomMargin;
}

Colour Control::textColour() const {
  return ghosted() ? look::ghostText : look::text;
}

// Caps the height at one line's body, so that beside a tall body the label stays at the top
// instead of being centred.
int Control::labelTop() const {
  const Rect area = body();
  return textTop({area.x, area.y, area.width, std::min(area.height, bodyHeight)});
}

void Control::paintLabel(Painter &painter) const {
  if (!labelInGutter() || label_.empty()) return;
  const int top = labelTop();
  if (ghosted()) drawRichText(painter, label_, x + 1, top + 1, look::ghostEmboss);
  drawRichText(painter, label_, x, top, textColour());
}

// No items means no text at all, whereas a value outside an existing list gives an empty text.
std::optional<std::string> Control::text() const {
  const int count = itemCount();
  if (count == 0) return std::nullopt;
  return value_ >= 0 && value_ < count ? itemText(value_) : std::string();
}

// Integers are converted to the kind the record asks for; the callback and the user data are
// stored directly, whatever the kind. An unknown attribute leaves the record untouched.
void Control::getAttribute(int32_t attribute, ControlValue *value) {
  if (!value) return;
  switch (attribute) {
    case CONTROL_ATTR_X:
      return writeInteger(*value, x);
    case CONTROL_ATTR_Y:
      return writeInteger(*value, y);
    case CONTROL_ATTR_WIDTH:
      return writeInteger(*value, width);
    case CONTROL_ATTR_HEIGHT:
      return writeInteger(*value, height);
    case CONTROL_ATTR_VALUE:
      return getValue(*value);
    case CONTROL_ATTR_MOUSE_X:
      return writeInteger(*value, mouseX);
    case CONTROL_ATTR_MOUSE_Y:
      return writeInteger(*value, mouseY);
    case CONTROL_ATTR_EVENT:
      value->value.callback = event;
      return;
    case CONTROL_ATTR_USER_DATA:
      value->value.pointer = userData;
      return;
    case CONTROL_ATTR_ACTIVATE: {
      EditField *field = editField();
      return writeInteger(*value, field && field->isActive() ? 1 : 0);
    }
    default:
      return;
  }
}

void Control::setAttribute(int32_t attribute, const ControlValue *value) {
  if (!value) return;
  switch (attribute) {
    case CONTROL_ATTR_X:
      x = readInteger(*value);
      break;
    case CONTROL_ATTR_Y:
      y = readInteger(*value);
      break;
    case CONTROL_ATTR_WIDTH:
      // A negative size becomes 0 here, and body() still yields at least 1.
      width = std::max(0, readInteger(*value));
      break;
    case CONTROL_ATTR_HEIGHT:
      height = std::max(0, readInteger(*value));
      break;
    case CONTROL_ATTR_VALUE:
      setValue(*value);
      break;
    case CONTROL_ATTR_EVENT:
      event = value->value.callback;
      break;
    case CONTROL_ATTR_USER_DATA:
      userData = value->value.pointer;
      break;
    case CONTROL_ATTR_ACTIVATE:
      if (EditField *field = editField()) field->activate();
      break;
    default:
      // Returns past markDirty, as nothing has changed.
      return;
  }
  markDirty(panel());
}

void Control::drawRequest(int32_t mode) {
  switch (mode) {
    case DRAW_ERASE:
      drawState = DrawState::hidden;
      break;
    case DRAW_RENDER:
      drawState = DrawState::shown;
      break;
    case DRAW_GHOST:
      drawState = DrawState::ghosted;
      break;
    // An unknown mode keeps the draw state but still redraws below.
    default:
      break;
  }
  PanelRecord &owner = panel();
  if (drawState != DrawState::shown) {
    // A control that is ghosted or hidden gives up the active edit and its open menu. The second
    // test is needed because editField() is null for kinds without a field, which would equal a
    // null activeEdit.
    if (owner.activeEdit == editField() && owner.activeEdit) leaveActiveField(owner, false);
    if (owner.menu.owner == this) owner.menu = {};
  }
  redraw(owner, DRAW_REFRESH);
}

void Control::fireEvent() {
  if (event) event(handle(), userData);
}

void Control::getValue(ControlValue &value) const {
  writeInteger(value, value_);
}

void Control::setValue(const ControlValue &value) {
  value_ = readInteger(value);
}

bool Control::click(int, int) {
  return true;
}

// Checks the range before storing, unlike setValue, which takes any integer; hence the range
// checks where the value is read as an index.
bool Control::chooseItem(int item) {
  if (item < 0 || item >= itemCount()) return false;
  value_ = item;
  return true;
}

}  // namespace tallytoolkit
