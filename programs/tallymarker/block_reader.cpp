#include "block_text.h"
#include "saved_block_reader.h"

namespace interchange {

bool readBlock(const std::vector<std::string> &lines, int firstLine, MarkerSet &set,
               std::string &reason) {
  switch (tallysaved::readSavedBlock(lines, firstLine, set)) {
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

}  // namespace interchange
