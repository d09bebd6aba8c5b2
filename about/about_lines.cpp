/*
 * Holds the text of the About window as a null-terminated table of strings and markup words, and
 * fills in the one entry that is composed at run time. buildAboutLines must run before the table
 * is read, because until then entry 6 is null and a reader that stops at the first null would end
 * there.
 */
#include <cstdio>

#include "about/about_panel.h"
#include "about/build_date.h"

namespace tallymarker {

namespace {

// The month is used as an index into a table of 12 names, so a value outside 1 to 12 stops the
// build.
static_assert(TALLYMARKER_BUILD_MONTH >= 1 && TALLYMARKER_BUILD_MONTH <= 12);

// Counted from 0, this is the null entry after the first "<HDIV>" that follows the subtitle; it
// must move with the table when lines are added above it.
constexpr int32_t buildDateLine = 6;

// Static storage, since aboutLines keeps a pointer to it. "Dec 22 2026" takes 11 characters and
// the terminator, so 12 of the 16 bytes.
char buildDate[16];

}  // namespace

// The build date's entry is filled in at start-up.
const char *aboutLines[23] = {
    "<YELLOW>",
    "Tally Marker",
    "<VTAB>",
    "<BLACK>",
    "Frame Marking Tools for Lightwave 3D",
    "<HDIV>",
    nullptr,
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
    nullptr,
};

// "Dec 22 2026": the month's abbreviation, the day in two places, the year.
void buildAboutLines() {
  static const char *const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Month 12 picks months[11], "Dec". A one-digit day is padded with a space, as in "Jan  5 2026",
  // which keeps the length constant.
  std::snprintf(buildDate, sizeof buildDate, "%s %2d %d", months[TALLYMARKER_BUILD_MONTH - 1],
                TALLYMARKER_BUILD_DAY, TALLYMARKER_BUILD_YEAR);
  aboutLines[buildDateLine] = buildDate;
}

}  // namespace tallymarker
