/*
 * Keeps the About panel's record on the stack for one modal run, from creation to destruction.
 */
#include "about/show_about.h"

#include "about/about_panel.h"

namespace tallymarker {

void showAboutPanel(PanelServices *services, PanelId parent, const char *const *keyPairs) {
  AboutPanel about{};
  createAboutPanel(about, services, "TallyMarker", aboutLines, parent, true, keyPairs);
  destroyAboutPanel(about);
}

}  // namespace tallymarker
