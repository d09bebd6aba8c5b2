// The About panel's layout, drawing, keys and tabs against a stand-in toolkit
// whose text widths, line height and tab row height the tests choose.
#include "about/about_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/about_fake_toolkit.h"
#include "support/allocation.h"
#include "key_codes.h"

namespace tallymarker {
namespace {

using aboutfake::BoxCall;
using aboutfake::FakeControl;
using aboutfake::FakeToolkit;
using aboutfake::TextCall;

// Builds About panels on the fake toolkit and checks their layout, drawing, centring, modal loop
// and key list. The fixture's build creates a panel without running it; tests then read the
// attributes stored, or paint it and read the recorded calls. Expected positions follow from the
// logo's 100 by 200 pixels, the widths of the texts and the line height. The AboutKeyList tests
// call the list's row, cell and column functions directly on a record.
const char *const twoPairs[] = {"Esc", "Close Panel", "F1", "About/Keys", nullptr};

class AboutPanelTest : public ::testing::Test {
 protected:
  FakeToolkit toolkit;
  AboutPanel about{};
  // Taken before the test body builds anything, as the level TearDown must get back to.
  int64_t allocationsBefore = liveAllocationCount();

  void TearDown() override {
    // Runs after tests that already destroyed the panel or got none, so destroyAboutPanel has to
    // accept such a record.
    destroyAboutPanel(about);
    // Ends forced failures even when a test left early, so they can't spill into the next one.
    stopFailingAllocations();
    EXPECT_EQ(liveAllocationCount(), allocationsBefore);
  }

  void build(const char *const *lines, const char *const *keyPairs = nullptr,
             PanelId parent = nullptr) {
    // The false argument leaves out the modal loop, so a test can look at the panel before running
    // it.
    createAboutPanel(about, toolkit.services(), "TallyMarker", lines, parent, false, keyPairs);
    ASSERT_NE(about.panel, nullptr);
  }

  int32_t panelNumber(int32_t attribute) { return about.panel->numbers[attribute]; }

  std::vector<std::string> drawnTexts() {
    std::vector<std::string> texts;
    for (const TextCall &call : toolkit.texts) texts.push_back(call.text);
    return texts;
  }

  const TextCall &drawn(const std::string &text) {
    // The first match wins, so texts looked up here should be unique in the panel. The reference
    // is good until the next paint clears the list.
    for (const TextCall &call : toolkit.texts)
      if (call.text == text) return call;
    ADD_FAILURE() << text << " was not drawn";
    // Static, so a reference to it outlives the call and the caller's next checks can still read
    // it.
    static const TextCall none{};
    return none;
  }
};

TEST_F(AboutPanelTest, ShortTextStandsLevelWithTheLogosMiddle) {
  const char *const lines[] = {"one", "two", "six", "ten", nullptr};
  build(lines);
  EXPECT_EQ(about.panel->title, "About TallyMarker");
  // Four lines of 15 make 60, so the text starts at 136 / 2 = 68 beside a logo 200 high.
  EXPECT_EQ(about.textTop, (200 - 60 - 4) / 2);
  EXPECT_EQ(panelNumber(PANEL_ATTR_HEIGHT), 240);
  // Logo 100, the widest text 30 and 20 of margins give 150.
  EXPECT_EQ(panelNumber(PANEL_ATTR_WIDTH), 100 + 30 + 20);
  EXPECT_TRUE(toolkit.controls.empty()) << "no key table, no tab row and no list";

  toolkit.paint(about.panel);
  ASSERT_EQ(drawnTexts(), (std::vector<std::string>{"one", "two", "six", "ten"}));
  for (int line = 0; line < 4; ++line) EXPECT_EQ(toolkit.texts[line].y, 68 + 15 * line);
  EXPECT_EQ(toolkit.pixels, 100 * 200) << "the logo, pixel by pixel";
}

TEST_F(AboutPanelTest, LinesAreCentredAndDividersSpanTheTextArea) {
  const char *const lines[] = {"<YELLOW>", "Title", "<HDIV>", "wide", "<BLACK>", "x", nullptr};
  toolkit.widths = {{"Title", 51}, {"wide", 300}, {"x", 7}};
  build(lines);
  EXPECT_EQ(panelNumber(PANEL_ATTR_WIDTH), 420);
  // A divider counts 20 and a colour token nothing, so the text is 65 high and top is 131 / 2 =
  // 65.
  const int32_t top = (200 - (15 + 20 + 15 + 15) - 4) / 2;
  EXPECT_EQ(about.textTop, top);

  toolkit.paint(about.panel);
  ASSERT_EQ(drawnTexts(), (std::vector<std::string>{"Title", "wide", "x"}));
  // Centred between x 110 and x 410, each half truncated.
  EXPECT_EQ(drawn("Title").x, 110 + (150 - 25));
  EXPECT_EQ(drawn("wide").x, 110);
  EXPECT_EQ(drawn("x").x, 110 + (150 - 3));
  EXPECT_EQ(drawn("Title").y, top);
  EXPECT_EQ(drawn("wide").y, top + 15 + 20);
  EXPECT_EQ(drawn("x").y, top + 15 + 20 + 15);
  EXPECT_EQ(drawn("Title").colour, PALETTE_YELLOW);
  // A colour token holds until the next one, across the divider too.
  EXPECT_EQ(drawn("wide").colour, PALETTE_YELLOW);
  EXPECT_EQ(drawn("x").colour, PALETTE_BLACK);

  // The divider 8 pixels below the y the text had reached: grey, black, light.
  const int32_t y = top + 15 + 8;
  const std::vector<BoxCall> strips{{100, 100, 100, 121, y - 1, 278, 1},
                                    {0, 0, 0, 120, y, 280, 1},
                                    {200, 200, 200, 121, y + 1, 278, 1}};
  ASSERT_EQ(toolkit.boxes.size(), strips.size());
  for (size_t strip = 0; strip < strips.size(); ++strip) {
    const BoxCall &box = toolkit.boxes[strip];
    const BoxCall &want = strips[strip];
    EXPECT_EQ(
        (std::vector<int32_t>{box.red, box.green, box.blue, box.x, box.y, box.width, box.height}),
        (std::vector<int32_t>{want.red, want.green, want.blue, want.x, want.y, want.width,
                              want.height}))
        << "strip " << strip;
  }
}

TEST_F(AboutPanelTest, TokensAreRecognisedInAnyCase) {
  const char *const lines[] = {"<hdiv>", "<Yellow>", "<vTaB>", "yellow", "<black>",
                               "black",  "<HDIV >",  "<BLUE>", nullptr};
  build(lines);
  // The heights are a divider of 20, an empty line of 15 and four texts of 15, 95 in total. That
  // puts the text at 101 / 2 = 50.
  EXPECT_EQ(about.textTop, (200 - (20 + 15 + 15 + 15 + 15 + 15) - 4) / 2);
  toolkit.paint(about.panel);
  // A token with a space inside it and an unknown token are drawn as plain text and take up a
  // line.
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"yellow", "black", "<HDIV >", "<BLUE>"}));
  EXPECT_EQ(drawn("yellow").colour, PALETTE_YELLOW);
  EXPECT_EQ(drawn("black").colour, PALETTE_BLACK);
  EXPECT_EQ(drawn("yellow").y, about.textTop + 20 + 15);
  EXPECT_EQ(toolkit.boxes.size(), 3u) << "one divider";
}

// A line height and tab row height to build with, and the panel height and list rows they must
// lead to.
struct Metrics {
  int32_t lineHeight;
  int32_t tabHeight;
  int32_t panelHeight;
  int32_t listRows;
};

// The About text: sixteen text lines, one empty line and three dividers.
TEST_F(AboutPanelTest, TheAboutTextWithTheKeysTab) {
  buildAboutLines();
  // The expected heights fit dividers 5 higher than a line. For a line height of 20, 17 lines make
  // 340 and three dividers 75; with 20 for the tab row and 40 of margins that is 475. The list
  // then has (475 - 40 - 60 - 20) / 20 = 17 rows, the rest cut off.
  for (const Metrics &metrics : {Metrics{15, 20, 20 + 315 + 40, 18}, Metrics{20, 20, 475, 17},
                                 Metrics{12, 24, 24 + 255 + 40, 18}}) {
    SCOPED_TRACE(metrics.lineHeight);
    toolkit.metrics.lineHeight = metrics.lineHeight;
    toolkit.tabRowHeight = metrics.tabHeight;
    // find returns the oldest match, so without this it would give the list from the round before.
    toolkit.controls.clear();
    // build reuses the same record, so the previous panel has to be released first.
    destroyAboutPanel(about);
    build(aboutLines, twoPairs);
    EXPECT_EQ(panelNumber(PANEL_ATTR_HEIGHT), metrics.panelHeight);
    FakeControl *list = toolkit.find("MultiListBoxControl");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->descriptor.words.multiList.visibleRows, metrics.listRows);
    EXPECT_EQ(about.textTop, metrics.tabHeight + 10) << "the text starts below the tab row";
  }
}

TEST_F(AboutPanelTest, AToolkitWithoutALineHeightGetsAListWithoutRows) {
  // The row count comes from dividing by the line height, so zero needs a case of its own.
  toolkit.metrics.lineHeight = 0;
  const char *const lines[] = {"text", nullptr};
  build(lines, twoPairs);
  FakeControl *list = toolkit.find("MultiListBoxControl");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->descriptor.words.multiList.visibleRows, 0);
}

TEST_F(AboutPanelTest, WithoutKeysTheAboutTextStartsAtTheTop) {
  buildAboutLines();
  build(aboutLines);
  EXPECT_EQ(about.textTop, 10);
  // The text's 315 is more than the logo's 200, so here the text decides the height.
  EXPECT_EQ(panelNumber(PANEL_ATTR_HEIGHT), 315 + 40);
  EXPECT_EQ(about.tabControl, nullptr);
  EXPECT_EQ(about.keyListControl, nullptr);
}

TEST_F(AboutPanelTest, TheTabRowAndTheKeyListArePlacedAndWired) {
  const char *const lines[] = {"abcdefghijklmnopqrstuvwxyz0123", nullptr};  // 300 wide
  build(lines, twoPairs);
  FakeControl *tabs = toolkit.find("TabChoiceControl");
  FakeControl *list = toolkit.find("MultiListBoxControl");
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(tabs->label, "");
  EXPECT_STREQ(tabs->descriptor.words.choice.items[0], "About");
  EXPECT_STREQ(tabs->descriptor.words.choice.items[1], "Keys");
  // The items end with a null, as the text lists do.
  EXPECT_EQ(tabs->descriptor.words.choice.items[2], nullptr);
  // The logo's 100 and a margin of 10.
  EXPECT_EQ(tabs->numbers[CONTROL_ATTR_X], 110);
  EXPECT_EQ(tabs->numbers[CONTROL_ATTR_Y], 0);
  EXPECT_EQ(tabs->numbers[CONTROL_ATTR_WIDTH], 200);
  EXPECT_EQ(tabs->userData, &about);
  EXPECT_EQ(tabs->event, aboutTabEvent);

  EXPECT_EQ(list->label, "Keys");
  EXPECT_EQ(list->descriptor.words.multiList.width, 320);
  EXPECT_EQ(list->descriptor.words.multiList.firstRow, 0);
  // Gives 135 / 15 = 9 rows. The 45 equals three lines and the 20 is the tab row's height.
  EXPECT_EQ(list->descriptor.words.multiList.visibleRows, (200 - 45 - 20) / 15);
  EXPECT_EQ(list->numbers[CONTROL_ATTR_X], 110);
  EXPECT_EQ(list->numbers[CONTROL_ATTR_Y], 0 + 20 + 7 - 12);
  // The list is asked for at 320 wide and then set to 310, so that it does not pass the panel's
  // edge.
  EXPECT_EQ(list->numbers[CONTROL_ATTR_WIDTH], 420 - 110) << "ends at the panel's right edge";
  // The About tab is shown first, so the list has to be ghosted and erased before the panel opens.
  EXPECT_EQ(list->drawModes, (std::vector<int32_t>{DRAW_GHOST, DRAW_ERASE})) << "starts hidden";
  EXPECT_EQ(list->userData, &about);
  EXPECT_EQ(list->event, nullptr);
  EXPECT_EQ(about.panel->values[PANEL_ATTR_USER_DATA], &about);
}

// One run with or without a parent panel, and the position it must open at.
struct Centring {
  const char *name;
  bool withParent;
  int32_t expectedX;
  int32_t expectedY;
};

TEST_F(AboutPanelTest, RunCentresOverTheParentOrTheScreen) {
  const char *const lines[] = {"odd", nullptr};
  toolkit.widths = {{"odd", 301}};  // a panel 421 wide and 240 high
  PanelRecord parent;
  parent.numbers = {
      {PANEL_ATTR_X, 100}, {PANEL_ATTR_Y, 50}, {PANEL_ATTR_WIDTH, 241}, {PANEL_ATTR_HEIGHT, 301}};
  toolkit.metrics.screenWidth = 1025;
  toolkit.metrics.screenHeight = 769;
  // Halves are truncated before they are subtracted. Over the parent, 241 gives 120 and 421 gives
  // 210, so x is 100 - 90 = 10 and y is 50 + 150 - 120 = 80. On the screen the results are 302 and
  // 264.
  for (const Centring &centring : {Centring{"parent", true, 100 + (120 - 210), 50 + (150 - 120)},
                                   Centring{"screen", false, 512 - 210, 384 - 120}}) {
    SCOPED_TRACE(centring.name);
    destroyAboutPanel(about);
    build(lines, twoPairs, centring.withParent ? &parent : nullptr);
    int32_t rowsInLoop = -1;
    // The rows are counted inside the loop, because the list reports none until the panel is being
    // run.
    toolkit.modalLoop = [&](PanelId) { rowsInLoop = keyRowCount(&about); };
    EXPECT_EQ(keyRowCount(&about), 0) << "no rows before the modal loop";
    runAboutPanel(about);
    EXPECT_EQ(about.panel->openFlags, PANEL_FLAG_KEYS);
    // openX and openY were copied when the panel opened, which shows that it was placed before
    // opening and not moved afterwards.
    EXPECT_EQ(about.panel->openX, centring.expectedX);
    EXPECT_EQ(about.panel->openY, centring.expectedY);
    EXPECT_EQ(panelNumber(PANEL_ATTR_X), centring.expectedX);
    EXPECT_EQ(panelNumber(PANEL_ATTR_Y), centring.expectedY);
    EXPECT_EQ(rowsInLoop, 2);
  }
}

TEST_F(AboutPanelTest, RunNowReturnsAfterTheModalLoop) {
  const char *const lines[] = {"text", nullptr};
  bool looped = false;
  toolkit.modalLoop = [&](PanelId panel) {
    looped = true;
    EXPECT_TRUE(panel->open);
    // Calls the panel's own key callback, which must therefore be set by the time the loop runs.
    toolkit.pressKey(panel, KEY_RETURN);
  };
  // The true argument makes creation run the panel itself, so looped is already set on return.
  createAboutPanel(about, toolkit.services(), "X", lines, nullptr, true, nullptr);
  EXPECT_TRUE(looped);
  EXPECT_FALSE(about.panel->open);
  destroyAboutPanel(about);
  // The fake keeps destroyed panels, so the flag can still be read here.
  EXPECT_TRUE(toolkit.panels.back()->destroyed);
  EXPECT_EQ(about.logo, nullptr);
}

TEST_F(AboutPanelTest, TitleIsCutToTheBuffer) {
  const std::string longTitle(400, 't');
  const char *const lines[] = {nullptr};
  createAboutPanel(about, toolkit.services(), longTitle.c_str(), lines, nullptr, false, nullptr);
  ASSERT_NE(about.panel, nullptr);
  // "About " takes 6 characters and 249 of the title fit after it: 255 in total, and a terminator.
  EXPECT_EQ(about.panel->title, "About " + std::string(249, 't'));
}

TEST_F(AboutPanelTest, NoPanelMeansNothingToRun) {
  toolkit.refuseCreatePanel = true;
  const char *const lines[] = {"text", nullptr};
  bool looped = false;
  toolkit.modalLoop = [&](PanelId) { looped = true; };
  // Called directly, since build insists on a panel. Creation must stop before it adds controls or
  // runs the loop.
  createAboutPanel(about, toolkit.services(), "X", lines, nullptr, true, twoPairs);
  EXPECT_EQ(about.panel, nullptr);
  EXPECT_FALSE(looped);
  EXPECT_TRUE(toolkit.controls.empty());
}

TEST_F(AboutPanelTest, WithoutItsLogoThePanelLaysOutAsForAnEmptyPicture) {
  const char *const lines[] = {"text", nullptr};
  // In force during build alone, so the paint below runs with allocation working again.
  failAllocation(1, false);
  build(lines);
  stopFailingAllocations();
  EXPECT_EQ(about.logo, nullptr);
  // A missing logo counts as 0 by 0: the width is the text's 40 and 20 of margins, the height one
  // line and 40.
  EXPECT_EQ(panelNumber(PANEL_ATTR_WIDTH), 0 + 40 + 20);
  EXPECT_EQ(panelNumber(PANEL_ATTR_HEIGHT), 15 + 40);
  toolkit.paint(about.panel);
  EXPECT_EQ(toolkit.pixels, 0);
  // The text fills its area exactly, so it starts at the left margin of 10.
  EXPECT_EQ(drawn("text").x, 10 + (20 - 20));
}

TEST(AboutKeyList, RowsOnlyOnceReady) {
  AboutPanel record{};
  record.keyPairs = twoPairs;
  EXPECT_EQ(keyRowCount(nullptr), 0);
  EXPECT_EQ(keyRowCount(&record), 0);
  // Setting ready by hand stands for running the panel; the same pairs now give two rows.
  record.ready = 1;
  EXPECT_EQ(keyRowCount(&record), 2);
  // The count is also stored in the record.
  EXPECT_EQ(record.keyRows, 2);
  const char *const unpaired[] = {"a", "1", "b", nullptr};
  record.keyPairs = unpaired;
  // Three entries make one full pair, and the lone "b" gives no row.
  EXPECT_EQ(keyRowCount(&record), 1) << "a key without its action is left out";
  record.keyPairs = nullptr;
  EXPECT_EQ(keyRowCount(&record), 0);
}

// A cell position and its expected text; row -1 is the heading.
struct Cell {
  int32_t row;
  int32_t column;
  const char *text;
};

TEST(AboutKeyList, CellTexts) {
  AboutPanel record{};
  record.keyPairs = twoPairs;
  record.ready = 1;
  // Called for the count it leaves in keyRows, not for its result.
  keyRowCount(&record);
  // Rows or columns outside the table give an empty string, not null, so a caller can draw the
  // result as it is.
  for (const Cell &cell :
       {Cell{-1, 0, "Key(s)"}, Cell{-1, 1, "Command"}, Cell{0, 0, "Esc"}, Cell{0, 1, "Close Panel"},
        Cell{1, 0, "F1"}, Cell{1, 1, "About/Keys"}, Cell{2, 0, ""}, Cell{2, 1, ""}, Cell{-2, 0, ""},
        Cell{1, 2, ""}, Cell{0, -1, ""}}) {
    EXPECT_STREQ(keyCellText(&record, cell.row, cell.column), cell.text)
        << cell.row << ", " << cell.column;
  }
  // Without a record even the heading is empty.
  EXPECT_STREQ(keyCellText(nullptr, -1, 0), "");
  EXPECT_STREQ(keyCellText(nullptr, 0, 0), "");
}

TEST(AboutKeyList, ColumnWidthsFollowTheList) {
  // Declared before the record and still alive when the panel is destroyed at the end, since
  // destruction goes through its services.
  FakeToolkit toolkit;
  AboutPanel record{};
  const char *const lines[] = {"abcdefghijklmnopqrstuvwxyz0123", nullptr};
  createAboutPanel(record, toolkit.services(), "X", lines, nullptr, false, twoPairs);
  EXPECT_EQ(keyColumnWidth(&record, 0), 100);
  // The second column follows from the list's set width of 310, which leaves 170; both columns
  // together take 270.
  EXPECT_EQ(keyColumnWidth(&record, 1), 310 - 140);
  EXPECT_EQ(keyColumnWidth(&record, 2), 0) << "two columns";
  EXPECT_EQ(keyColumnWidth(&record, -1), 0);
  destroyAboutPanel(record);
}

}  // namespace
}  // namespace tallymarker
