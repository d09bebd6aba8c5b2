/*
 * Serves the rows, cells and column widths of the key list from the record's flat, null-terminated
 * keyPairs, where row n owns entries 2n and 2n + 1. keyRowCount stores its result in keyRows, and
 * keyCellText checks rows against that stored number, so a count has to come before the cells.
 */
#include <cstring>

#include "about/about_panel.h"
#include "support/control_access.h"

namespace tallymarker {

// No rows until the modal loop has started, so that the toolkit's early
// questions find an empty list.
int32_t keyRowCount(void *data) {
  AboutPanel *record = static_cast<AboutPanel *>(data);
  if (!record || !record->ready) return 0;
  int32_t entries = 0;
  if (record->keyPairs)
    while (record->keyPairs[entries]) ++entries;
  // Five entries make two rows; an unpaired last entry is dropped.
  record->keyRows = entries / 2;
  return record->keyRows;
}

const char *keyCellText(void *data, int32_t row, int32_t column) {
  const AboutPanel *record = static_cast<const AboutPanel *>(data);
  if (!record) return "";
  if (column < 0 || column > 1) return "";
  // Row -1 asks for the column headings.
  if (row == -1) return column == 0 ? "Key(s)" : "Command";
  if (row < 0 || row >= record->keyRows) return "";
  return record->keyPairs[row * 2 + column];
}

int32_t keyColumnWidth(void *data, int32_t column) {
  const AboutPanel *record = static_cast<const AboutPanel *>(data);
  if (column == 0) return 100;
  if (column == 1 && record)
    return getControlAttrInt(record->keyListControl, CONTROL_ATTR_WIDTH) - 140;
  return 0;
}

}  // namespace tallymarker
