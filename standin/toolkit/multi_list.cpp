/*
 * Shows a table under a title row, with a scroll bar when the rows do not all fit. Row count, cell
 * texts and column widths are asked from callbacks whenever they are needed, so the count can
 * change between calls; the control itself keeps the selected row and the first row shown. press
 * handles the scroll bar and dragTo moves its thumb, while click selects a row. A newly set value
 * is scrolled into view by the next paint, which also fits the first row to the present count.
 */
#include <limits>

#include "control_kinds.h"
#include "control_look.h"
#include "control_value.h"
#include "elide_text.h"
#include "panel_layout.h"
#include "rich_text.h"

namespace tallytoolkit {

namespace {

constexpr int frame = 2;
constexpr int cellInset = 1;
// Ends the column loop even if the width callback never returns zero.
constexpr int maximumColumns = 64;
constexpr int minimumThumb = 10;

// The last column reaches to the list's right edge.
int cellWidth(const std::vector<int> &columns, size_t column, int left, const Rect &inner) {
  // With columns of 50 and 60 in an inner width of 150, the last one gets max(60, 150 - 50) = 100.
  // One that is already wider keeps its width and is clipped.
  if (column + 1 == columns.size()) return std::max(columns[column], inner.right() - left);
  return columns[column];
}

}  // namespace

MultiList::MultiList(PanelRecord &panel, std::string label, const ControlDescriptor &descriptor)
    : Control(panel, std::move(label)),
      listWidth_(descriptor.words.multiList.width),
      rowCount_(descriptor.words.multiList.rowCount),
      cellText_(descriptor.words.multiList.cellText),
      columnWidth_(descriptor.words.multiList.columnWidth),
      firstRow_(std::max(0, descriptor.words.multiList.firstRow)) {
  // Row 0 is a real row, so -1 stands for no selection.
  value_ = -1;
  const int rows =
      std::clamp(descriptor.words.multiList.visibleRows, 0, maximumPanelSide / listRowHeight);
  setBodySize(std::max(40, listWidth_), 2 * frame + listTitleHeight + rows * listRowHeight);
}

int MultiList::visibleRows() const {
  return std::max(0, (body().height - 2 * frame - listTitleHeight) / listRowHeight);
}

int MultiList::labelTop() const {
  const Rect inner = body().inset(frame);
  return textTop({inner.x, inner.y, inner.width, listTitleHeight});
}

int MultiList::rowCount() const {
  return rowCount_ ? std::max(0, rowCount_(userData)) : 0;
}

int MultiList::rowAt(int localY) const {
  const int offset = localY - frame - listTitleHeight;
  // Tested before the division, which rounds towards zero and would turn a point just above the
  // rows into slot 0. The row returned may lie past the last one; click checks that.
  if (offset < 0) return -1;
  const int slot = offset / listRowHeight;
  return slot < visibleRows() ? firstRow_ + slot : -1;
}

std::vector<int> MultiList::columnWidths() const {
  std::vector<int> widths;
  if (!columnWidth_) return {body().width};
  for (int column = 0; column < maximumColumns; ++column) {
    const int columnWidth = columnWidth_(userData, column);
    if (columnWidth <= 0) break;
    widths.push_back(columnWidth);
  }
  return widths;
}

std::string MultiList::cell(int row, int column) const {
  if (!cellText_) return {};
  const char *text = cellText_(userData, row, column);
  return text ? text : "";
}

MultiList::ScrollBar MultiList::scrollBar(int rows) const {
  const Rect inner = body().inset(frame);
  const int shown = visibleRows();
  // An empty trough tells the callers that there is no bar. Past this line rows - shown is at
  // least 1, so the division below is sound.
  if (rows <= shown || shown <= 0) return {};
  const Rect trough{inner.right() - scrollBarWidth, inner.y + listTitleHeight, scrollBarWidth,
                    inner.height - listTitleHeight};
  // A trough of 100 showing 5 of 50 rows gives a thumb of 10; with 200 rows it would be 2 and is
  // raised to the minimum.
  const int thumbHeight = std::max(minimumThumb, trough.height * shown / rows);
  const int travel = trough.height - thumbHeight;
  // With travel 90, first row 9 and 50 - 5 = 45 hidden rows, the thumb sits 90 * 9 / 45 = 18
  // pixels down. The product is taken in 64 bits so that long lists cannot overflow it.
  const int thumbTop = trough.y + static_cast<int>(int64_t{travel} * firstRow_ / (rows - shown));
  return {trough, {trough.x, thumbTop, trough.width, thumbHeight}};
}

void MultiList::clampFirstRow(int rows) {
  firstRow_ = std::clamp(firstRow_, 0, std::max(0, rows - visibleRows()));
}

void MultiList::revealSelection(int rows) {
  if (value_ < 0 || value_ >= rows) return;
  if (value_ < firstRow_) firstRow_ = value_;
  const int shown = std::max(1, visibleRows());
  // Scrolls no further than needed: with 5 rows shown from row 0, selecting row 7 makes row 3 the
  // first and puts row 7 at the bottom.
  if (value_ - firstRow_ >= shown) firstRow_ = value_ - shown + 1;
}

void MultiList::setValue(const ControlValue &value) {
  value_ = readInteger(value);
  // Revealing waits for paint, which has the row count at hand; the value is not checked against
  // the count here.
  revealPending_ = true;
}

bool MultiList::scroll(int rows) {
  // Saturating, so that any number of rows scrolls to an end.
  const int64_t wanted = int64_t{firstRow_} + rows;
  firstRow_ = static_cast<int>(std::clamp<int64_t>(wanted, 0, std::numeric_limits<int>::max()));
  clampFirstRow(rowCount());
  // Otherwise the next paint would jump back to the selection and undo the scrolling.
  revealPending_ = false;
  return true;
}

bool MultiList::press(int localX, int localY) {
  dragOffset_ = -1;
  const Rect area = body();
  const ScrollBar bar = scrollBar(rowCount());
  const int px = area.x + localX;
  const int py = area.y + localY;
  if (bar.trough.empty() || !bar.trough.contains(px, py)) return false;
  if (bar.thumb.contains(px, py)) {
    // Keeps the distance from the thumb's top to the pointer, so the thumb does not jump when it
    // is grabbed.
    dragOffset_ = py - bar.thumb.y;
  } else {
    // Beside the thumb the list moves by one page. dragOffset_ stays -1, so dragTo ignores the
    // moves that follow.
    scroll(py < bar.thumb.y ? -visibleRows() : visibleRows());
  }
  return true;
}

void MultiList::dragTo(int, int localY) {
  if (dragOffset_ < 0) return;
  const int rows = rowCount();
  const ScrollBar bar = scrollBar(rows);
  const int travel = bar.trough.height - bar.thumb.height;
  if (travel <= 0) return;
  const int thumbTop = body().y + localY - dragOffset_ - bar.trough.y;
  const int hidden = rows - visibleRows();
  // The reverse of the thumb placement in scrollBar, rounded to nearest by adding travel / 2:
  // travel 90, 45 hidden rows and thumbTop 19 give (855 + 45) / 90 = row 10.
  firstRow_ =
      static_cast<int>((std::clamp(thumbTop, 0, travel) * int64_t{hidden} + travel / 2) / travel);
  clampFirstRow(rows);
  revealPending_ = false;
}

bool MultiList::click(int localX, int localY) {
  const int rows = rowCount();
  const ScrollBar bar = scrollBar(rows);
  const Rect area = body();
  if (!bar.trough.empty() && bar.trough.contains(area.x + localX, area.y + localY)) return false;
  const int row = rowAt(localY);
  // The title row and the space below the last row keep the selection and fire no event.
  if (row < 0 || row >= rows) return false;
  value_ = row;
  return true;
}

void MultiList::paintTitles(Painter &painter, const Rect &inner,
                            const std::vector<int> &columns) const {
  const Rect titles{inner.x, inner.y, inner.width, listTitleHeight};
  raisedFrame(painter, titles, look::header);
  int left = inner.x;
  for (size_t column = 0; column < columns.size(); ++column) {
    const int columnWidth = cellWidth(columns, column, left, inner);
    raisedFrame(painter, {left, titles.y, columnWidth, titles.height}, look::header);
    ClipScope clip(painter, {left + 1, titles.y, columnWidth - 2, titles.height});
    // Row -1 asks the cell callback for the column's title.
    drawControlText(painter, cell(-1, static_cast<int>(column)), left + cellInset, textTop(titles),
                    look::text, ghosted());
    left += columnWidth;
  }
}

void MultiList::paintRow(Painter &painter, const Rect &inner, const std::vector<int> &columns,
                         int slot) const {
  const int row = firstRow_ + slot;
  const Rect line{inner.x, inner.y + listTitleHeight + slot * listRowHeight, inner.width,
                  listRowHeight};
  const bool selected = row == value_;
  if (selected) painter.fill(line, ghosted() ? look::ghostSelection : look::selection);
  // A ghosted selection shows light grey on grey, without the emboss.
  const Colour colour =
      selected ? (ghosted() ? look::ghostEmboss : look::selectionText) : look::text;
  int left = inner.x;
  for (size_t column = 0; column < columns.size(); ++column) {
    const int columnWidth = cellWidth(columns, column, left, inner);
    // One pixel less than the column, so that neighbouring texts never touch.
    ClipScope clip(painter, {left, line.y, columnWidth - 1, line.height});
    const std::string text =
        elideToWidth(cell(row, static_cast<int>(column)), columnWidth - 2 * cellInset);
    drawControlText(painter, text, left + cellInset, line.y, colour, ghosted() && !selected);
    left += columnWidth;
  }
}

void MultiList::paint(Painter &painter) {
  paintLabel(painter);
  const int rows = rowCount();
  if (revealPending_) revealSelection(rows);
  revealPending_ = false;
  // Comes after the reveal and before the bar is computed, because thumb and rows both depend on
  // firstRow_. It also brings the list back when rows have gone since the last paint.
  clampFirstRow(rows);
  const Rect area = body();
  sunkenFrame(painter, area, ghosted() ? look::ghostField : look::field);
  const Rect inner = area.inset(frame);
  const std::vector<int> columns = columnWidths();
  const ScrollBar bar = scrollBar(rows);
  // Without the bar's strip, so the last column stretches to the trough and not beneath it.
  const Rect content{inner.x, inner.y, inner.width - (bar.trough.empty() ? 0 : scrollBarWidth),
                     inner.height};
  {
    ClipScope clip(painter, content);
    paintTitles(painter, content, columns);
    const int shown = std::min(visibleRows(), rows - firstRow_);
    for (int slot = 0; slot < shown; ++slot) paintRow(painter, content, columns, slot);
  }
  if (bar.trough.empty()) return;
  ClipScope barClip(painter, bar.trough);
  painter.fill(bar.trough, look::trough);
  raisedFrame(painter, bar.thumb, ghosted() ? look::ghostField : look::buttonFace);
}

}  // namespace tallytoolkit
