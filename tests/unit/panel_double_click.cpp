// The Markers list's double-click test against a clock the test sets: two
// clicks on one row less than half a second apart jump Layout to the marker;
// a slower second click, another row or the toggle column do not.
#include <gtest/gtest.h>

#include <string>

#include "unit/about_fake_toolkit.h"
#include "panel/panel_state.h"
#include "panel/utc_clock.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

int64_t clockNow = 0;

struct ClickCase {
  const char *name;
  int32_t secondRow;
  int64_t gap;  // 100 ns units between the two clicks
  int32_t secondX;
  const char *pending;  // the command left for the master, or "" for none
};

class DoubleClick : public testing::FreshStore,
                    public ::testing::WithParamInterface<ClickCase> {
 protected:
  aboutfake::FakeToolkit toolkit;
  SceneInfo scene{1, 120, 1, 24.0};
  PanelState state{};
  PanelControl *list = nullptr;

  void SetUp() override {
    FreshStore::SetUp();
    ControlDescriptor listDescriptor{};
    listDescriptor.words.multiList.width = 300;
    listDescriptor.words.multiList.visibleRows = 10;
    list = toolkit.services()->addControl(nullptr, "MultiListBoxControl", &listDescriptor,
                                          "Markers");
    const ControlDescriptor plain{};
    state.modifyControl = toolkit.services()->addControl(nullptr, "BoolButtonControl", &plain,
                                                         "Modify");
    state.markerListControl = list;
    state.sceneInfo = &scene;
    activePanelState = &state;
    for (double seconds : {1.5, 3.0}) {
      Marker *marker = createMarker();
      marker->time = seconds;
      insertMarker(current(markerStore), marker);
    }
    utcClock = [] { return clockNow; };
  }

  void TearDown() override {
    utcClock = systemUtcTicks;
    activePanelState = nullptr;
    FreshStore::TearDown();
  }

  // A click on a row at x in the row, as the toolkit reports it to the list's handler.
  void click(int32_t row, int32_t x) {
    setControlInt(list, row);
    setControlAttrInt(list, CONTROL_ATTR_MOUSE_X, x);
    setControlAttrInt(list, CONTROL_ATTR_MOUSE_Y, 5);
    markerListEvent(list, nullptr);
  }

  std::string pending() const {
    return markerStore.PendingCommand ? markerStore.PendingCommand : "";
  }
};

TEST_P(DoubleClick, JumpsOnlyOnTheSameRowWithinHalfASecond) {
  const ClickCase &c = GetParam();
  clockNow = 1'000'000'000'000;  // far from any click of an earlier case
  click(0, 100);
  ASSERT_EQ(pending(), "");
  clockNow += c.gap;
  click(c.secondRow, c.secondX);
  EXPECT_EQ(pending(), c.pending);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClick,
    ::testing::Values(ClickCase{"same_row_just_in_time", 0, 4'999'999, 100, "GoToFrame 36"},
                      ClickCase{"same_row_at_once", 0, 0, 100, "GoToFrame 36"},
                      ClickCase{"same_row_half_a_second_later", 0, 5'000'000, 100, ""},
                      ClickCase{"same_row_a_second_later", 0, 10'000'000, 100, ""},
                      ClickCase{"other_row_at_once", 1, 1, 100, ""},
                      ClickCase{"same_row_in_the_toggle_column", 0, 1, 5, ""}),
    [](const ::testing::TestParamInfo<ClickCase> &param) { return param.param.name; });

TEST_F(DoubleClick, ASlowClickAfterAPairDoesNotJump) {
  clockNow = 2'000'000'000'000;
  click(1, 100);
  clockNow += 1;
  click(1, 100);
  EXPECT_EQ(pending(), "GoToFrame 72");
  replaceText(markerStore.PendingCommand, nullptr);
  clockNow += 6'000'000;
  click(1, 100);
  EXPECT_EQ(pending(), "") << "slow after the pair";
}

}  // namespace
}  // namespace tallymarker
