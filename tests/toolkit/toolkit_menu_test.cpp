// Where a popup's menu opens on the screen, how a menu too tall for the
// screen scrolls, and which clicks it takes.
#include "toolkit/toolkit_test_panel.h"
#include "extra_keys.h"
#include "popup_menu.h"

namespace {

using tallytoolkit::Rect;

struct Items {
  std::vector<std::string> names;
};

int32_t itemCount(void *data) {
  return static_cast<int32_t>(static_cast<Items *>(data)->names.size());
}

const char *itemName(void *data, int32_t index) {
  return static_cast<Items *>(data)->names.at(static_cast<size_t>(index)).c_str();
}

class Menus : public ToolkitTest {
 protected:
  // A custom popup of `count` items at panel y 10, in a panel whose window
  // has its top at `panelY` on the 800 x 600 screen.
  PanelControl *popupWith(int count, int panelY, const std::string &itemText = "Item ") {
    for (int i = 0; i < count; ++i) items.names.push_back(itemText + std::to_string(i));
    ControlDescriptor words{};
    words.kind = DESCRIPTOR_CUSTOM_POPUP;
    words.words.customPopup = {100, itemCount, itemName};
    PanelControl *popup = add("CustomPopupControl", words, "Pick");
    ControlValue data{};
    data.kind = VALUE_POINTER;
    data.value.pointer = &items;
    popup->set(popup, CONTROL_ATTR_USER_DATA, &data);
    set(popup, CONTROL_ATTR_Y, 10);
    setPanelNumber(PANEL_ATTR_X, 100);
    setPanelNumber(PANEL_ATTR_Y, panelY);
    setPanelNumber(PANEL_ATTR_HEIGHT, 40);
    open();
    return popup;
  }
  // The menu's area on the screen: the panel's pixels start 22 below its
  // window's top and 2 right of its left.
  Rect onScreen(const Rect &area) {
    return {area.x + 102, area.y + panelAttr(PANEL_ATTR_Y) + 22, area.width, area.height};
  }
  void clickAt(const Rect &line) {
    toolkit.mousePress(panel, line.x + line.width / 2, line.y + line.height / 2);
    toolkit.mouseRelease(panel, line.x + line.width / 2, line.y + line.height / 2);
  }

  Items items;
};

// Below the popup where it fits, else above it, else as tall as the screen.
TEST_F(Menus, AMenuOpensWhereItFitsOnTheScreen) {
  struct Case {
    int count;
    int panelY;
    const char *where;
  };
  for (const Case &test : {Case{13, 50, "below"}, Case{13, 540, "above"}, Case{60, 200, "screen"}}) {
    SCOPED_TRACE(test.where);
    events.clear();
    items.names.clear();
    PanelControl *popup = popupWith(test.count, test.panelY);
    const int popupTop = test.panelY + 22 + 10 + 2;
    ASSERT_TRUE(toolkit.click(panel, "Pick"));
    const Rect menu = onScreen(*toolkit.menuArea(panel));
    EXPECT_GE(menu.y, 0);
    EXPECT_LE(menu.bottom(), 600);
    const std::string where = test.where;
    if (where == "below") {
      EXPECT_EQ(menu.y, popupTop + 15);
    } else if (where == "above") {
      EXPECT_EQ(menu.bottom(), popupTop);
    } else {
      EXPECT_GE(menu.height, 580);
    }
    // Every item can be reached and chosen, the last one after scrolling.
    toolkit.mouseWheel(panel, 0, 0, 100);
    const std::optional<Rect> last = toolkit.menuItemLine(panel, test.count - 1);
    ASSERT_TRUE(last);
    clickAt(*last);
    EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), test.count - 1);
    EXPECT_EQ(controlEvents(popup), 1);
    EXPECT_FALSE(toolkit.menuArea(panel));
    toolkit.closeByUser(panel);
    panel = services->createPanel("Test Panel", services);
  }
}

// A menu that scrolls opens with the chosen item in sight; the keys move
// through every item and keep the highlighted one in sight.
TEST_F(Menus, ATallMenuShowsItsChosenItemAndScrollsWithTheKeys) {
  PanelControl *popup = popupWith(60, 200);
  set(popup, CONTROL_ATTR_VALUE, 45);
  ASSERT_TRUE(toolkit.click(panel, "Pick"));
  EXPECT_TRUE(toolkit.menuItemLine(panel, 45));
  EXPECT_FALSE(toolkit.menuItemLine(panel, 0));
  toolkit.keyDown(panel, tallytoolkit::keyHome);
  EXPECT_TRUE(toolkit.menuItemLine(panel, 0));
  EXPECT_FALSE(toolkit.menuItemLine(panel, 59));
  toolkit.keyDown(panel, KEY_UP);
  toolkit.keyDown(panel, tallytoolkit::keyEnd);
  toolkit.keyDown(panel, KEY_UP);
  toolkit.keyDown(panel, KEY_DOWN);
  EXPECT_TRUE(toolkit.menuItemLine(panel, 59));
  toolkit.mouseWheel(panel, 0, 0, -100);
  EXPECT_TRUE(toolkit.menuItemLine(panel, 0));
  toolkit.keyDown(panel, KEY_RETURN);
  EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), 59);
}

// While the menu is open, a click on it chooses even beyond the panel's
// edges, and a click anywhere else closes it and does nothing more.
TEST_F(Menus, AMenuTakesClicksOnItselfAndClosesOnOthers) {
  PanelControl *popup = popupWith(13, 50);
  ASSERT_TRUE(toolkit.click(panel, "Pick"));
  const std::optional<Rect> item = toolkit.menuItemLine(panel, 12);
  ASSERT_TRUE(item);
  EXPECT_GT(item->y, panelAttr(PANEL_ATTR_HEIGHT));  // below the panel's bottom
  clickAt(*item);
  EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), 12);
  ASSERT_TRUE(toolkit.click(panel, "Pick"));
  EXPECT_EQ(toolkit.panelWithMenu(), panel);
  toolkit.mousePress(panel, 400, 5);
  toolkit.mouseRelease(panel, 400, 5);
  EXPECT_FALSE(toolkit.menuArea(panel));
  EXPECT_EQ(toolkit.panelWithMenu(), nullptr);
  EXPECT_EQ(get(popup, CONTROL_ATTR_VALUE), 12);
  EXPECT_EQ(controlEvents(popup), 1);
  EXPECT_TRUE(only("button").empty());
}

// A long item text does not make the menu wider than the widest menu.
TEST_F(Menus, LongItemTextsAreCutAtTheWidestMenu) {
  popupWith(3, 50, std::string(200, 'W'));
  ASSERT_TRUE(toolkit.click(panel, "Pick"));
  EXPECT_EQ(toolkit.menuArea(panel)->width, tallytoolkit::widestMenu);
}

}  // namespace
