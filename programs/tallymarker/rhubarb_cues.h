// The output of an automatic lip-sync tool, in any of its three forms:
// tab-separated lines, JSON or XML, told apart by their first character.
// Each mouth cue is a marker named by its shape, or by the name the
// shape-names file gives it; a cue with an end holds its length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats.h"

namespace interchange {

void addCue(ImportedMarkers &imported, double start, std::optional<double> end,
            const std::string &shape, const ReaderOptions &options, int line);

// {"metadata": {...}, "mouthCues": [{"start", "end", "value"}]}
ImportedMarkers readRhubarbJson(std::string_view text, const ReaderOptions &options);
// <rhubarbResult><mouthCues><mouthCue start="" end="">SHAPE</mouthCue>...
ImportedMarkers readRhubarbXml(std::string_view text, const ReaderOptions &options);

}  // namespace interchange
