// The module's About text and the date line's format.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "about/about_panel.h"
#include "about/date_text.h"

namespace tallymarker {
namespace {

// Checks the text form of dates and the list of entries that makes up the About text. formatDate
// is run on fixed dates and on a buffer too small for the result. buildAboutLines is called first,
// then aboutLines is compared entry by entry up to its closing null.
struct DateCase {
  int32_t year, month, day;
  const char *text;
};

TEST(AboutLines, DatesHaveTheMonthsAbbreviationAndADayInTwoPlaces) {
  for (const DateCase &date :
       {DateCase{2026, 12, 22, "Dec 22 2026"}, DateCase{2023, 11, 5, "Nov  5 2023"},
        DateCase{2024, 1, 31, "Jan 31 2024"}, DateCase{1999, 9, 1, "Sep  1 1999"}}) {
    // The longest result is 11 characters and its terminator, so nothing is cut here.
    char buffer[16];
    formatDate(buffer, sizeof buffer, date.year, date.month, date.day);
    EXPECT_STREQ(buffer, date.text);
  }
}

TEST(AboutLines, ShortBuffersCutTheDate) {
  // Room for three characters and the terminator, which must be written even when the date is cut.
  char buffer[4];
  formatDate(buffer, sizeof buffer, 2026, 12, 22);
  EXPECT_STREQ(buffer, "Dec");
}

// Every entry of the About text in order; the build date's entry, which
// changes with each build, is checked by its form.
TEST(AboutLines, TheTextEntryByEntryThenTheEnd) {
  const char *const expected[] = {
      "<YELLOW>",
      "Tally Marker",
      "<VTAB>",
      "<BLACK>",
      "Frame Marking Tools for Lightwave 3D",
      "<HDIV>",
      nullptr,  // the build date
      "Released under the MIT licence",
      "<HDIV>",
      "Documentation: README.md in the TallyMarker repository",
      "tallymarker@users.invalid",
      "<HDIV>",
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
  buildAboutLines();
  // The count must follow the table above: entries 0 to 21 are compared and index 22 must be the
  // end.
  for (int entry = 0; entry < 22; ++entry) {
    // Stops at an early end of the list, before any later entry is read.
    ASSERT_NE(aboutLines[entry], nullptr) << entry;
    if (expected[entry]) {
      EXPECT_STREQ(aboutLines[entry], expected[entry]) << entry;
    }
  }
  // The whole entry must match. A day below 10 has a space in its first place, so " 5" passes and
  // "05" does not.
  EXPECT_TRUE(std::regex_match(aboutLines[6], std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|"
                                                         "Oct|Nov|Dec) [ 123][0-9] [0-9]{4}")))
      << aboutLines[6];
  // Code that walks the list stops at this null.
  EXPECT_EQ(aboutLines[22], nullptr);
}

}  // namespace
}  // namespace tallymarker
