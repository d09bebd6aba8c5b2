// Each control kind's value and event callback when the user clicks, types
// and chooses, and values outside a control's items.
#include "toolkit/toolkit_test_panel.h"

namespace {

// Each test adds controls to the fixture's panel, opens it, and acts as the user through the
// toolkit's click, choose, type and mouse calls. The outcome is read back three ways: the
// control's value, the events recorded by the callbacks, and the panel's picture compared before
// and after. Values set by the test itself go through the control's own set function and are not
// expected to count as events. The null at the end of the items closes the list, so the valid
// values are 0 to 2.
const char *const items[] = {"Seconds", "Frames", "Minutes", nullptr};

struct PopupItems {
  std::vector<std::string> names;
  std::vector<int> asked;  // indices the toolkit asked for
};

// The data is the control's user data, so a test must point that at a PopupItems before the
// toolkit asks for any item.
int32_t popupCount(void *data) {
  return static_cast<int32_t>(static_cast<PopupItems *>(data)->names.size());
}

const char *popupName(void *data, int32_t index) {
  auto *popup = static_cast<PopupItems *>(data);
  // The index is noted before the lookup, because at() throws for one out of range and the request
  // would otherwise leave no trace.
  popup->asked.push_back(index);
  // The pointer stays good only while names is left unchanged.
  return popup->names.at(static_cast<size_t>(index)).c_str();
}

ControlDescriptor customDescriptor() {
  ControlDescriptor made{};
  made.kind = DESCRIPTOR_CUSTOM_POPUP;
  made.words.customPopup = {120, popupCount, popupName};
  return made;
}

void setUserData(PanelControl *control, void *data) {
  ControlValue value{};
  value.kind = VALUE_POINTER;
  value.value.pointer = data;
  control->set(control, CONTROL_ATTR_USER_DATA, &value);
}

using Controls = ToolkitTest;

TEST_F(Controls, ClickingABooleanTogglesItAndTellsTheModule) {
  for (const char *kind : {"BoolButtonControl", "BoolControl"}) {
    SCOPED_TRACE(kind);
    // Both kinds share one panel and one event list, so the list is emptied before the second kind
    // is counted.
    events.clear();
    PanelControl *control = add(kind, descriptor(DESCRIPTOR_BOOLEAN), kind);
    open();
    EXPECT_EQ(get(control, CONTROL_ATTR_VALUE), 0);
    ASSERT_TRUE(toolkit.click(panel, kind));
    EXPECT_EQ(get(control, CONTROL_ATTR_VALUE), 1);
    ASSERT_TRUE(toolkit.click(panel, kind));
    EXPECT_EQ(get(control, CONTROL_ATTR_VALUE), 0);
    EXPECT_EQ(controlEvents(control), 2);
  }
}

TEST_F(Controls, AButtonClickCallsItsCallbackWithItsUserData) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Add");
  // Only a lambda without captures converts to a plain function pointer, so the callback reports
  // through a static variable.
  static void *seen = nullptr;
  int marker = 0;
  setUserData(button, &marker);
  ControlValue callback{};
  callback.kind = VALUE_CALLBACK;
  callback.value.callback = [](PanelControl *, void *data) { seen = data; };
  button->set(button, CONTROL_ATTR_EVENT, &callback);
  open();
  ASSERT_TRUE(toolkit.click(panel, "Add"));
  EXPECT_EQ(seen, &marker);
  ControlValue read{};
  read.kind = VALUE_POINTER;
  button->get(button, CONTROL_ATTR_USER_DATA, &read);
  EXPECT_EQ(read.value.pointer, &marker);
}

TEST_F(Controls, ChoosingAPopupItemSetsTheValue) {
  PanelControl *popup = add("PopupControl", choiceDescriptor(items, 65), "Time As");
  PanelControl *tabs = add("TabChoiceControl", choiceDescriptor(items, 0), "Tabs");
  open();
  for (PanelControl *control : {popup, tabs}) {
    const std::string label = control == popup ? "Time As" : "Tabs";
    EXPECT_TRUE(toolkit.choose(panel, label, 2));
    EXPECT_EQ(get(control, CONTROL_ATTR_VALUE), 2);
    EXPECT_EQ(toolkit.textValue(panel, label), "Minutes");
    // With three items, 3 is the place of the closing null and -1 lies before the list. Both are
    // refused, the value stays 2, and the event count stays at the one from the accepted choice.
    EXPECT_FALSE(toolkit.choose(panel, label, 3));
    EXPECT_FALSE(toolkit.choose(panel, label, -1));
    EXPECT_EQ(get(control, CONTROL_ATTR_VALUE), 2);
    EXPECT_EQ(controlEvents(control), 1);
  }
}

TEST_F(Controls, AClickOnAPopupOpensItsMenuAndAClickOnAnItemChoosesIt) {
  PanelControl *popup = add("PopupControl", choiceDescriptor(items, 65), "Time As");
  open();
  const tallytoolkit::Canvas closed = toolkit.panelPicture(panel);
  ASSERT_TRUE(toolkit.click(panel, "Time As"));
  // Opening the menu chooses nothing yet, so no event is due until an item is clicked.
  EXPECT_EQ(controlEvents(popup), 0);
  const tallytoolkit::Canvas menu = toolkit.panelPicture(panel);
  EXPECT_NE(menu.pixels, closed.pixels);
  // The menu opens below the popup: its items are 15 pixels apart.
  const int x = get(popup, CONTROL_ATTR_X) + get(popup, CONTROL_ATTR_WIDTH) - 12;
  // The sum aims at the first item, 26 pixels below the popup's top edge. The click adds one
  // item's 15 pixels, 41 in all, and so lands on the second item, which is value 1.
  const int firstItem = get(popup, CONTROL_ATTR_Y) + 2 + 15 + 2 + 7;
  toolkit.mousePress(panel, x, firstItem + 15);
  toolkit.mouseRelease(panel, x, firstItem + 15);
  EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), 1);
  EXPECT_EQ(controlEvents(popup), 1);
  EXPECT_NE(toolkit.panelPicture(panel).pixels, menu.pixels);  // the menu is gone
}

TEST_F(Controls, ACustomPopupAsksTheModuleForItsItemsWithItsUserData) {
  PopupItems groups{{"Default", "Walk", "Run"}, {}};
  PanelControl *popup = add("CustomPopupControl", customDescriptor(), "Group");
  setUserData(popup, &groups);
  set(popup, CONTROL_ATTR_VALUE, 1);
  open();
  EXPECT_EQ(toolkit.textValue(panel, "Group"), "Walk");
  EXPECT_TRUE(toolkit.choose(panel, "Group", 2));
  EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), 2);
  EXPECT_EQ(controlEvents(popup), 1);
  EXPECT_FALSE(toolkit.choose(panel, "Group", 3));
}

TEST_F(Controls, ValuesOutsideTheItemsShowNothingAndAskForNothing) {
  // Item 0 is an empty text, so value 0 looks as nothing chosen does.
  static const char *const choices[] = {"", "Frames", nullptr};
  // The first name is empty here too, so that both popups look blank at value 0.
  PopupItems groups{{"", "Walk"}, {}};
  PanelControl *custom = add("CustomPopupControl", customDescriptor(), "Group");
  setUserData(custom, &groups);
  PanelControl *popup = add("PopupControl", choiceDescriptor(choices, 65), "Time As");
  open();
  const auto blank = toolkit.panelPicture(panel).pixels;
  // Both lists have two items, so 2 is the first value past the end; 5 and 1000000 lie further out
  // and -1 lies below the start.
  for (int32_t value : {2, 5, -1, 1000000}) {
    SCOPED_TRACE(value);
    set(custom, CONTROL_ATTR_VALUE, value);
    set(popup, CONTROL_ATTR_VALUE, value);
    groups.asked.clear();
    EXPECT_EQ(toolkit.panelPicture(panel).pixels, blank);
    // Drawing may ask for names that exist, but an index taken straight from the control's value
    // would show up here as 2, 5, -1 or 1000000.
    for (int asked : groups.asked) EXPECT_TRUE(asked == 0 || asked == 1) << asked;
    EXPECT_EQ(toolkit.textValue(panel, "Group"), "");
    EXPECT_EQ(toolkit.textValue(panel, "Time As"), "");
  }
  set(custom, CONTROL_ATTR_VALUE, 1);
  set(popup, CONTROL_ATTR_VALUE, 1);
  // A valid value must change the picture; without this check, popups that never draw their text
  // would pass the loop above.
  EXPECT_NE(toolkit.panelPicture(panel).pixels, blank);
}

TEST_F(Controls, TypingIntoATextFieldCommitsWithReturn) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, "Old");
  open();
  ASSERT_TRUE(toolkit.typeInto(panel, "Name", "Take 2"));
  EXPECT_EQ(getText(field), "Take 2");
  EXPECT_EQ(toolkit.textValue(panel, "Name"), "Take 2");
  // The whole typed text counts as one event, not one for each key.
  EXPECT_EQ(controlEvents(field), 1);
  EXPECT_EQ(toolkit.activeField(panel), "");
}

TEST_F(Controls, ATextValueIsCutToTheCallersBuffer) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, "A long marker name");
  // Five bytes hold four characters and the closing null, so the name comes back as "A lo". The
  // x's fill the buffer first, so a missing null would show.
  char buffer[5] = "xxxx";
  ControlValue value{};
  value.kind = VALUE_TEXT;
  value.value.text = {buffer, sizeof buffer};
  field->get(field, CONTROL_ATTR_VALUE, &value);
  EXPECT_STREQ(buffer, "A lo");
}

TEST_F(Controls, ANumberFieldTakesNumbersOnly) {
  PanelControl *when = add("FloatControl", descriptor(DESCRIPTOR_NUMBER), "When");
  open();
  ASSERT_TRUE(toolkit.typeInto(panel, "When", "48"));
  EXPECT_DOUBLE_EQ(getNumber(when), 48.0);
  // The same value can be read as a whole number as well as a double.
  EXPECT_EQ(get(when, CONTROL_ATTR_VALUE), 48);
  EXPECT_EQ(toolkit.textValue(panel, "When"), "48");
  ASSERT_TRUE(toolkit.typeInto(panel, "When", "1.25"));
  EXPECT_DOUBLE_EQ(getNumber(when), 1.25);
  EXPECT_EQ(controlEvents(when), 2);
  // In turn: no number, nothing at all, a number with something after it, two values that are not
  // finite, and one too large for a double. Each must leave 1.25 in place and raise no event, so
  // the count below is still 2.
  for (const char *bad : {"abc", "", "1.5x", "nan", "inf", "1e999"}) {
    toolkit.typeInto(panel, "When", bad);
    EXPECT_DOUBLE_EQ(getNumber(when), 1.25) << bad;
  }
  EXPECT_EQ(controlEvents(when), 2);
}

// A number field shows "%g" when that reads back exactly, else the fewest
// digits that do; Return without an edit keeps the value as it was set.
TEST_F(Controls, ANumberFieldShowsAndKeepsItsExactValue) {
  PanelControl *when = add("FloatControl", descriptor(DESCRIPTOR_NUMBER), "When");
  open();
  struct Case {
    double number;
    const char *shown;
  };
  // For 1234567, "%g" gives 1.23457e+06, which reads back as 1234570, so all seven digits are
  // needed. For 241/24 it gives 10.0417, which is not the same double either, and the exact text
  // takes 17 digits.
  for (const Case &test : {Case{1.5, "1.5"}, Case{1234567, "1234567"},
                           Case{241.0 / 24, "10.041666666666666"}, Case{0.1, "0.1"},
                           Case{1e-300, "1e-300"}, Case{-2.0 / 3, "-0.6666666666666666"}}) {
    ControlValue value{};
    value.kind = VALUE_NUMBER;
    value.value.number = test.number;
    when->set(when, CONTROL_ATTR_VALUE, &value);
    EXPECT_EQ(toolkit.textValue(panel, "When"), test.shown);
    EXPECT_EQ(getText(when), test.shown);
    // The click makes the field active and Return commits it untouched. Parsing a rounded text at
    // this point would alter the number, so the check below compares for exact equality.
    ASSERT_TRUE(toolkit.click(panel, "When"));
    toolkit.keyDown(panel, KEY_RETURN);
    EXPECT_EQ(getNumber(when), test.number) << test.shown;
  }
  // Each of the six Returns raises an event though the value did not change, while setting the
  // value raises none.
  EXPECT_EQ(controlEvents(when), 6);
}

TEST_F(Controls, GhostedAndHiddenControlsDoNothingWhenClicked) {
  PanelControl *ghosted = add("BoolButtonControl", descriptor(DESCRIPTOR_BOOLEAN), "Ghosted");
  PanelControl *hidden = add("BoolButtonControl", descriptor(DESCRIPTOR_BOOLEAN), "Hidden");
  open();
  ghosted->draw(ghosted, DRAW_GHOST);
  hidden->draw(hidden, DRAW_ERASE);
  EXPECT_FALSE(toolkit.click(panel, "Ghosted"));
  EXPECT_FALSE(toolkit.click(panel, "Hidden"));
  const int x = get(ghosted, CONTROL_ATTR_X) + 10;
  // toolkit.click refuses these controls, so the mouse is pressed at their place directly to see
  // who receives it.
  toolkit.mousePress(panel, x, get(ghosted, CONTROL_ATTR_Y) + 9);
  toolkit.mouseRelease(panel, x, get(ghosted, CONTROL_ATTR_Y) + 9);
  EXPECT_EQ(get(ghosted, CONTROL_ATTR_VALUE), 0);
  EXPECT_TRUE(only("button").empty());  // the ghosted control took the click
  toolkit.mousePress(panel, x, get(hidden, CONTROL_ATTR_Y) + 9);
  toolkit.mouseRelease(panel, x, get(hidden, CONTROL_ATTR_Y) + 9);
  EXPECT_EQ(get(hidden, CONTROL_ATTR_VALUE), 0);
  // The press and the release each reach the panel's button callback, which makes two.
  EXPECT_EQ(only("button").size(), 2u);  // nothing there: the panel got it
  // The full list holds only those two, so neither control's callback ran.
  EXPECT_EQ(events.size(), 2u);
  hidden->draw(hidden, DRAW_RENDER);
  EXPECT_TRUE(toolkit.click(panel, "Hidden"));
  EXPECT_EQ(get(hidden, CONTROL_ATTR_VALUE), 1);
}

TEST_F(Controls, DrawModesShowInThePicture) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(60), "Button");
  open();
  // Each call draws the same button in a further mode, so the order of the calls below matters:
  // every picture depends on the mode before it.
  const auto pictureIn = [&](int32_t mode) {
    button->draw(button, mode);
    return toolkit.panelPicture(panel).pixels;
  };
  const auto shown = pictureIn(DRAW_RENDER);
  const auto ghosted = pictureIn(DRAW_GHOST);
  const auto refreshed = pictureIn(DRAW_REFRESH);
  const auto erased = pictureIn(DRAW_ERASE);
  EXPECT_NE(shown, ghosted);
  // A refresh redraws the button in the state it already has, so after a ghost it must stay
  // ghosted and not return to normal.
  EXPECT_EQ(ghosted, refreshed);
  EXPECT_NE(erased, shown);
  EXPECT_EQ(toolkit.drawState(panel, "Button"), "hidden");
  EXPECT_EQ(pictureIn(DRAW_RENDER), shown);
}

TEST_F(Controls, ControlsAreFoundByLabelOrByNumber) {
  PanelControl *first = add("ButtonControl", buttonDescriptor(50), "Same");
  PanelControl *second = add("ButtonControl", buttonDescriptor(50), "Same");
  PanelControl *unlabelled = add("CustomPopupControl", customDescriptor(), "");
  EXPECT_EQ(toolkit.findControl(panel, "Same"), first);
  // Numbers count from 1 in the order the controls were added, which makes "#0" and "#4" invalid
  // for three controls. They also reach a control that its label cannot, such as the second "Same"
  // or one with an empty label.
  EXPECT_EQ(toolkit.findControl(panel, "#2"), second);
  EXPECT_EQ(toolkit.findControl(panel, "#3"), unlabelled);
  EXPECT_EQ(toolkit.findControl(panel, "#4"), nullptr);
  EXPECT_EQ(toolkit.findControl(panel, "#0"), nullptr);
  first->draw(first, DRAW_ERASE);
  EXPECT_EQ(toolkit.findControl(panel, "Same"), second);  // a drawn one first
}

TEST_F(Controls, AnImageTextShowsACheckMark) {
  // The byte 3 in front marks the text as the name of an image. The hex escape ends at the
  // parenthesis, which is not a hex digit.
  const char *check = "\x03(i:MIMG_CHECKMARK)";
  EXPECT_GT(services->drawFuncs->measureText(panel, check), 0);
  // An image name that is not known takes no width, just as an empty text does.
  EXPECT_EQ(services->drawFuncs->measureText(panel, "\x03(i:NO_SUCH_IMAGE)"), 0);
  EXPECT_EQ(services->drawFuncs->measureText(panel, ""), 0);
  PanelControl *box = add("BoolControl", descriptor(DESCRIPTOR_BOOLEAN), check);
  open();
  const auto unchecked = toolkit.panelPicture(panel).pixels;
  set(box, CONTROL_ATTR_VALUE, 1);
  EXPECT_NE(toolkit.panelPicture(panel).pixels, unchecked);
}

}  // namespace
