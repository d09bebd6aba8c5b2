// The toolkit's font built with a path where no file is: the first use stops
// the program with a message that names the path, instead of drawing blanks.
#include <gtest/gtest.h>

#include "font.h"

namespace {

TEST(MissingFont, StopsAtFirstUseNamingThePath) {
  EXPECT_EXIT(tallytoolkit::Font::shared(), ::testing::ExitedWithCode(1),
              "cannot open the font file /nonexistent/fonts/DejaVuSans\\.ttf");
}

}  // namespace
