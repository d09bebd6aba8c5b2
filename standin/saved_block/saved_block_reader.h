// The one reader of the master's saved block on the host side.  It reads
// the block's lines by the module's own rules: after its leading blanks a
// line's keyword is known by its first letters in any case (Group 5,
// CurrentGroup 5, Name 4, Marker 4, Time 4, Enabled 7, Key 3), only a line
// beginning with "}" closes a group or marker, and the "{" that ends a line
// of a keyword is not looked at, so a name may end in either brace.  Lines
// the module would pass over are passed over, and so is a record of a word
// the block does not use ("Extra {" to its own closing line), which the
// module keeps and this reader only notes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "saved_markers.h"

namespace tallysaved {

// What a read found.  The module loads nothing from a block it refuses and
// tells the host which fault it found (a time that is not finite included).
enum class BlockReading { read, unrecognized, versionMissing, unsupportedVersion, timeNotFinite };

// Reads the block's groups and markers into `markers`, in the block's order
// (the module sorts each group by time, stably, once it is read).  A group
// without a Name line has no name.  CurrentGroup is the module's current
// group when the block is loaded into a fresh store: 0 unless it names a
// group read before it.  firstLine is the number given to the block's first
// line.  An empty block holds nothing and is read.
BlockReading readSavedBlock(const std::vector<std::string> &lines, int firstLine,
                            SavedMarkers &markers);
// The same for the block as one text of lines each ended by "\n" (a last
// line may lack it), as the host's save pass writes it.
BlockReading readSavedBlockText(std::string_view text, int firstLine, SavedMarkers &markers);

// The same reading of lines handed over one by one, as a save pass writes
// them, so that no block need be held whole.
class SavedBlockLineReader {
 public:
  // `markers` is emptied now and filled as the lines come.  A large group
  // takes room for up to `expectedMarkers` (a guess of the block's markers
  // in all, 0 for none) at once as it grows.
  SavedBlockLineReader(int firstLine, SavedMarkers &markers, std::size_t expectedMarkers = 0);
  // The block's next line, without its ending, as the module gets it (a C
  // text: no zero byte).  False once the reading needs no more lines (the
  // block closed, or a fault was found): those that follow are passed over.
  bool line(std::string_view text);
  // What the lines read, once the last is handed over.
  BlockReading finish();

  // Where the reading stands within the block.
  struct State {
    int depth = 1;
    int unknownRecords = 0;
    bool notFinite = false;
    std::size_t expectedMarkers = 0;
    std::size_t markersBefore = 0;  // in the groups before the last
  };

 private:
  static BlockReading header(std::string_view line);

  SavedMarkers &markers_;
  int firstLine_;
  std::size_t index_ = 0;  // the lines taken, the header's included
  State state_;
  bool done_ = false;
  BlockReading reading_ = BlockReading::read;
};

}  // namespace tallysaved
