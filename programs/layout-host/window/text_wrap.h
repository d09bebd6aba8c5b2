// Text broken into lines that fit a width: at blanks and line breaks, and a
// word wider than the width (a long path) after its last '/' that fits, or
// else at the last character that fits.
#pragma once

#include <string>
#include <vector>

namespace layouthost {

std::vector<std::string> wrapText(const std::string &text, int width);

}  // namespace layouthost
