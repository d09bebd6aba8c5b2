// Comparing pictures with reference PNG files ("golden" pictures), exactly.
//
//   PictureMatch match = compareWithReference(picture, referencePath, outputDir);
//   EXPECT_TRUE(match.matches) << match.message;
//
// A missing reference fails.  On a mismatch (or a missing reference) the
// actual picture is written to outputDir as NAME.actual.png and, when a
// reference exists, a difference picture as NAME.diff.png (differing pixels
// red, equal ones a faded copy), where NAME is the reference's file name
// without ".png".  With the environment variable TALLYMARKER_UPDATE_GOLDEN
// set to a non-empty value the reference is (re)written instead and the
// comparison passes.
#pragma once

#include <string>

#include "toolkit.h"

namespace tallytoolkit {

struct PictureMatch {
  bool matches = false;
  std::string message;  // what differed and where the pictures went
};

// Counts differing pixels; pictures of different sizes differ everywhere.
long countDifferences(const Canvas &first, const Canvas &second);
// Red where the pictures differ, a faded copy of `actual` elsewhere.
Canvas differencePicture(const Canvas &actual, const Canvas &reference);

PictureMatch compareWithReference(const Canvas &actual, const std::string &referencePath,
                                  const std::string &outputDir);

}  // namespace tallytoolkit
