/*
 * Holds the About text as a null-terminated list of markup entries and lines to show, and
 * completes it with the build date. buildAboutLines must run before the list is walked: until then
 * entry 6 is null, which the loops over the list take as its end, so nothing after the first
 * divider would appear.
 */
#include "about/about_panel.h"
#include "about/build_date.h"
#include "about/date_text.h"

namespace tallymarker {

namespace {

static_assert(TALLYMARKER_BUILD_MONTH >= 1 && TALLYMARKER_BUILD_MONTH <= 12);

// Index of the null placeholder in aboutLines; it must follow when entries are added or removed
// above it.
constexpr int32_t buildDateLine = 6;

// Static storage, because aboutLines keeps a pointer to it.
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

void buildAboutLines() {
  formatDate(buildDate, sizeof buildDate, TALLYMARKER_BUILD_YEAR, TALLYMARKER_BUILD_MONTH,
             TALLYMARKER_BUILD_DAY);
  aboutLines[buildDateLine] = buildDate;
}

}  // namespace tallymarker
