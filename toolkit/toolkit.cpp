/*
 * Holds the screen size given at construction and tracks which toolkit is the active one, for code
 * that reaches it through the static accessor. The active pointer is shared by all instances and
 * does not own its target.
 */
#include "toolkit/toolkit.h"

namespace tallytoolkit {

// Defined ahead of the constructor and destructor, since creating and destroying the state both
// need the complete type.
struct Toolkit::State {
  int screenWidth;
  int screenHeight;
};

namespace {
Toolkit *activeToolkit = nullptr;
}

Toolkit::Toolkit(int screenWidth, int screenHeight)
    : state_(std::make_unique<State>(State{screenWidth, screenHeight})) {
  // The newest toolkit takes over, even while an earlier one still exists.
  activeToolkit = this;
}
Toolkit::~Toolkit() {
  // Only the active toolkit clears the pointer. If A and then B are constructed, destroying A
  // leaves B active; destroying B first leaves null, and A does not become active again.
  if (activeToolkit == this) activeToolkit = nullptr;
}
Toolkit *Toolkit::active() { return activeToolkit; }
PanelServices *Toolkit::services() { return nullptr; }
std::vector<PanelId> Toolkit::panels() const { return {}; }
PanelId Toolkit::findPanel(const std::string &) const { return nullptr; }
bool Toolkit::isOpen(PanelId) const { return false; }
std::string Toolkit::title(PanelId) const { return {}; }
void Toolkit::mousePress(PanelId, int, int) {}
void Toolkit::mouseMove(PanelId, int, int) {}
void Toolkit::mouseRelease(PanelId, int, int) {}
void Toolkit::mouseWheel(PanelId, int, int, int) {}
void Toolkit::keyDown(PanelId, int) {}
void Toolkit::keyUp(PanelId, int) {}
void Toolkit::typeText(PanelId, const std::string &) {}
void Toolkit::closeByUser(PanelId) {}
PanelControl *Toolkit::findControl(PanelId, const std::string &) const { return nullptr; }
bool Toolkit::click(PanelId, const std::string &) { return false; }
bool Toolkit::clickRow(PanelId, const std::string &, int, int) { return false; }
bool Toolkit::typeInto(PanelId, const std::string &, const std::string &) { return false; }
bool Toolkit::choose(PanelId, const std::string &, int) { return false; }
std::optional<double> Toolkit::numberValue(PanelId, const std::string &) const { return {}; }
std::optional<std::string> Toolkit::textValue(PanelId, const std::string &) const { return {}; }
Canvas Toolkit::panelPicture(PanelId) const { return {}; }
Canvas Toolkit::screenPicture() const { return {}; }
bool Toolkit::writePng(const Canvas &, const std::string &, std::string &error) const {
  error = "not ready";
  return false;
}

}  // namespace tallytoolkit
