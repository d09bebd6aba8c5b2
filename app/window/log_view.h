// The host's log under the command line: its latest lines, refusals and
// errors in red, questions and their answers in blue.
#pragma once

#include <string>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/painter.h"

namespace layouthost {

void drawLog(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area,
             const std::vector<std::string> &log);

}  // namespace layouthost
