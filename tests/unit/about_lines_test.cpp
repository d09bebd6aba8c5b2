// The module's About text and the date line's format.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "about/about_panel.h"
#include "about/date_text.h"

namespace tallymarker {
namespace {

struct DateCase {
  int32_t year, month, day;
  const char *text;
};

TEST(AboutLines, DatesHaveTheMonthsAbbreviationAndADayInTwoPlaces) {
  for (const DateCase &date :
       {DateCase{2026, 12, 22, "Dec 22 2026"}, DateCase{2023, 11, 5, "Nov  5 2023"},
        DateCase{2024, 1, 31, "Jan 31 2024"}, DateCase{1999, 9, 1, "Sep  1 1999"}}) {
    char buffer[16];
    formatDate(buffer, sizeof buffer, date.year, date.month, date.day);
    EXPECT_STREQ(buffer, date.text);
  }
}

TEST(AboutLines, ShortBuffersCutTheDate) {
  char buffer[4];
  formatDate(buffer, sizeof buffer, 2026, 12, 22);
  EXPECT_STREQ(buffer, "Dec");
}

TEST(AboutLines, TwentyTwoEntriesWithTheBuildDate) {
  buildAboutLines();
  int entries = 0;
  while (aboutLines[entries]) ++entries;
  EXPECT_EQ(entries, 22);
  EXPECT_EQ(aboutLines[22], nullptr);
  EXPECT_TRUE(std::regex_match(aboutLines[6], std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|"
                                                         "Oct|Nov|Dec) [ 123][0-9] [0-9]{4}")))
      << aboutLines[6];
  EXPECT_STREQ(aboutLines[1], "Tally Marker");
  EXPECT_STREQ(aboutLines[16], "NextFrameByPreviewStep, PreviousFrameByPreviewStep,");
  EXPECT_STREQ(aboutLines[21], "TallyMarkerProperties");
}

TEST(AboutLines, MarkupAndTextLines) {
  buildAboutLines();
  int texts = 0, emptyLines = 0, dividers = 0;
  for (const char *const *entry = aboutLines; *entry; ++entry) {
    if (std::strcmp(*entry, "<HDIV>") == 0)
      ++dividers;
    else if (std::strcmp(*entry, "<VTAB>") == 0)
      ++emptyLines;
    else if ((*entry)[0] != '<')
      ++texts;
  }
  EXPECT_EQ(texts, 16);
  EXPECT_EQ(emptyLines, 1);
  EXPECT_EQ(dividers, 3);
}

}  // namespace
}  // namespace tallymarker
