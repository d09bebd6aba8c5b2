// One importer of tallymarker (the format named by TALLYMARKER_FORMAT) on
// any bytes: the text is refused unless it is UTF-8 (or UTF-16 where the
// format reads it), and the reader either
// gives markers or reports a line at fault, never anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats.h"
#include "input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const interchange::Format *format = interchange::findFormat(TALLYMARKER_FORMAT);
  if (format == nullptr) std::abort();
  interchange::ReaderOptions options;
  options.regionEnds = size % 2 == 1;
  options.words = size % 2 == 0;
  options.shapeNames["A"] = "Closed";
  options.timecode = {30, size % 3 == 0};
  options.startFrame = 108000;
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  try {
    const interchange::ImportedMarkers imported = interchange::readMarkers(*format, bytes, options);
    for (const interchange::ImportedMarker &marker : imported.markers)
      if (!marker.time() && !marker.frame()) std::abort();
  } catch (const interchange::InputError &) {
  }
  return 0;
}
