// The drawing table, the palette, and the order in which a panel is painted.
#include <algorithm>
#include <cmath>
#include <set>

#include "support/contrast_ratio.h"
#include "toolkit/toolkit_test_panel.h"
#include "font.h"

namespace {

// The tests draw through the module's drawing table into an open panel, then take a picture of the
// panel or screen and compare single pixels. Pictures are stored row by row with one 32-bit colour
// per pixel, so a position is found as y * width + x, with no bounds check: callers must stay
// inside the canvas. Expected colours are built in the same format, with alpha in the top byte.
// Colours that depend on the look, such as the background, are sampled from a picture and not
// written down.
uint32_t pixel(const tallytoolkit::Canvas &canvas, int x, int y) {
  return canvas.pixels[static_cast<size_t>(y * canvas.width + x)];
}

// Each component must lie in 0 to 255, or it spills into the next one. For example, 10, 20, 30
// gives 0xFF0A141E.
uint32_t opaque(int red, int green, int blue) {
  return 0xFF000000u | static_cast<uint32_t>(red << 16 | green << 8 | blue);
}

// The panel's size is fixed at 200 by 100 before any test opens it, so the last pixel is (199, 99)
// and the coordinates in the tests can be plain numbers.
class Drawing : public ToolkitTest {
 protected:
  Drawing() {
    setPanelNumber(PANEL_ATTR_WIDTH, 200);
    setPanelNumber(PANEL_ATTR_HEIGHT, 100);
  }
  // The base class is built first, so services is already set when this reference is bound.
  const DrawFuncs &draw = *services->drawFuncs;
};

TEST_F(Drawing, BoxesAndPixelsLandInTheCanvasClippedToIt) {
  open();
  // The box would reach to (239, 139), so only its part from (190, 90) to (199, 99) lands in the
  // panel.
  draw.fillBoxRGB(panel, 10, 20, 30, 190, 90, 50, 50);
  // Components above 255 are held at 255, which makes this pixel white.
  draw.putPixelRGB(panel, 300, 400, 500, 5, 6);
  // This point is left of the canvas and below it. Unclipped, its index would be 500 * 200 - 1 =
  // 99999, far past the 20000 pixels there are.
  draw.putPixelRGB(panel, 1, 1, 1, -1, 500);
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  EXPECT_EQ(pixel(picture, 199, 99), opaque(10, 20, 30));
  EXPECT_EQ(pixel(picture, 190, 90), opaque(10, 20, 30));
  EXPECT_NE(pixel(picture, 189, 90), opaque(10, 20, 30));
  EXPECT_EQ(pixel(picture, 5, 6), opaque(255, 255, 255));
}

TEST_F(Drawing, LinesTakePaletteColoursThatStandOutFromTheBackground) {
  open();
  const uint32_t background = pixel(toolkit.panelPicture(panel), 50, 50);
  const int32_t codes[] = {PALETTE_BLACK, PALETTE_SHADOW, PALETTE_YELLOW, PALETTE_HIGHLIGHT};
  std::vector<uint32_t> seen;
  for (int i = 0; i < 4; ++i) {
    // The lines lie at y 10, 15, 20 and 25, so none covers another or the background sample at
    // (50, 50).
    draw.strokeLine(panel, codes[i], 10, 10 + i * 5, 100, 10 + i * 5);
    seen.push_back(pixel(toolkit.panelPicture(panel), 50, 10 + i * 5));
    EXPECT_NE(seen.back(), background) << i;
  }
  EXPECT_EQ(seen[0], opaque(0, 0, 0));
  // A set drops duplicates, so a size of 4 means that the four colours all differ.
  EXPECT_EQ(std::set<uint32_t>(seen.begin(), seen.end()).size(), 4u);
  // A 45-degree line from its first to its last point.
  draw.strokeLine(panel, PALETTE_BLACK, 182, 98, 198, 82);
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  // Step 0 reads (182, 98) and step 16 reads (198, 82), so both end points must be painted as well
  // as the points between.
  for (int step = 0; step <= 16; ++step) {
    EXPECT_EQ(pixel(picture, 182 + step, 98 - step), opaque(0, 0, 0)) << step;
  }
}

// The palette codes the module writes text in read on the panel's
// background at a contrast of at least 4.5:1.
TEST_F(Drawing, TextColoursReadOnThePanelBackground) {
  open();
  const uint32_t background = pixel(toolkit.panelPicture(panel), 50, 50);
  for (int32_t code : {PALETTE_BLACK, PALETTE_YELLOW}) {
    draw.strokeLine(panel, code, 10, 10, 100, 10);
    EXPECT_GE(contrast(pixel(toolkit.panelPicture(panel), 50, 10), background), 4.5) << code;
  }
}

// A button that is on reads as well as one that is off.
TEST_F(Drawing, AButtonsLabelReadsOnItsFaceOnAndOff) {
  PanelControl *button = add("BoolButtonControl", descriptor(DESCRIPTOR_BOOLEAN), "Modify");
  open();
  for (int32_t on : {0, 1}) {
    set(button, CONTROL_ATTR_VALUE, on);
    const tallytoolkit::Rect area{get(button, CONTROL_ATTR_X), get(button, CONTROL_ATTR_Y),
                                  get(button, CONTROL_ATTR_WIDTH),
                                  get(button, CONTROL_ATTR_HEIGHT)};
    // The inset leaves out the button's border, whose contrast could otherwise stand in for the
    // label's.
    EXPECT_GE(strongestContrast(toolkit.panelPicture(panel), area.inset(2)), 4.5) << on;
  }
}

// Japanese and other CJK names draw from the fallback font, not as blanks.
TEST(FontFallback, CjkTextDrawsItsCharacters) {
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, 120, 20, opaque(255, 255, 255));
  tallytoolkit::Painter painter(canvas);
  auto &font = tallytoolkit::Font::shared();
  const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // "Japanese"
  // The result is the x where the text ends, so taking off the starting 2 must give the measured
  // width.
  const int end = font.draw(painter, text, 2, 2, opaque(0, 0, 0));
  const auto inked = std::count_if(canvas.pixels.begin(), canvas.pixels.end(),
                                   [&](uint32_t pixel) { return pixel != opaque(255, 255, 255); });
  EXPECT_GT(inked, 60);
  EXPECT_EQ(end - 2, font.measure(text));
  EXPECT_GE(font.measure(text), 3 * 10);  // three whole ideographs, not three blanks
}

TEST_F(Drawing, TextIsAntialiasedAndMeasured) {
  open();
  const int32_t short_ = draw.measureText(panel, "Tally");
  const int32_t long_ = draw.measureText(panel, "Tally Marker");
  EXPECT_GT(short_, 15);
  EXPECT_GT(long_, short_);
  draw.writeText(panel, "Tally Marker", PALETTE_BLACK, 10, 40);
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  std::set<uint32_t> colours;
  int inked = 0;
  // The y given to writeText is the top of the line, so the ink is looked for in the 15 rows from
  // there down, and row 38 must still be bare.
  for (int y = 40; y < 55; ++y) {
    for (int x = 10; x < 10 + long_; ++x) {
      colours.insert(pixel(picture, x, y));
      // The ink is black, so the lowest byte, blue, is enough to tell how dark a pixel is.
      inked += (pixel(picture, x, y) & 0xFF) < 48;  // (nearly) full ink: a stem's core
    }
  }
  EXPECT_GT(inked, 10);
  EXPECT_GT(colours.size(), 4u);  // shades between ink and background
  for (int x = 0; x < 200; ++x) {
    EXPECT_EQ(pixel(picture, x, 38), pixel(picture, 0, 0)) << "above the line at " << x;
  }
}

// The rows of a box in which some pixel differs from `background`.
int inkedRows(const tallytoolkit::Canvas &picture, int x, int y, int width, int height,
              uint32_t background) {
  int rows = 0;
  for (int row = y; row < y + height; ++row) {
    bool inked = false;
    for (int column = x; column < x + width; ++column) {
      inked = inked || pixel(picture, column, row) != background;
    }
    rows += inked;
  }
  return rows;
}

// An edit field draws its text whole, accents and descenders included: as
// many rows of ink as the same text drawn on the panel.
TEST_F(Drawing, AnEditFieldDrawsItsTextWhole) {
  // The letters with descenders and the accented capitals, written as UTF-8 bytes, make the ink
  // reach both the bottom and the top of the line.
  const char *text = "gjpqy \xC3\x89\xC3\x80\xC3\x96";
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  setText(field, text);
  open();
  draw.writeText(panel, text, PALETTE_BLACK, 10, 70);
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  // The box runs from row 60 to 89, wider than the text on both sides, so nothing drawn on the
  // panel is missed. The background comes from (5, 95), which is clear of the text.
  const int written = inkedRows(picture, 10, 60, 100, 30, pixel(picture, 5, 95));
  // This floor keeps the comparison below from passing on two blank areas.
  EXPECT_GE(written, 12);
  // The field's well, right of the label, between its frame lines.
  const int left = get(field, CONTROL_ATTR_X) + draw.measureText(panel, "Name") + 6;
  const int top = get(field, CONTROL_ATTR_Y) + 2;
  // The scan covers 13 rows inside the frame, and its background is sampled inside the well, to
  // the right of the text. With the floor of 12 above, the counts can agree only at 12 or 13, so a
  // clipped row shows as a difference.
  EXPECT_EQ(inkedRows(picture, left + 2, top + 1, 70, 13, pixel(picture, left + 100, top + 7)),
            written);
}

// At the widths the panels give them, these texts fit without an ellipsis:
// list cells keep 1 pixel each side, a popup 17 pixels for its arrow.
TEST_F(Drawing, ThePanelsTextsFitTheirColumns) {
  open();
  struct Case {
    const char *text;
    int width;
  };
  for (const Case &test : {Case{"Follow through", 80 - 2}, Case{"10.0417", 50 - 2},
                           Case{"1234.5", 50 - 2}, Case{"Yes", 20 - 2}, Case{"On", 20 - 2},
                           Case{"Key", 20 - 2}, Case{"Seconds", 65 - 17},
                           Case{"Shift-F1 to Shift-F12", 100 - 2}}) {
    EXPECT_LE(draw.measureText(panel, test.text), test.width) << test.text;
  }
}

// Fills the whole panel red.
void paintRed(PanelId panel, void *userData, int32_t) {
  // The drawing table arrives as the panel's user data. The box is larger than the panel and
  // relies on clipping to fill it.
  static_cast<const DrawFuncs *>(userData)->fillBoxRGB(panel, 255, 0, 0, 0, 0, 1000, 1000);
  ToolkitTest::record({"draw"});
}

TEST_F(Drawing, ThePanelDrawsOverTheBackgroundAndUnderTheControls) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(60), "Button");
  // User data is a plain void pointer, hence the const_cast; paintRed turns it back to const. It
  // has to be set before open, which already calls the draw callback.
  services->setPanelAttr(panel, PANEL_ATTR_USER_DATA, const_cast<DrawFuncs *>(&draw));
  setPanelCallback(PANEL_ATTR_DRAW, paintRed);
  open();
  EXPECT_EQ(only("draw").size(), 1u);
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  EXPECT_EQ(pixel(picture, 150, 80), opaque(255, 0, 0));
  const int insideButton = get(button, CONTROL_ATTR_X) + 30;
  EXPECT_NE(pixel(picture, insideButton, get(button, CONTROL_ATTR_Y) + 6), opaque(255, 0, 0));
  services->drawPanel(panel, DRAW_REFRESH);
  button->draw(button, DRAW_REFRESH);
  // One draw came from opening, one from drawPanel and one from redrawing the button alone,
  // because a control's redraw repaints the panel beneath it too.
  EXPECT_EQ(only("draw").size(), 3u);  // every redraw
}

TEST_F(Drawing, TheScreenShowsOpenPanelsAsWindowsAtTheirPlaces) {
  setPanelNumber(PANEL_ATTR_X, 100);
  setPanelNumber(PANEL_ATTR_Y, 50);
  open();
  // The green fills the whole panel, so any point inside its window shows whether the panel's
  // picture reached the screen.
  draw.fillBoxRGB(panel, 0, 255, 0, 0, 0, 200, 100);
  const tallytoolkit::Canvas screen = toolkit.screenPicture();
  EXPECT_EQ(screen.width, 800);
  EXPECT_EQ(screen.height, 600);
  const uint32_t desktop = pixel(screen, 5, 5);
  EXPECT_EQ(pixel(screen, 99, 60), desktop);
  EXPECT_NE(pixel(screen, 100, 60), desktop);             // the window frame
  EXPECT_EQ(pixel(screen, 150, 120), opaque(0, 255, 0));  // below the title bar
  services->closePanel(panel);
  EXPECT_EQ(pixel(toolkit.screenPicture(), 150, 120), desktop);
}

TEST_F(Drawing, TheLastOpenedOrRaisedPanelLiesOnTop) {
  PanelId other = services->createPanel("Other", services);
  int32_t width = 200;
  int32_t height = 100;
  services->setPanelAttr(other, PANEL_ATTR_WIDTH, &width);
  services->setPanelAttr(other, PANEL_ATTR_HEIGHT, &height);
  for (PanelId each : {panel, other}) {
    int32_t place = 100;
    services->setPanelAttr(each, PANEL_ATTR_X, &place);
    services->setPanelAttr(each, PANEL_ATTR_Y, &place);
    // Both panels open at the same place with the same size, so the colour at a shared point tells
    // which one is on top. The second one opened is expected there.
    services->openPanel(each, 0);
  }
  draw.fillBoxRGB(panel, 255, 0, 0, 0, 0, 200, 100);
  draw.fillBoxRGB(other, 0, 0, 255, 0, 0, 200, 100);
  const uint32_t blue = opaque(0, 0, 255);
  EXPECT_EQ(pixel(toolkit.screenPicture(), 110, 130), blue);
  toolkit.raise(panel);
  // The panel is filled again after each change of order, so the check does not depend on whether
  // the change repainted it.
  draw.fillBoxRGB(panel, 255, 0, 0, 0, 0, 200, 100);
  EXPECT_EQ(pixel(toolkit.screenPicture(), 110, 130), opaque(255, 0, 0));
  services->closePanel(panel);
  services->openPanel(panel, 0);
  draw.fillBoxRGB(panel, 255, 0, 0, 0, 0, 200, 100);
  EXPECT_EQ(pixel(toolkit.screenPicture(), 110, 130), opaque(255, 0, 0));
  toolkit.raise(other);
  draw.fillBoxRGB(other, 0, 0, 255, 0, 0, 200, 100);
  EXPECT_EQ(pixel(toolkit.screenPicture(), 110, 130), blue);
}

TEST_F(Drawing, PicturesWriteAsPngFiles) {
  open();
  std::string error;
  const std::string path = std::string(TALLYMARKER_BINARY_DIR) + "/toolkit_drawing_test.png";
  EXPECT_TRUE(toolkit.writePng(toolkit.panelPicture(panel), path, error)) << error;
  // A canvas without pixels cannot be written; the call must return false and put a message in
  // error.
  EXPECT_FALSE(toolkit.writePng(tallytoolkit::Canvas{}, path, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(toolkit.writePng(toolkit.panelPicture(panel), "/no/such/dir/x.png", error));
}

}  // namespace
