/*
 * Keeps the record of an About panel: creation clears it and stores the caller's pointers, and
 * destruction clears it again. The line and key tables are borrowed, so they must outlive the
 * record.
 */
#include "about/about_panel.h"

namespace tallymarker {

const char *aboutLines[23] = {};

void buildAboutLines() {}

void createAboutPanel(AboutPanel &record, PanelServices *services, const char *,
                      const char *const *lines, PanelId parent, bool, const char *const *keyPairs) {
  // Clearing first leaves no field from an earlier use, and the fields not set below are zero or
  // null.
  record = AboutPanel{};
  record.services = services;
  record.parent = parent;
  record.lines = lines;
  record.keyPairs = keyPairs;
}

void runAboutPanel(AboutPanel &) {}

void destroyAboutPanel(AboutPanel &record) {
  record = AboutPanel{};
}

}  // namespace tallymarker
