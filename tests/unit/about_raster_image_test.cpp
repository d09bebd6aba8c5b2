// Drawing raster images pixel by pixel: the byte stream across chunks, the
// four pixel formats, and the logo's record and data.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "about/logo_data.h"
#include "about/raster_image.h"
#include "support/allocation.h"

namespace tallymarker {
namespace {

// Checks drawImage by putting a recording callback in place of the toolkit's pixel call, so that a
// drawing can be compared as an ordered list of colours and positions. draw empties the shared
// list, runs the drawing and returns a copy, while imageOf builds small images over byte arrays
// held by the tests. The LogoImage tests take the real record from createLogoImage and check its
// fields, its pixels and what happens when an allocation fails.
struct Put {
  int32_t red, green, blue, x, y;
  bool operator==(const Put &) const = default;
};

// Kept at file level because the recording callback captures nothing.
std::vector<Put> puts;

DrawTable recordingTable() {
  DrawTable table{};
  table.putPixelRGB = [](PanelId, int32_t r, int32_t g, int32_t b, int32_t x, int32_t y) {
    puts.push_back({r, g, b, x, y});
  };
  return table;
}

std::vector<Put> draw(const RasterImage &image, int32_t x = 0, int32_t y = 0) {
  puts.clear();
  drawImage(image, nullptr, recordingTable(), x, y);
  return puts;
}

// An image over the given chunks, of the given format and size.
RasterImage imageOf(std::vector<const uint8_t *> &chunks, int32_t chunkSize, int32_t format,
                    int32_t width, int32_t height) {
  RasterImage image{};
  // The image points into the caller's vector, which must outlive it and must not grow meanwhile.
  image.chunks = chunks.data();
  image.chunkSize = chunkSize;
  image.chunkCount = static_cast<int32_t>(chunks.size());
  image.width = width;
  image.height = height;
  image.pixelFormat = format;
  return image;
}

TEST(RasterImage, RgbPixelsStraddleChunks) {
  // Chunks of 4 bytes: the second pixel takes one byte from the first chunk
  // and two from the second, the third pixel ends the second chunk.
  const uint8_t first[] = {1, 2, 3, 4};
  const uint8_t second[] = {5, 6, 7, 8};
  const uint8_t third[] = {9};
  std::vector<const uint8_t *> chunks{first, second, third};
  // Byte n of the stream is chunks[n / 4][n % 4]. The third pixel takes bytes 6 and 7 from the
  // second chunk and byte 8 from the third, which holds one byte although the chunk size is 4.
  const RasterImage image = imageOf(chunks, 4, 2, 3, 1);
  EXPECT_EQ(draw(image, 10, 20),
            (std::vector<Put>{{1, 2, 3, 10, 20}, {4, 5, 6, 11, 20}, {7, 8, 9, 12, 20}}));
}

TEST(RasterImage, RowsRunFromTheTopWithNoGap) {
  const uint8_t grey[] = {10, 11, 12, 13, 14, 15};
  std::vector<const uint8_t *> chunks{grey};
  // The chunk size exceeds the six bytes present, so the reading has to end by width and height;
  // the second row starts at byte 3.
  const RasterImage image = imageOf(chunks, 8192, 1, 3, 2);
  EXPECT_EQ(draw(image, 5, 7), (std::vector<Put>{{10, 10, 10, 5, 7},
                                                 {11, 11, 11, 6, 7},
                                                 {12, 12, 12, 7, 7},
                                                 {13, 13, 13, 5, 8},
                                                 {14, 14, 14, 6, 8},
                                                 {15, 15, 15, 7, 8}}));
}

TEST(RasterImage, OneGreyByte) {
  const uint8_t grey[] = {128};
  std::vector<const uint8_t *> chunks{grey};
  EXPECT_EQ(draw(imageOf(chunks, 8192, 1, 1, 1)), (std::vector<Put>{{128, 128, 128, 0, 0}}));
}

TEST(RasterImage, RgbaSkipsTransparentPixelsButReadsTheirBytes) {
  const uint8_t pixels[] = {1, 2, 3, 0, 4, 5, 6, 255, 7, 8, 9, 1, 10, 11, 12, 0};
  std::vector<const uint8_t *> chunks{pixels};
  EXPECT_EQ(draw(imageOf(chunks, 8192, 3, 2, 2)),
            (std::vector<Put>{{4, 5, 6, 1, 0}, {7, 8, 9, 0, 1}}))
      << "any alpha but 0 draws fully opaque";

  // The second pixel has bytes 4 and 5 in the first chunk and 6 and 7 in the next. Losing count of
  // skipped bytes would take a 9 for an alpha and draw a pixel.
  const uint8_t clear[] = {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0};
  std::vector<const uint8_t *> clearChunks{clear, clear + 6};  // 6-byte chunks
  EXPECT_TRUE(draw(imageOf(clearChunks, 6, 3, 3, 1)).empty());
}

TEST(RasterImage, PaletteEntriesAreThreeBytesEach) {
  const uint8_t palette[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  const uint8_t indices[] = {1, 0, 2};
  std::vector<const uint8_t *> chunks{indices};
  RasterImage image = imageOf(chunks, 8192, 0, 3, 1);
  // Entry 1 starts at palette byte 3, so index 1 draws 40, 50, 60.
  image.palette = palette;
  EXPECT_EQ(draw(image),
            (std::vector<Put>{{40, 50, 60, 0, 0}, {10, 20, 30, 1, 0}, {70, 80, 90, 2, 0}}));
  image.palette = nullptr;
  EXPECT_TRUE(draw(image).empty()) << "a palette image without its palette";
}

struct NothingDrawn {
  const char *name;
  int32_t format;
  int32_t width;
  int32_t height;
};

TEST(RasterImage, DrawsNothing) {
  const uint8_t bytes[16] = {};
  std::vector<const uint8_t *> chunks{bytes};
  // Each row has one reason to draw nothing: the bad formats come with a 1 by 1 size, the bad
  // sizes with a format that draws.
  for (const NothingDrawn &image :
       {NothingDrawn{"format 5", 5, 1, 1}, NothingDrawn{"format -1", -1, 1, 1},
        NothingDrawn{"width 0", 2, 0, 2}, NothingDrawn{"height 0", 2, 2, 0},
        NothingDrawn{"negative width", 1, -3, 2}, NothingDrawn{"negative height", 1, 2, -1}}) {
    EXPECT_TRUE(draw(imageOf(chunks, 8192, image.format, image.width, image.height)).empty())
        << image.name;
  }
}

class LogoImage : public ::testing::Test {
 protected:
  // Declared before logo, since members are initialized in this order and the count must be taken
  // before the logo is allocated.
  int64_t allocationsBefore = liveAllocationCount();
  RasterImage *logo = createLogoImage();

  void TearDown() override {
    freeImage(logo);
    stopFailingAllocations();
    EXPECT_EQ(liveAllocationCount(), allocationsBefore);
  }
};

TEST_F(LogoImage, Record) {
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->palette, nullptr);
  EXPECT_EQ((std::array<int32_t, 9>{logo->chunkSize, logo->chunkCount, logo->reserved1, logo->width,
                                    logo->height, logo->pixelFormat, logo->reserved2,
                                    logo->bytesPerPixel, logo->reserved3}),
            (std::array<int32_t, 9>{8192, 8, 1, 100, 200, 2, 0, 3, 1}));
  // Compares addresses, not bytes: the record refers to the logo data itself.
  for (int32_t chunk = 0; chunk < 8; ++chunk) EXPECT_EQ(logo->chunks[chunk], logoChunks[chunk]);
  // 100 by 200 pixels of 3 bytes make 60000; seven full chunks hold 57344, which leaves 2656.
  EXPECT_EQ(logoLastChunkSize, 2656);
}

TEST_F(LogoImage, EveryPixelOnceInRowOrder) {
  ASSERT_NE(logo, nullptr);
  const std::vector<Put> drawn = draw(*logo, 3, 3);
  ASSERT_EQ(drawn.size(), 20000u);
  for (size_t pixel = 0; pixel < drawn.size(); ++pixel) {
    if (drawn[pixel].x != 3 + static_cast<int32_t>(pixel % 100) ||
        drawn[pixel].y != 3 + static_cast<int32_t>(pixel / 100)) {
      FAIL() << "pixel " << pixel << " drawn at " << drawn[pixel].x << ", " << drawn[pixel].y;
    }
  }
}

TEST_F(LogoImage, PixelAcrossTheFirstTwoChunksAndTheLastPixel) {
  ASSERT_NE(logo, nullptr);
  const std::vector<Put> drawn = draw(*logo, 3, 3);
  ASSERT_EQ(drawn.size(), 20000u);
  // The 2731st pixel, column 30 of row 27: bytes 8190 to 8192 of the stream.
  EXPECT_EQ(drawn[2730], (Put{logoChunks[0][8190], logoChunks[0][8191], logoChunks[1][0], 33, 30}));
  // The last pixel is bytes 59997 to 59999 of the stream; less the 57344 in the seven chunks
  // before, that is offsets 2653 to 2655.
  EXPECT_EQ(drawn[19999],
            (Put{logoChunks[7][2653], logoChunks[7][2654], logoChunks[7][2655], 3 + 99, 3 + 199}));
}

TEST_F(LogoImage, FailedAllocationsLeaveNothing) {
  // Fails the first allocation, then the second. In the second round the first block must be given
  // back, which the count in TearDown checks.
  for (uint64_t failing = 1; failing <= 2; ++failing) {
    failAllocation(failing, false);
    RasterImage *image = createLogoImage();
    EXPECT_EQ(image, nullptr) << "allocation " << failing;
    freeImage(image);
  }
}

}  // namespace
}  // namespace tallymarker
