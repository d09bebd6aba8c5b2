// The module's block as text lines, read into the program's model and
// written back from it in the form the module writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "block_digest.h"
#include "marker_set.h"
#include "saved_block_reader.h"
#include "scene_document.h"

namespace interchange {

// Reads the lines by the module's rules (saved_block_reader.h).  firstLine
// is the number of the block's first line in its file, for each record's
// `line`.  A block the module refuses gives none, with the reason.
bool readBlock(const std::vector<std::string> &lines, int firstLine, MarkerSet &set,
               std::string &reason);

// The same read from lines handed over one by one, as a save pass writes
// them, so that no block need be held whole; expectedMarkers guesses how
// many the block holds (saved_block_reader.h).
class BlockLineReader {
 public:
  BlockLineReader(int firstLine, MarkerSet &set, std::size_t expectedMarkers = 0)
      : reader_(firstLine, set, expectedMarkers) {}
  void line(std::string_view text) { reader_.line(text); }
  // After the last line: whether the block was read, else the reason.
  bool finish(std::string &reason);

 private:
  tallysaved::SavedBlockLineReader reader_;
};

// The lines of the block the module writes for the same store, written one
// by one to `lines` and each added to `digest`.
void writeBlock(const MarkerSet &set, tallyhost::BlockLines &lines, BlockDigest &digest);
// No fewer than the bytes of those lines with their endings.
std::size_t blockBytesAtMost(const MarkerSet &set);

}  // namespace interchange
