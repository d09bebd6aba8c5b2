// The lines of a record the reader does not know, gathered as the reader
// passes over them, to be kept with the group, marker or block around it.
#pragma once

#include <cstdint>

#include "markers/kept_records.h"

namespace tallymarker {

struct RecordLines {
  char *bytes = nullptr;
  uint32_t size = 0;
  uint32_t capacity = 0;
};

// Adds the line and its "\n"; false when the memory cannot be had.
bool addRecordLine(RecordLines &lines, const char *line);
// The lines as a record at the place, leaving none gathered; null when the
// record cannot be allocated, in which case the lines are freed.
KeptRecord *takeRecord(RecordLines &lines, uint32_t place);
void freeRecordLines(RecordLines &lines);

}  // namespace tallymarker
