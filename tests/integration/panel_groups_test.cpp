// The group popup and the Group field: switching, creating, deleting and
// renaming groups, and the separator that changes nothing.
#include "integration/panel_fixture.h"

namespace {

class PanelGroupsTest : public PanelTest {
 protected:
  void SetUp() override { openPanel(); }

  // Group names in store order as the saved block holds them ("" for none).
  std::vector<std::string> groupNames() {
    std::vector<std::string> names;
    int depth = 0;
    for (const std::string &line : block()) {
      const std::string text = line.substr(line.find_first_not_of(' '));
      if (text == "Group {") names.emplace_back();
      if (depth == 2 && text.rfind("Name ", 0) == 0) names.back() = text.substr(5);
      if (text.back() == '{') ++depth;
      if (text == "}") --depth;
    }
    return names;
  }
  std::string currentGroupLine() {
    for (const std::string &line : block())
      if (line.find("CurrentGroup") != std::string::npos) return line;
    return "";
  }
};

TEST_F(PanelGroupsTest, CreateGroupMakesANewUnnamedCurrentGroup) {
  addMarkerAt(1.0);
  choose("#4", 2);  // one group: its name, the separator, Create Group, Delete Group
  EXPECT_EQ(groupNames(), (std::vector<std::string>{"Default", ""}));
  EXPECT_EQ(currentGroupLine(), "  CurrentGroup 1");
  EXPECT_EQ(value("#4"), 1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "");
  EXPECT_EQ(value("Markers"), -1);
}

TEST_F(PanelGroupsTest, ChoosingAGroupShowsItsNameAndSelection) {
  addMarkerAt(1.0);
  addMarkerAt(2.0);
  clickRow(0, 100);
  choose("#4", 2);
  type("Group", "Second");
  addMarkerAt(3.0);
  choose("#4", 0);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Default");
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(currentGroupLine(), "  CurrentGroup 0");
  choose("#4", 1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Second");
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelGroupsTest, TheSeparatorChangesNothing) {
  choose("#4", 2);
  choose("#4", 2);  // two groups now: the separator is item 2
  EXPECT_EQ(value("#4"), 1);
  EXPECT_EQ(groupNames().size(), 2u);
  EXPECT_EQ(currentGroupLine(), "  CurrentGroup 1");
}

TEST_F(PanelGroupsTest, DeleteGroupRemovesTheCurrentGroupAtOnce) {
  type("Group", "First");
  choose("#4", 2);
  type("Group", "Second");
  choose("#4", 4);  // two groups: Delete Group is item 4
  EXPECT_EQ(groupNames(), std::vector<std::string>{"First"});
  EXPECT_EQ(value("#4"), 0);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "First");
}

TEST_F(PanelGroupsTest, DeletingTheOnlyGroupLeavesAnEmptyDefault) {
  type("Group", "Shots");
  addMarkerAt(1.0);
  choose("#4", 3);
  EXPECT_EQ(groupNames(), std::vector<std::string>{"Default"});
  EXPECT_TRUE(markerSummaries().empty());
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Default");
  EXPECT_EQ(value("Markers"), -1);
}

TEST_F(PanelGroupsTest, RenamingToEmptyLeavesTheGroupUnnamed) {
  type("Group", "Takes");
  EXPECT_EQ(groupNames(), std::vector<std::string>{"Takes"});
  type("Group", "");
  EXPECT_EQ(groupNames(), std::vector<std::string>{""});
  EXPECT_NE(mh.host.describeMaster(0).find("(unnamed)"), std::string::npos);
}

}  // namespace
