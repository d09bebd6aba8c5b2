// A loaded module with its marker panel opened, and small helpers that drive
// the panel by clicks and keys and read what the panel and the scene show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "key_codes.h"
#include "panel_services.h"
#include "integration/module_fixture.h"
#include "support/attributes.h"
#include "support/panel_module_host.h"

class PanelTest : public ModuleTest<PanelModuleHost> {
 protected:
  PanelId panel = nullptr;

  void openPanel() {
    ASSERT_TRUE(mh.loaded);
    mh.run("RX-D_TallyMarkerProperties");
    mh.settle();
    panel = mh.toolkit.findPanel("TallyMarker");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(mh.toolkit.isOpen(panel));
  }

  // The panel may have been rebuilt (a resize): find it again by title.
  void findPanelAgain() { panel = mh.toolkit.findPanel("TallyMarker"); }

  PanelControl *control(const std::string &label) const {
    PanelControl *found = mh.toolkit.findControl(panel, label);
    EXPECT_NE(found, nullptr) << label;
    return found;
  }

  int32_t controlAttr(const std::string &label, int32_t attribute) const {
    PanelControl *found = control(label);
    return found ? readControlAttr(found, attribute) : INT32_MIN;
  }

  int32_t value(const std::string &label) const { return controlAttr(label, CONTROL_ATTR_VALUE); }
  int32_t x(const std::string &label) const { return controlAttr(label, CONTROL_ATTR_X); }
  int32_t y(const std::string &label) const { return controlAttr(label, CONTROL_ATTR_Y); }
  int32_t width(const std::string &label) const { return controlAttr(label, CONTROL_ATTR_WIDTH); }
  int32_t height(const std::string &label) const { return controlAttr(label, CONTROL_ATTR_HEIGHT); }

  int32_t panelAttr(int32_t attribute) {
    return readPanelAttr(mh.toolkit.services(), panel, attribute);
  }

  void click(const std::string &label) {
    ASSERT_TRUE(mh.toolkit.click(panel, label)) << label;
    mh.settle();
  }
  void clickRow(int row, int xInRow = -1) {
    ASSERT_TRUE(mh.toolkit.clickRow(panel, "Markers", row, xInRow)) << row;
    mh.settle();
  }
  void type(const std::string &label, const std::string &text) {
    ASSERT_TRUE(mh.toolkit.typeInto(panel, label, text)) << label;
    mh.settle();
  }
  void choose(const std::string &label, int item) {
    ASSERT_TRUE(mh.toolkit.choose(panel, label, item)) << label;
    mh.settle();
  }

  // A key press and release, with an optional modifier held around it.
  void key(int32_t code, int32_t modifier = 0) {
    if (modifier) mh.toolkit.keyDown(panel, modifier);
    mh.toolkit.keyDown(panel, code);
    mh.toolkit.keyUp(panel, code);
    if (modifier) mh.toolkit.keyUp(panel, modifier);
    mh.settle();
  }

  // Adds a marker at `seconds` with the panel's add key, which works in
  // both layouts (the Add button shows in Modify mode only).
  void addMarkerAt(double seconds) {
    mh.host.setCurrentTime(seconds);
    key('+');
  }
};
