// A generic modal About window: a logo beside centred marked-up text lines,
// and, given a key table, a Keys tab listing keys and actions.
#pragma once

#include <cstdint>

#include "about/raster_image.h"
#include "panel/panel_services.h"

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

void createAboutPanel(AboutPanel &record, PanelServices *services, const char *title,
                      const char *const *lines, PanelId parent, bool runNow,
                      const char *const *keyPairs);
void runAboutPanel(AboutPanel &record);
void destroyAboutPanel(AboutPanel &record);

// The module's About text, 22 entries and a null entry, built at start-up.
extern const char *aboutLines[23];
void buildAboutLines();

}  // namespace tallymarker
