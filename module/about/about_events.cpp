#include "about/about_panel.h"
#include "key_codes.h"
#include "support/control_access.h"

namespace tallymarker {

void aboutKeyDown(PanelId, void *data, int32_t key) {
  const AboutPanel &record = *static_cast<const AboutPanel *>(data);
  if ((key & 0xFFFF) == KEY_RETURN) record.services->closePanel(record.panel);
}

// Keys shows the list beside the logo; About hides it and the redraw brings
// back the text.
void aboutTabEvent(PanelControl *, void *data) {
  AboutPanel &record = *static_cast<AboutPanel *>(data);
  record.currentTab = getControlInt(record.tabControl);
  if (record.currentTab != 0) {
    drawIfPresent(record.keyListControl, DRAW_RENDER);
    drawIfPresent(record.keyListControl, DRAW_REFRESH);
    drawIfPresent(record.keyListControl, DRAW_REFRESH);
  } else {
    drawIfPresent(record.keyListControl, DRAW_GHOST);
    drawIfPresent(record.keyListControl, DRAW_ERASE);
  }
  record.services->drawPanel(record.panel, DRAW_REFRESH);
}

}  // namespace tallymarker
