/*
 * Runs the saved block's reader, over a whole list of lines or at the end of one fed line by line,
 * and turns its outcome into yes or no with a reason in words. Both ways share one translation, so
 * the same failure reads the same.
 */
#include "block_text.h"

namespace interchange {

namespace {

// The reason is written only on failure; after a success it keeps what it held.
bool explained(tallysaved::BlockReading reading, std::string &reason) {
  switch (reading) {
    case tallysaved::BlockReading::read:
      return true;
    case tallysaved::BlockReading::unrecognized:
      reason = "the block does not begin with TallyMarker";
      return false;
    case tallysaved::BlockReading::versionMissing:
    case tallysaved::BlockReading::unsupportedVersion:
      reason = "the block is not of version 1";
      return false;
    case tallysaved::BlockReading::timeNotFinite:
      reason = "a marker's time is not finite";
      return false;
  }
  return false;
}

}  // namespace

bool readBlock(const std::vector<std::string> &lines, int firstLine, MarkerSet &set,
               std::string &reason) {
  return explained(tallysaved::readSavedBlock(lines, firstLine, set), reason);
}

bool BlockLineReader::finish(std::string &reason) {
  return explained(reader_.finish(), reason);
}

}  // namespace interchange
