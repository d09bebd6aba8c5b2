// The rows the window sends on: exactly those that differ from what its
// surface holds, neighbouring ones in one band.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "window/frame_push.h"

namespace layouthost {
namespace {

// Each case changes some pixels of a small frame and names the bands of rows that changedRows must
// then report. The test first copies the untouched frame into a byte surface with padded rows, so
// that the listed pixels are the sole difference between the two. Bands are compared in order,
// from top to bottom.
struct Case {
  const char *what;
  std::vector<std::pair<int, int>> changed;  // (row, column) of each changed pixel
  std::vector<std::pair<int, int>> bands;    // (top, height)
};

class WindowFramePush : public testing::TestWithParam<Case> {};

TEST_P(WindowFramePush, SendsTheRowsThatDiffer) {
  constexpr int width = 7;
  constexpr int height = 9;
  // 7 * 4 + 12 gives 40 bytes for a row, while the frame's own rows are packed at 28. Row 1
  // therefore starts at byte 40 of the surface but at pixel 7 of the frame.
  constexpr int pitch = width * 4 + 12;  // a surface's rows may be padded
  tallytoolkit::Canvas frame{width, height, std::vector<uint32_t>(width * height, 0xFF405060u)};
  // The padding keeps 0xEE, which matches nothing in the frame, so a comparison running past the
  // 28 bytes of pixels would report unchanged rows.
  std::vector<uint8_t> shown(static_cast<size_t>(pitch * height), 0xEE);
  for (int y = 0; y < height; ++y)
    std::memcpy(&shown[static_cast<size_t>(y * pitch)],
                &frame.pixels[static_cast<size_t>(y * width)], width * 4);
  // The new value differs by one in a single byte, the least a pixel can change.
  for (const auto &[row, column] : GetParam().changed)
    frame.pixels[static_cast<size_t>(row * width + column)] = 0xFF405061u;
  std::vector<std::pair<int, int>> bands;
  for (const RowBand &band : changedRows(frame, shown.data(), pitch))
    bands.emplace_back(band.top, band.height);
  EXPECT_EQ(bands, GetParam().bands) << GetParam().what;
}

// Columns 0 and 6 test both ends of a row, and row 8 a band that ends with the frame. Changes in
// rows 2, 3 and 4 make one band of height 3 wherever their columns are; rows 1, 5 and 6 make two,
// as row 2 breaks the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFramePush,
    testing::Values(Case{"nothing changed", {}, {}},
                    Case{"one pixel of the first row", {{0, 3}}, {{0, 1}}},
                    Case{"the last pixel of the last row", {{8, 6}}, {{8, 1}}},
                    Case{"the first pixel of a middle row", {{4, 0}}, {{4, 1}}},
                    Case{"neighbouring rows make one band", {{2, 1}, {3, 5}, {4, 6}}, {{2, 3}}},
                    Case{"rows apart make bands apart", {{1, 0}, {5, 2}, {6, 2}}, {{1, 1}, {5, 2}}},
                    Case{"every row",
                         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}},
                         {{0, 9}}}));

}  // namespace
}  // namespace layouthost
