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

}  // namespace tallysaved
