// Comparing pictures with reference files.
#include <gtest/gtest.h>

#include <filesystem>

#include "picture_compare.h"
#include "support/fifo_peer.h"
#include "png_file.h"

namespace {

namespace fs = std::filesystem;

// Checks that pictures are compared with a reference PNG, that PNG files survive a write and a
// read, and that paths which aren't ordinary files are refused. The fixture gives each test an
// empty folder, and the tests write a small checkerboard there as the reference. They then compare
// a canvas with it and look at the verdict, the message and the pictures left in the output
// folder. Pixels are stored row by row, so the one at x, y has index y * width + x.
tallytoolkit::Canvas checkerboard(int width, int height) {
  tallytoolkit::Canvas canvas;
  canvas.width = width;
  canvas.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      canvas.pixels.push_back((x + y) % 2 ? 0xFF102030u : 0xFFE0D0C0u);
  }
  return canvas;
}

class PictureCompare : public ::testing::Test {
 protected:
  PictureCompare() {
    // The path members are initialised before this body runs, so they can be used here. Clearing
    // first keeps pictures from an earlier run from satisfying an exists check.
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  // One folder per test: ctest runs the tests of this file in parallel processes.
  const fs::path directory = fs::path(TALLYMARKER_BINARY_DIR) / "toolkit_picture_compare_test" /
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Built from directory, so it must stay declared after it. The out folder isn't created here,
  // which leaves that to the comparison.
  const std::string reference = (directory / "reference.png").string();
  const std::string output = (directory / "out").string();
};

TEST_F(PictureCompare, AMissingReferenceFailsAndKeepsTheActualPicture) {
  const tallytoolkit::PictureMatch match =
      tallytoolkit::compareWithReference(checkerboard(4, 3), reference, output);
  EXPECT_FALSE(match.matches);
  EXPECT_NE(match.message.find("no reference"), std::string::npos);
  // The kept picture takes the reference's stem: reference.png gives reference.actual.png.
  EXPECT_TRUE(fs::exists(fs::path(output) / "reference.actual.png"));
}

TEST_F(PictureCompare, AnEqualPictureMatchesAndADifferentOneDoesNot) {
  std::string error;
  ASSERT_TRUE(tallytoolkit::writePngFile(checkerboard(4, 3), reference, error)) << error;
  EXPECT_TRUE(tallytoolkit::compareWithReference(checkerboard(4, 3), reference, output).matches);
  tallytoolkit::Canvas changed = checkerboard(4, 3);
  // In a picture 4 wide, index 5 is x 1, y 1. One pixel changes, so the count in the message must
  // be 1.
  changed.pixels[5] = 0xFF00FF00u;
  const tallytoolkit::PictureMatch match =
      tallytoolkit::compareWithReference(changed, reference, output);
  EXPECT_FALSE(match.matches);
  // rfind with position 0 matches only at the start, so a message beginning "11 pixels differ"
  // would fail.
  EXPECT_EQ(match.message.rfind("1 pixels differ", 0), 0u) << match.message;
  tallytoolkit::Canvas actual;
  ASSERT_TRUE(tallytoolkit::readPngFile((fs::path(output) / "reference.actual.png").string(),
                                        actual, error));
  EXPECT_EQ(actual.pixels, changed.pixels);
  tallytoolkit::Canvas difference;
  ASSERT_TRUE(tallytoolkit::readPngFile((fs::path(output) / "reference.diff.png").string(),
                                        difference, error));
  // The differing pixel is marked with this colour, while its equal neighbour at index 4 must not
  // be.
  EXPECT_EQ(difference.pixels[5], 0xFFFF0000u);
  EXPECT_NE(difference.pixels[4], 0xFFFF0000u);
  // 3 by 4 also makes twelve pixels, so an equal pixel count is not enough for a match.
  EXPECT_FALSE(tallytoolkit::compareWithReference(checkerboard(3, 4), reference, output).matches);
}

TEST_F(PictureCompare, PngFilesReadBackPixelForPixel) {
  std::string error;
  // Unequal sides let a swap of width and height show up.
  const tallytoolkit::Canvas written = checkerboard(7, 5);
  ASSERT_TRUE(tallytoolkit::writePngFile(written, reference, error));
  tallytoolkit::Canvas read;
  ASSERT_TRUE(tallytoolkit::readPngFile(reference, read, error));
  EXPECT_EQ(read.width, 7);
  EXPECT_EQ(read.height, 5);
  EXPECT_EQ(read.pixels, written.pixels);
  EXPECT_EQ(tallytoolkit::countDifferences(read, written), 0);
  EXPECT_FALSE(tallytoolkit::readPngFile((directory / "none.png").string(), read, error));
}

TEST_F(PictureCompare, PicturesAreNotWrittenToOrReadFromANamedPipeOrAFolder) {
  // The peer that reads belongs to the path written to, and the peer that writes to the path read
  // from.
  FifoWithPeer reader((directory / "reading.png").string(), FifoWithPeer::Peer::Reads);
  FifoWithPeer writer((directory / "writing.png").string(), FifoWithPeer::Peer::Writes);
  ASSERT_TRUE(reader.made() && writer.made());
  std::string error;
  EXPECT_FALSE(tallytoolkit::writePngFile(checkerboard(4, 3), reader.path(), error));
  EXPECT_EQ(error, reader.path() + ": is a named pipe, not a picture");
  tallytoolkit::Canvas read;
  EXPECT_FALSE(tallytoolkit::readPngFile(writer.path(), read, error));
  EXPECT_EQ(error, writer.path() + ": is a named pipe, not a picture");
  EXPECT_FALSE(tallytoolkit::writePngFile(checkerboard(4, 3), directory.string(), error));
  EXPECT_EQ(error, directory.string() + ": is a folder, not a picture");
  // The refused write must also leave the pipe in place, not put a regular file there.
  EXPECT_TRUE(fs::is_fifo(reader.path()));
}

}  // namespace
