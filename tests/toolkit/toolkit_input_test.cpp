// Where keys and mouse events go: the active edit field, the controls, and
// the panel's own callbacks.
#include <functional>
#include <tuple>

#include "toolkit/toolkit_test_panel.h"
#include "extra_keys.h"

namespace {

using Input = ToolkitTest;

// Drives the toolkit the way a user would and checks who receives each key and mouse event. A test
// adds controls to the fixture's panel, opens it, sends input through the toolkit and then
// compares three records: the panel events, the number of calls each control made and the field
// texts. An active edit field takes typed keys before the panel does, and its text changes only on
// commit. Mouse drags belong to whatever was under the press until the release. Writing 0 to the
// activate attribute is enough to make a field active.
void activate(PanelControl *control) {
  ToolkitTest::set(control, CONTROL_ATTR_ACTIVATE, 0);
}

// Reduces the events to their codes in arrival order, so one comparison checks the number, the
// order and the values together.
std::vector<int32_t> codes(const std::vector<PanelEvent> &events) {
  std::vector<int32_t> found;
  for (const PanelEvent &event : events) found.push_back(event.code);
  return found;
}

// Typing starts at the end of the existing text: "Take" gains a space, 2 and x, and Backspace
// removes the x, which leaves "Take 2".
TEST_F(Input, KeysGoToTheActivatedFieldAndReturnCommitsIt) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, "Take");
  open();
  activate(field);
  EXPECT_EQ(toolkit.activeField(panel), "Name");
  for (int key : {int{' '}, int{'2'}, int{'x'}, tallytoolkit::keyBackspace})
    toolkit.keyDown(panel, key);
  // Typing makes no call to the module. The single call comes with the commit.
  EXPECT_EQ(controlEvents(field), 0);
  EXPECT_EQ(getText(field), "Take");  // not committed yet
  toolkit.keyDown(panel, KEY_RETURN);
  EXPECT_EQ(getText(field), "Take 2");
  EXPECT_EQ(controlEvents(field), 1);
  // The field uses up every key it was sent, Return included. Once Return has ended the editing,
  // the next key goes to the panel.
  EXPECT_TRUE(only("key-down").empty());
  EXPECT_EQ(toolkit.activeField(panel), "");
  toolkit.keyDown(panel, 'n');
  EXPECT_EQ(codes(only("key-down")), std::vector<int32_t>{'n'});
}

// Esc drops the typed text without a call to the module, and the panel does not see the Esc key
// either.
TEST_F(Input, EscLeavesTheFieldAsItWas) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, "Keep");
  open();
  activate(field);
  toolkit.typeText(panel, " this?");
  toolkit.keyDown(panel, KEY_ESCAPE);
  EXPECT_EQ(getText(field), "Keep");
  EXPECT_EQ(controlEvents(field), 0);
  EXPECT_EQ(toolkit.activeField(panel), "");
  EXPECT_TRUE(only("key-down").empty());
}

TEST_F(Input, CursorKeysMoveWithinTheText) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, "ac");
  open();
  activate(field);
  // The caret starts after "ac". Left and b give "abc", Home and Delete remove the a, End and d
  // give "bcd", and Return commits it.
  for (int key : {tallytoolkit::keyLeft, int{'b'}, tallytoolkit::keyHome, KEY_DELETE,
                  tallytoolkit::keyEnd, int{'d'}, KEY_RETURN}) {
    toolkit.keyDown(panel, key);
  }
  EXPECT_EQ(getText(field), "bcd");
}

// Shift goes to the panel on both press and release, while the A between them stays with the
// field. Its release must be held back too, or the panel would see a key come up that never went
// down.
TEST_F(Input, ShiftAndCtrlReachThePanelWhileAFieldIsActive) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  open();
  activate(field);
  toolkit.keyDown(panel, KEY_SHIFT);
  toolkit.keyDown(panel, 'A');
  toolkit.keyUp(panel, 'A');
  toolkit.keyUp(panel, KEY_SHIFT);
  EXPECT_EQ(codes(only("key-down")), std::vector<int32_t>{KEY_SHIFT});
  EXPECT_EQ(codes(only("key-up")), std::vector<int32_t>{KEY_SHIFT});
  toolkit.keyDown(panel, KEY_RETURN);
  EXPECT_EQ(getText(field), "A");
}

TEST_F(Input, OnlyAShownFieldCanBeActivated) {
  PanelControl *ghosted = add("EditControl", editDescriptor(20), "Ghosted");
  PanelControl *hidden = add("FloatControl", descriptor(DESCRIPTOR_NUMBER), "Hidden");
  open();
  // The state is changed through each control's own draw function after the panel is open.
  // Activating either one then has no effect, so the w typed later falls through to the panel.
  ghosted->draw(ghosted, DRAW_GHOST);
  hidden->draw(hidden, DRAW_ERASE);
  activate(ghosted);
  activate(hidden);
  EXPECT_EQ(toolkit.activeField(panel), "");
  toolkit.keyDown(panel, 'w');
  EXPECT_EQ(codes(only("key-down")), std::vector<int32_t>{'w'});
  // Typing by name is refused for a ghosted field and says so with false, so a caller can tell
  // that nothing was entered.
  EXPECT_FALSE(toolkit.typeInto(panel, "Ghosted", "no"));
}

TEST_F(Input, GhostingTheActiveFieldLeavesIt) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  open();
  activate(field);
  field->draw(field, DRAW_GHOST);
  EXPECT_EQ(toolkit.activeField(panel), "");
}

TEST_F(Input, ClickingElsewhereCommitsAChangedField) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  open();
  activate(field);
  // The field was activated but not edited, so leaving it must not call the module. The button
  // still gets its click.
  ASSERT_TRUE(toolkit.click(panel, "Add"));
  EXPECT_EQ(controlEvents(field), 0);  // unchanged: no call
  ASSERT_TRUE(toolkit.click(panel, "Name"));
  EXPECT_EQ(toolkit.activeField(panel), "Name");
  toolkit.typeText(panel, "Walk");
  // One click does two things here: it commits "Walk" and presses the button. That makes one call
  // for the field and two in total for the button.
  ASSERT_TRUE(toolkit.click(panel, "Add"));
  EXPECT_EQ(getText(field), "Walk");
  EXPECT_EQ(controlEvents(field), 1);
  EXPECT_EQ(controlEvents(button), 2);
  EXPECT_EQ(toolkit.activeField(panel), "");
}

TEST_F(Input, KeysReachThePanelOnlyWhenOpenedForThem) {
  // With only the mouse flag, neither the press nor the release of a key is recorded. The same
  // panel reopened with the key flag receives all of them.
  open(PANEL_FLAG_MOUSE);
  toolkit.keyDown(panel, 'm');
  toolkit.keyUp(panel, 'm');
  EXPECT_TRUE(events.empty());
  services->closePanel(panel);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  for (int key : {KEY_F1, KEY_F12, KEY_UP, KEY_DOWN, KEY_DELETE, KEY_TAB, KEY_SPACE, int{'*'}}) {
    toolkit.keyDown(panel, key);
  }
  // The codes are written as plain numbers so that a changed key constant fails here. F12 is F1
  // plus 11, and Tab, Space and * keep their character codes.
  EXPECT_EQ(codes(only("key-down")),
            (std::vector<int32_t>{0x1001, 0x100C, 0x1012, 0x1013, 0x1020, 9, 32, 42}));
}

TEST_F(Input, ADragOutsideTheControlsGoesWhollyToThePanel) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  // The fixed size of 240 x 300 puts the press at 225, 285 inside the panel and well away from the
  // button in the left column. The later y of 330 is then below the panel's bottom edge.
  setPanelNumber(PANEL_ATTR_WIDTH, 240);
  setPanelNumber(PANEL_ATTR_HEIGHT, 300);
  open();
  const int buttonY = get(button, CONTROL_ATTR_Y) + 9;
  toolkit.mousePress(panel, 225, 285);
  toolkit.mouseMove(panel, 30, buttonY);  // over the button: still the panel's drag
  toolkit.mouseMove(panel, 225, 330);
  toolkit.mouseRelease(panel, 225, 330);
  // Must stop the test on a mismatch, because the loop below indexes events by the expected
  // positions.
  ASSERT_EQ(events.size(), 4u);
  // The code stays 0x80 for the press and both moves and is 0 for the release. Positions are
  // passed on unchanged, even outside the panel.
  const std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>> expected = {
      {"button", 0x80, 225, 285},
      {"move", 0x80, 30, buttonY},
      {"move", 0x80, 225, 330},
      {"button", 0, 225, 330}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events[i].what, std::get<0>(expected[i])) << i;
    EXPECT_EQ(events[i].code, std::get<1>(expected[i])) << i;
    EXPECT_EQ(events[i].x, std::get<2>(expected[i])) << i;
    EXPECT_EQ(events[i].y, std::get<3>(expected[i])) << i;
  }
  EXPECT_EQ(controlEvents(button), 0);
}

// A panel drag cut short (the panel closes, another panel takes the input,
// or a press comes without a release) ends with its release at its last
// point when the panel is next active: the module never sees a held button
// that is up.
TEST_F(Input, ACutDragEndsWithItsReleaseWhenThePanelIsNextActive) {
  setPanelNumber(PANEL_ATTR_WIDTH, 240);
  setPanelNumber(PANEL_ATTR_HEIGHT, 300);
  setPanelCallback(PANEL_ATTR_CLOSE, onClose);
  open();
  PanelId other = services->createPanel("Other", services);
  services->openPanel(other, PANEL_FLAG_KEYS);
  const std::vector<std::function<void()>> cuts = {
      [&] { toolkit.closeByUser(panel), services->openPanel(panel, 24); },
      [&] { toolkit.keyDown(other, 'a'); },
      [] {},  // the next press comes without a release
  };
  for (size_t cut = 0; cut < cuts.size(); ++cut) {
    // Each way of cutting the drag starts from an empty record, so events from the previous round
    // do not count.
    events.clear();
    toolkit.mousePress(panel, 225, 285);
    toolkit.mouseMove(panel, 225, 330);
    // The first cut reopens the panel itself. After the second, the press below is what makes the
    // panel active again.
    cuts[cut]();
    toolkit.mousePress(panel, 100, 100);
    toolkit.mouseRelease(panel, 100, 100);
    std::vector<std::tuple<std::string, int32_t, int32_t>> buttons;
    for (const PanelEvent &event : only("button")) buttons.emplace_back(event.what, event.code, event.y);
    // The late release carries y 330, the last point of the cut drag, and comes before the new
    // press at 100. Were it missing or out of order, the module would see two presses in a row.
    const std::vector<std::tuple<std::string, int32_t, int32_t>> expected = {
        {"button", 0x80, 285}, {"button", 0, 330}, {"button", 0x80, 100}, {"button", 0, 100}};
    EXPECT_EQ(buttons, expected) << cut;
  }
}

TEST_F(Input, ADragThatBeganOnAControlStaysWithIt) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  open();
  const int x = get(button, CONTROL_ATTR_X) + 20;
  const int y = get(button, CONTROL_ATTR_Y) + 9;
  toolkit.mousePress(panel, x, y);
  // Leaving the button during the drag does not cancel the click. Only the point of release
  // decides.
  toolkit.mouseMove(panel, x + 100, y + 100);
  toolkit.mouseMove(panel, x, y);
  toolkit.mouseRelease(panel, x, y);
  EXPECT_EQ(controlEvents(button), 1);
  toolkit.mousePress(panel, x, y);
  toolkit.mouseRelease(panel, x + 100, y + 100);  // let go outside: no click
  EXPECT_EQ(controlEvents(button), 1);
  // Two presses, two moves and two releases leave a single recorded event, so the panel was not
  // told about the drags.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Input, MouseEventsReachThePanelOnlyWhenOpenedForThem) {
  setPanelNumber(PANEL_ATTR_WIDTH, 100);
  setPanelNumber(PANEL_ATTR_HEIGHT, 100);
  open(PANEL_FLAG_KEYS);
  toolkit.mousePress(panel, 50, 50);
  toolkit.mouseMove(panel, 60, 60);
  toolkit.mouseRelease(panel, 60, 60);
  // A move without a held button is dropped as well, not just the moves of a drag.
  toolkit.mouseMove(panel, 70, 70);  // no button held
  EXPECT_TRUE(events.empty());
}

TEST_F(Input, AClickReportsItsPositionInTheControl) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  set(button, CONTROL_ATTR_X, 40);
  set(button, CONTROL_ATTR_Y, 30);
  open();
  toolkit.mousePress(panel, 52, 37);
  toolkit.mouseRelease(panel, 52, 37);
  EXPECT_EQ(controlEvents(button), 1);
  // The button has no label, so its body starts at its x and 2 below its y.
  EXPECT_EQ(get(button, CONTROL_ATTR_MOUSE_X), 12);
  // The press at 52, 37 gives 52 - 40 = 12 across and 37 - (30 + 2) = 5 down.
  EXPECT_EQ(get(button, CONTROL_ATTR_MOUSE_Y), 5);
}

TEST_F(Input, ClosedPanelsTakeNoInput) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  // The panel is closed in two ways, not yet opened here and closed again below, and both must
  // refuse the click.
  EXPECT_FALSE(toolkit.click(panel, "Add"));
  toolkit.keyDown(panel, 'a');
  EXPECT_TRUE(events.empty());
  open();
  services->closePanel(panel);
  EXPECT_FALSE(toolkit.click(panel, "Add"));
  EXPECT_EQ(controlEvents(button), 0);
}

}  // namespace
