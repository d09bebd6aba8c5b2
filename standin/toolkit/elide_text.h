// Fitting a text into a width: a text that is too wide is cut on a whole
// character and ends with an ellipsis, so a reader can see that it goes on.
// Image texts are left whole.
#pragma once

#include <string>
#include <string_view>

namespace tallytoolkit {

std::string elideToWidth(std::string_view text, int width);

}  // namespace tallytoolkit
