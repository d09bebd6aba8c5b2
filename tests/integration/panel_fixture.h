// A loaded module with its marker panel opened, and small helpers that drive
// the panel by clicks and keys and read what the panel and the scene show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "panel/key_codes.h"
#include "panel/panel_services.h"
#include "tests/support/attributes.h"
#include "tests/support/module_host.h"

class PanelTest : public ::testing::Test {
 protected:
  ModuleHost mh;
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

  // The block the master would save now: the store as the scene sees it.
  std::vector<std::string> block() { return mh.host.masterBlock(0); }

  // The number of markers of each group, in store order.
  std::vector<int> markersPerGroup() {
    std::vector<int> counts;
    for (const std::string &line : block()) {
      if (line == "  Group {") counts.push_back(0);
      if (line == "    Marker {") ++counts.back();
    }
    return counts;
  }

  // The marker lines of the block, one text per marker ("Name|Key|Time|Enabled").
  std::vector<std::string> markerSummaries() {
    std::vector<std::string> summaries;
    std::string current;
    bool inMarker = false;
    for (const std::string &line : block()) {
      const std::string text = line.substr(line.find_first_not_of(' '));
      if (text == "Marker {") {
        inMarker = true;
        current.clear();
      } else if (inMarker && text == "}") {
        summaries.push_back(current);
        inMarker = false;
      } else if (inMarker) {
        if (!current.empty()) current += "|";
        current += text;
      }
    }
    return summaries;
  }
};
