// Opening, closing, modal loops and panels destroyed from their own callbacks.
#include "toolkit/toolkit_test_panel.h"

namespace {

using Panels = ToolkitTest;

// Checks the life of a panel from opening to destruction, with the services acting as the module
// and the toolkit as the user. The panel's callbacks record events, and the tests count them to
// show that each real change is reported once and that repeated opening or closing is silent. A
// replaceable modal loop supplies the input while a modal call is running. The last tests destroy
// panels, even from inside their own callbacks, and use the old handles afterwards. Closing by the
// user runs the same close callback as closing by the module.
TEST_F(Panels, OpenAndCloseRunTheirCallbacks) {
  setPanelCallback(PANEL_ATTR_OPEN, onOpen);
  setPanelCallback(PANEL_ATTR_CLOSE, onClose);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(services->openPanel(panel, 0), 1);
  EXPECT_TRUE(toolkit.isOpen(panel));
  services->openPanel(panel, 0);  // already open: no second call
  services->closePanel(panel);
  services->closePanel(panel);
  EXPECT_FALSE(toolkit.isOpen(panel));
  services->openPanel(panel, 0);
  toolkit.closeByUser(panel);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].what, "open");
  EXPECT_EQ(events[1].what, "close");
  EXPECT_EQ(events[2].what, "open");
  EXPECT_EQ(events[3].what, "close");
}

TEST_F(Panels, APanelIsActivatedWhenItOpensAndWhenInputComesBackToIt) {
  setPanelCallback(PANEL_ATTR_ACTIVATE, onActivate);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  EXPECT_EQ(only("activate").size(), 1u);
  // A key to the panel that is already active must not activate it again. Only the key after the
  // other panel has had the input brings the count to 2.
  toolkit.keyDown(panel, 'a');  // already active
  EXPECT_EQ(only("activate").size(), 1u);
  PanelId other = services->createPanel("Other", services);
  services->openPanel(other, PANEL_FLAG_KEYS);
  toolkit.keyDown(other, 'b');
  toolkit.keyDown(panel, 'c');
  EXPECT_EQ(only("activate").size(), 2u);
  services->closePanel(panel);
  services->openPanel(panel, 0);
  // Opening activates the panel even though it was also the last one active before it closed.
  EXPECT_EQ(only("activate").size(), 3u);
}

TEST_F(Panels, TheModalLoopRunsUntilThePanelCloses) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Close");
  ControlValue callback{};
  callback.kind = VALUE_CALLBACK;
  // The callback is a plain function pointer, so its lambda cannot capture anything and reaches
  // the panel through statics. They are assigned separately because a static's initializer runs
  // only once.
  static PanelServices *table = nullptr;
  static PanelId closing = nullptr;
  table = services;
  closing = panel;
  callback.value.callback = [](PanelControl *, void *) { table->closePanel(closing); };
  button->set(button, CONTROL_ATTR_EVENT, &callback);
  int loops = 0;
  // The modal call runs this before it returns, and the click in it closes the panel through the
  // button's callback.
  toolkit.modalLoop = [&](PanelId modal) {
    ++loops;
    EXPECT_EQ(modal, panel);
    toolkit.click(modal, "Close");
  };
  setPanelCallback(PANEL_ATTR_CLOSE, onClose);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  EXPECT_EQ(services->handlePanel(panel, PANEL_HANDLE_MODAL), 0);
  EXPECT_EQ(loops, 1);
  EXPECT_FALSE(toolkit.isOpen(panel));
  // The panel was closed inside the loop, so the end of the modal call must not report a second
  // close.
  EXPECT_EQ(only("close").size(), 1u);
}

TEST_F(Panels, AModalLoopThatRunsOutOfInputClosesThePanel) {
  setPanelCallback(PANEL_ATTR_CLOSE, onClose);
  // This loop returns with the panel still open. The modal call then closes it and runs the close
  // callback, so the module is not left waiting.
  toolkit.modalLoop = [](PanelId) {};
  services->openPanel(panel, PANEL_FLAG_KEYS);
  services->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(only("close").size(), 1u);
  // With no loop set at all, the result must be the same. The close count is therefore 2 over both
  // rounds.
  toolkit.modalLoop = nullptr;
  services->openPanel(panel, PANEL_FLAG_KEYS);
  services->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(only("close").size(), 2u);
}

TEST_F(Panels, PollingReportsWhetherThePanelIsOpen) {
  EXPECT_EQ(services->handlePanel(panel, PANEL_HANDLE_POLL), 0);
  services->openPanel(panel, 0);
  EXPECT_EQ(services->handlePanel(panel, PANEL_HANDLE_POLL), 1);
}

// A panel that destroys itself and builds a new one from a control's
// callback, as the marker panel does when it is resized.
struct Rebuilder {
  PanelServices *services = nullptr;
  // Holds the newest panel. It changes while a click is still being handled, so a caller that
  // needs the old handle has to keep a copy.
  PanelId panel = nullptr;
  int builds = 0;
};
// The callback gets no pointer to the test's state, so it finds it here. It must be set before
// build() is called.
Rebuilder *rebuilder = nullptr;

// Declared ahead because build() installs it as the button's callback and it in turn calls
// build().
void rebuild(PanelControl *, void *);

void build() {
  PanelServices *services = rebuilder->services;
  // When this runs from a click, the button being handled belongs to the panel destroyed here.
  // Nothing after the destruction may use that control, so the new panel is built only from the
  // services pointer read beforehand.
  services->closePanel(rebuilder->panel);
  services->destroyPanel(rebuilder->panel);
  rebuilder->panel = services->createPanel("Rebuilt", services);
  ControlDescriptor words{};
  words.kind = DESCRIPTOR_BUTTON;
  words.words.button = {50, 0};
  PanelControl *button = services->addControl(rebuilder->panel, "ButtonControl", &words, "Again");
  ControlValue callback{};
  callback.kind = VALUE_CALLBACK;
  callback.value.callback = rebuild;
  button->set(button, CONTROL_ATTR_EVENT, &callback);
  services->openPanel(rebuilder->panel, 0);
  ++rebuilder->builds;
}

void rebuild(PanelControl *, void *) {
  build();
}

TEST_F(Panels, APanelMayDestroyItselfFromItsOwnCallback) {
  Rebuilder state{services, panel, 0};
  rebuilder = &state;
  // The first build is called directly and replaces the fixture's own panel. The three clicks
  // below bring the count to 4.
  build();
  for (int i = 0; i < 3; ++i) {
    // Keeps the old handle, since the click replaces state.panel before it returns.
    PanelId before = state.panel;
    ASSERT_TRUE(toolkit.click(before, "Again"));
    EXPECT_FALSE(toolkit.isOpen(before));
    EXPECT_TRUE(toolkit.isOpen(state.panel));
  }
  EXPECT_EQ(state.builds, 4);
  EXPECT_EQ(toolkit.findPanel("Rebuilt"), state.panel);
  EXPECT_EQ(toolkit.title(panel), "");  // the first one is gone
  // The state is a local of this test, so the pointer must not outlive it.
  rebuilder = nullptr;
}

TEST_F(Panels, CallsWithADestroyedPanelAreIgnored) {
  services->destroyPanel(panel);
  services->openPanel(panel, 0);
  services->destroyPanel(panel);
  // The 7 is a marker: if it is unchanged after the call, nothing was written for the destroyed
  // panel.
  int32_t width = 7;
  services->getPanelAttr(panel, PANEL_ATTR_WIDTH, &width);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(services->addControl(panel, "BoolControl", nullptr, "x"), nullptr);
  services->drawFuncs->fillBoxRGB(panel, 1, 2, 3, 0, 0, 10, 10);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_TRUE(toolkit.panels().empty());
}

TEST_F(Panels, FindPanelPrefersAnOpenOne) {
  PanelId second = services->createPanel("Test Panel", services);
  EXPECT_EQ(toolkit.findPanel("Test Panel"), panel);
  services->openPanel(second, 0);
  // Both panels have the same title. With none open the first created is found, and an open one
  // wins even if it was created later.
  EXPECT_EQ(toolkit.findPanel("Test Panel"), second);
  EXPECT_EQ(toolkit.findPanel("Nothing"), nullptr);
  EXPECT_EQ(toolkit.panels(), (std::vector<PanelId>{panel, second}));
}

}  // namespace
