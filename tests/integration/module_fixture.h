// A loaded module in a host of the given kind (ModuleHost, or
// PanelModuleHost for panels), with helpers that read the master's block.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_host.h"

template <class HostKind>
class ModuleTest : public ::testing::Test {
 protected:
  HostKind mh;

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
