// The tab-separated lines of the audio and lip-sync tools' files.
#pragma once

#include <string_view>
#include <vector>

namespace interchange {

std::vector<std::string_view> tabFields(std::string_view line);
// A time in seconds: a finite decimal number, or an InputError on the line.
double secondsField(std::string_view text, int line);

}  // namespace interchange
