// The About panel of the built module, opened from the marker panel and
// driven through the toolkit while it runs modally.
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "integration/about_fixture.h"

namespace {

// Opens the built module's About panel from the marker panel and checks its place, layout, text,
// logo, keys and tabs. Each test hands withAbout() a lambda that runs inside the modal loop, so
// the panel and its controls are used only there; what must hold after closing is checked once
// withAbout() has returned. Checks on recorded drawing call redraw() first, which empties the
// records, so that the counts belong to a single repaint. The expected date and logo are read from
// the stamped header and the checked-in data file.
const char *const aboutTitle = "About TallyMarker";

// The About text's lines as drawn, without the date line, which the build sets.
const std::vector<std::string> textLines{
    "Tally Marker",
    "Frame Marking Tools for Lightwave 3D",
    "Released under the MIT licence",
    "Documentation: README.md in the TallyMarker repository",
    "tallymarker@users.invalid",
    "TallyMarker,",
    "JumpToRenderFirstFrame, JumpToRenderLastFrame,",
    "JumpToPreviewFirstFrame, JumpToPreviewLastFrame,",
    "NextFrameByRenderStep, PreviousFrameByRenderStep,",
    "NextFrameByPreviewStep, PreviousFrameByPreviewStep,",
    "SetRenderRangeToPreviewRange, SetPreviewRangeToRenderRange,",
    "JumpToNextMarker, JumpToPreviousMarker,",
    "JumpToNextMarkerGroup, JumpToPreviousMarkerGroup,",
    "MarkFrame, UnmarkFrame, MarkFrameAs??, JumpToMarker??,",
    "TallyMarkerProperties",
};

// The build's date as module/about/build_date.cmake stamped it for this build.
std::string stampedBuildDate() {
  std::ifstream header(std::string(TALLYMARKER_BINARY_DIR) + "/module/about/generated/about/build_date.h");
  std::stringstream text;
  text << header.rdbuf();
  std::smatch found;
  // The matches in found point into this string, so it has to be a named object that lives as long
  // as they are used.
  const std::string all = text.str();
  if (!std::regex_search(all, found,
                         std::regex("YEAR (\\d+)\\s+#define TALLYMARKER_BUILD_MONTH (\\d+)\\s+"
                                    "#define TALLYMARKER_BUILD_DAY (\\d+)")))
    return "no stamped date";
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char date[32];
  // The stamped month runs from 1 to 12 and the table from 0. %2d pads a one-digit day with a
  // blank, so 2024, 1, 5 gives "Jan  5 2024".
  std::snprintf(date, sizeof date, "%s %2d %s", months[std::stoi(found[2]) - 1],
                std::stoi(found[3]), found[1].str().c_str());
  return date;
}

// Where a panel is centred over its parent is the About panel's own rule
// (unit/about_panel_test.cpp); here: the module passes the marker panel.
TEST_F(AboutTest, TheAboutButtonAndF1RunItOnceCentredOverTheMarkerPanel) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "F1" : "About button");
    const int32_t markerMiddle =
        panelAttr(markerPanel, PANEL_ATTR_X) + panelAttr(markerPanel, PANEL_ATTR_WIDTH) / 2;
    int runs = 0;
    withAbout(
        [&](PanelId about) {
          ++runs;
          EXPECT_EQ(mh.toolkit.title(about), aboutTitle);
          EXPECT_TRUE(mh.toolkit.isOpen(about));
          EXPECT_TRUE(mh.toolkit.isOpen(markerPanel)) << "the marker panel stays open";
          const int32_t middle =
              panelAttr(about, PANEL_ATTR_X) + panelAttr(about, PANEL_ATTR_WIDTH) / 2;
          // Both middles come from widths halved by integer division, so an odd width can set them
          // one pixel apart.
          EXPECT_NEAR(middle, markerMiddle, 1);
          mh.toolkit.closeByUser(about);
        },
        byKey);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mh.toolkit.panels(), std::vector<PanelId>{markerPanel}) << "destroyed once closed";
    EXPECT_TRUE(mh.toolkit.isOpen(markerPanel));
  }
}

TEST_F(AboutTest, LayoutFollowsTheLineHeightAndTheTabRow) {
  withAbout([&](PanelId about) {
    const int32_t lh = lineHeight();
    PanelControl *tabs = mh.toolkit.findControl(about, "#1");
    ASSERT_NE(tabs, nullptr);
    const int32_t tabHeight = controlAttr(tabs, CONTROL_ATTR_HEIGHT);
    // The toolkit's figures, on which the numbers below rest.
    EXPECT_EQ(lh, 15);
    EXPECT_EQ(tabHeight, 20);

    const AddedControl *list = addedKind("MultiListBoxControl");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->label, "Keys");
    EXPECT_EQ(list->descriptor.words.multiList.visibleRows, 18);
    // 19 rows in 18 places: the list scrolls by one row at most.
    mh.toolkit.choose(about, "#1", 1);
    mh.toolkit.scroll(about, "Keys", 100);
    EXPECT_EQ(mh.toolkit.firstVisibleRow(about, "Keys"), 1);
    const int32_t listX = controlAttr(list->control, CONTROL_ATTR_X);
    // The logo covers columns 3 to 102, so a list that starts at 110 stays clear of it.
    EXPECT_EQ(listX, 110);
    EXPECT_EQ(listX + controlAttr(list->control, CONTROL_ATTR_WIDTH),
              panelAttr(about, PANEL_ATTR_WIDTH))
        << "the list ends at the panel's right edge";
  });
}

TEST_F(AboutTest, TheModulesTextIsDrawnBelowTheTabRowWithThreeDividers) {
  withAbout([&](PanelId about) {
    redraw(about);
    std::vector<std::string> drawn;
    for (const DrawnText &text : texts) drawn.push_back(text.text);
    std::vector<std::string> expected = textLines;
    // The date is drawn third, after the title and the subtitle, so it goes in at index 2.
    expected.insert(expected.begin() + 2, stampedBuildDate());
    ASSERT_EQ(drawn, expected);

    // One line height (15) a line, below the tab row: an empty line after
    // the title and a divider's 20 at each "<HDIV>".  How lines are centred
    // and dividers drawn for any toolkit is unit/about_panel_test.cpp's.
    const std::vector<int32_t> lineTops{30,  60,  95,  110, 145, 160, 195, 210,
                                        225, 240, 255, 270, 285, 300, 315, 330};
    // The tops add up from the title's 30: 30 + 2 * 15 = 60 past the empty line, then 60 + 15 + 20
    // = 95 past the first divider; the other two dividers come before 145 and 195. The sizes are
    // asserted first because the loop indexes both lists.
    ASSERT_EQ(texts.size(), lineTops.size());
    for (size_t line = 0; line < texts.size(); ++line) {
      EXPECT_EQ(texts[line].y, lineTops[line]) << texts[line].text;
      EXPECT_EQ(texts[line].colour, line == 0 ? PALETTE_YELLOW : PALETTE_BLACK)
          << texts[line].text;
    }
    // A box without red is a divider's dark line, 8 below the divider's top: 60 + 15 + 8 = 83, 110
    // + 15 + 8 = 133 and 160 + 15 + 8 = 183.
    std::vector<int32_t> blackLines;
    for (const DrawnBox &box : boxes)
      if (box.red == 0) blackLines.push_back(box.y);
    EXPECT_EQ(blackLines, (std::vector<int32_t>{83, 133, 183}));
    // The logo is drawn pixel by pixel, and the count shows that one repaint draws its 100 by 200
    // pixels once and nothing else that way.
    EXPECT_EQ(pixels, 100 * 200);
  });
}

TEST_F(AboutTest, ReturnClosesItAndOtherKeysDoNot) {
  bool openAfterEsc = false;
  withAbout([&](PanelId about) {
    // KEY_RETURN + 0x100 still differs from Return within the low 16 bits, so it is another key; a
    // handler that looked at the low 8 bits alone would close the panel here.
    for (int32_t key : {KEY_ESCAPE, KEY_SPACE, KEY_F1, int32_t{'q'}, KEY_RETURN + 0x100}) {
      press(about, key);
      EXPECT_TRUE(mh.toolkit.isOpen(about)) << key;
    }
    // This is read after all five keys, not after Escape alone. It stays false if the lambda never
    // ran, so the check below fails then too.
    openAfterEsc = mh.toolkit.isOpen(about);
    press(about, KEY_RETURN | 0x10000);  // only the low 16 bits name the key
    EXPECT_FALSE(mh.toolkit.isOpen(about));
  });
  EXPECT_TRUE(openAfterEsc);
  EXPECT_TRUE(mh.toolkit.isOpen(markerPanel)) << "the marker panel goes on";
  EXPECT_TRUE(mh.toolkit.click(markerPanel, "Modify"));
  EXPECT_EQ(mh.toolkit.numberValue(markerPanel, "Modify"), 1.0);
}

TEST_F(AboutTest, TheClosedAboutPanelLeavesTheMarkerPanelsKeysAlone) {
  withAbout([&](PanelId about) { press(about, KEY_RETURN); });
  // The m key has to reach the marker panel's own handling and set Modify to 1, which a key
  // handler left over from the closed panel could prevent.
  press(markerPanel, 'm');
  EXPECT_EQ(mh.toolkit.numberValue(markerPanel, "Modify"), 1.0);
}

TEST_F(AboutTest, KeyListTitlesRowsAndTheRowPastTheEnd) {
  withAbout([&](PanelId about) {
    const AddedControl *list = addedKind("MultiListBoxControl");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(mh.toolkit.findControl(about, "Keys"), list->control);
    const auto &words = list->descriptor.words.multiList;
    // The list's callbacks take the control's user data as their first argument, so the test calls
    // them with the pointer the module stored there.
    void *record = controlUserData(list->control);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(words.rowCount(record), 19);
    const std::vector<std::vector<std::string>> cells{
        {"-1", "Key(s)", "Command"},
        {"0", "Esc", "Close Panel"},
        {"10", "Shift-F1 to Shift-F12", "Go To Marker At Key 1-12"},
        {"18", "F1", "About/Keys"},
        {"19", "", ""},
    };
    // Rows run from 0 to 18. Row -1 asks for the column titles, and row 19, one past the end, must
    // give empty strings and not null, which EXPECT_STREQ tells apart.
    for (const auto &cell : cells) {
      const int32_t row = std::stoi(cell[0]);
      EXPECT_STREQ(words.cellText(record, row, 0), cell[1].c_str()) << row;
      EXPECT_STREQ(words.cellText(record, row, 1), cell[2].c_str()) << row;
    }
  });
}

TEST_F(AboutTest, TabsSwitchBetweenTheTextAndTheKeyList) {
  withAbout([&](PanelId about) {
    EXPECT_EQ(mh.toolkit.drawState(about, "Keys"), "hidden");
    ASSERT_TRUE(mh.toolkit.choose(about, "#1", 1));
    EXPECT_EQ(mh.toolkit.drawState(about, "Keys"), "shown");
    redraw(about);
    EXPECT_TRUE(texts.empty()) << "no text on the Keys tab";
    EXPECT_EQ(pixels, 100 * 200) << "the logo stays";

    ASSERT_TRUE(mh.toolkit.choose(about, "#1", 0));
    EXPECT_EQ(mh.toolkit.drawState(about, "Keys"), "hidden");
    redraw(about);
    // The extra line is the date, which textLines leaves out.
    EXPECT_EQ(texts.size(), textLines.size() + 1);
  });
}

// The logo's 60,000 bytes as the checked-in data file holds them.
std::vector<uint8_t> logoBytes() {
  std::ifstream file(std::string(TALLYMARKER_SOURCE_DIR) + "/module/about/logo_data.cpp");
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  std::vector<uint8_t> bytes;
  // Only two lower-case hex digits with a comma after them count as a byte, so a change in how the
  // data file is written shows up as a total other than 60000.
  const std::regex hexByte("0x([0-9a-f]{2}),");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), hexByte);
       it != std::sregex_iterator(); ++it)
    bytes.push_back(static_cast<uint8_t>(std::stoi((*it)[1], nullptr, 16)));
  return bytes;
}

// Packs three bytes as red, green and blue under a full alpha: 0x12, 0x34, 0x56 give 0xFF123456.
// Pixel 2730 reads bytes 8190 to 8192, the last of which is the first byte of chunk 1.
uint32_t opaque(const std::vector<uint8_t> &bytes, size_t pixel) {
  return 0xFF000000u | uint32_t{bytes[pixel * 3]} << 16 | uint32_t{bytes[pixel * 3 + 1]} << 8 |
         bytes[pixel * 3 + 2];
}

TEST_F(AboutTest, TheLogoIsDrawnFromItsChunksAtThreeThree) {
  const std::vector<uint8_t> bytes = logoBytes();
  ASSERT_EQ(bytes.size(), 60000u);
  withAbout([&](PanelId about) {
    const tallytoolkit::Canvas picture = mh.toolkit.panelPicture(about);
    auto at = [&](int x, int y) {
      return picture.pixels[static_cast<size_t>(y * picture.width + x)];
    };
    // Column 30 of row 27 takes red and green from chunk 0, blue from chunk 1.
    EXPECT_EQ(at(3 + 30, 3 + 27), opaque(bytes, 2730));
    // Row 199, column 99 is pixel 199 * 100 + 99 = 19999, which reads bytes 59997 to 59999.
    EXPECT_EQ(at(3 + 99, 3 + 199), opaque(bytes, 19999)) << "the last three bytes of chunk 7";
    // Wrong pixels are counted so that a shifted logo gives one failure and not thousands.
    long wrong = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 100; ++x)
        if (at(3 + x, 3 + y) != opaque(bytes, static_cast<size_t>(y * 100 + x))) ++wrong;
    EXPECT_EQ(wrong, 0);
  });
}

}  // namespace
