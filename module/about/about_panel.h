// A generic modal About window: a logo beside centred marked-up text lines,
// and, given a key table, a Keys tab listing keys and actions.
#pragma once

#include <cstdint>

#include "about/raster_image.h"
#include "panel_services.h"

namespace tallymarker {

struct AboutPanel {
  PanelServices *services;
  PanelId panel;
  PanelId parent;
  PanelControl *tabControl;
  PanelControl *keyListControl;
  int32_t textTop;
  const char *const *lines;
  const char *const *keyPairs;
  int32_t currentTab;
  int32_t keyRows;
  RasterImage *logo;
  uint8_t ready;
};

// Builds the panel in the record; with runNow it also runs it and returns
// once the user has closed it.  A null keyPairs leaves out the Keys tab.
void createAboutPanel(AboutPanel &record, PanelServices *services, const char *title,
                      const char *const *lines, PanelId parent, bool runNow,
                      const char *const *keyPairs);
void runAboutPanel(AboutPanel &record);
void destroyAboutPanel(AboutPanel &record);

// The panel's callbacks; each gets the AboutPanel record as its user data.
void aboutDraw(PanelId panel, void *record, int32_t mode);
void aboutKeyDown(PanelId panel, void *record, int32_t key);
void aboutTabEvent(PanelControl *control, void *record);
int32_t keyRowCount(void *record);
const char *keyCellText(void *record, int32_t row, int32_t column);
int32_t keyColumnWidth(void *record, int32_t column);

// The module's About text, 22 entries and a null entry, built at start-up.
extern const char *aboutLines[23];
void buildAboutLines();

}  // namespace tallymarker
