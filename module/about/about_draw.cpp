/*
 * Paints the About panel: the logo, then, on tab 0 only, the entries from textTop downwards. The
 * position y and the current colour carry over from entry to entry, so a colour entry takes no
 * height and applies to the text after it. The height added for each entry must match
 * measureLines, which the panel's size was worked out from.
 */
#include "about/about_markup.h"
#include "about/about_panel.h"
#include "about/logo_size.h"

namespace tallymarker {

void aboutDraw(PanelId, void *data, int32_t) {
  const AboutPanel &record = *static_cast<const AboutPanel *>(data);
  const DrawTable table = copyDrawTable(record.services->drawFuncs);
  const int32_t lineHeight = table.screenMetrics()->lineHeight;
  if (record.logo) drawImage(*record.logo, record.panel, table, 3, 3);
  if (record.currentTab != 0) return;

  int32_t panelWidth = 0;
  record.services->getPanelAttr(record.panel, PANEL_ATTR_WIDTH, &panelWidth);
  const int32_t left = logoWidthOf(record) + 10;
  const int32_t areaWidth = panelWidth - logoWidthOf(record) - 20;
  int32_t colour = PALETTE_BLACK;
  int32_t y = record.textTop;
  for (const char *const *entry = record.lines; *entry; ++entry) {
    switch (classifyAboutEntry(*entry)) {
      case AboutEntry::divider:
        drawDivider(record.panel, table, left + 10, y + 8, areaWidth - 20, 1);
        y += lineHeight + 5;
        break;
      case AboutEntry::emptyLine:
        y += lineHeight;
        break;
      case AboutEntry::yellow:
        colour = PALETTE_YELLOW;
        break;
      case AboutEntry::black:
        colour = PALETTE_BLACK;
        break;
      case AboutEntry::text: {
        const int32_t width = table.measureText(record.panel, *entry);
        // Centred in the area: 300 wide with text 101 wide starts at left + 150 - 50.
        table.writeText(record.panel, *entry, colour, left + (areaWidth / 2 - width / 2), y);
        y += lineHeight;
        break;
      }
    }
  }
}

}  // namespace tallymarker
