// Texts cut to fit a list column.
#include <gtest/gtest.h>

#include "elide_text.h"
#include "rich_text.h"

namespace {

using tallytoolkit::elideToWidth;
using tallytoolkit::measureRichText;

// Texts are cut to widths derived from their own measured size, so the checks do not depend on the
// font's exact metrics.
TEST(ElideText, AFittingTextStaysWhole) {
  const std::string text = "Close Panel";
  EXPECT_EQ(elideToWidth(text, measureRichText(text)), text);
  EXPECT_EQ(elideToWidth("", 0), "");
}

TEST(ElideText, AWideTextIsCutOnACharacterAndEndsWithAnEllipsis) {
  for (const std::string text : {"Shift-F1 to Shift-F12", "Ünïcödé näme thät göes ön"}) {
    const int width = measureRichText(text) / 2;
    const std::string cut = elideToWidth(text, width);
    ASSERT_GT(cut.size(), 3u);
    EXPECT_TRUE(cut.ends_with("\xE2\x80\xA6")) << cut;
    EXPECT_LE(measureRichText(cut), width) << cut;
    // The ellipsis takes three bytes in UTF-8, and what stands before it must be an unchanged
    // start of the text.
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << cut;
    // A byte of the form 10xxxxxx continues a character. Cutting "ü" (C3 BC) in half would leave
    // BC next, and BC & C0 is 80.
    const auto next = static_cast<unsigned char>(text[kept.size()]);
    EXPECT_NE(next & 0xC0u, 0x80u) << "cut inside a character: " << cut;
  }
}

TEST(ElideText, AnImageTextIsNeverCut) {
  const std::string image = "\3(i:MIMG_CHECKMARK)";
  EXPECT_EQ(elideToWidth(image, 2), image);
}

}  // namespace
