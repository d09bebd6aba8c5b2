/*
 * Gathers lines into one growing buffer, then hands that buffer to a kept record without copying
 * it.
 */
#include "master/record_lines.h"

#include <cstring>

#include "support/allocation.h"

namespace tallymarker {

namespace {

// Doubles the room until the line fits, so that a long record is copied
// O(size) bytes in all.
bool makeRoomFor(RecordLines &lines, uint32_t more) {
  // Keeps the sum below from wrapping round to a small size.
  if (more > UINT32_MAX - lines.size) return false;
  const uint32_t needed = lines.size + more;
  if (needed <= lines.capacity) return true;
  // A first line of 300 characters needs 301 bytes, so 128 doubles to 512.
  uint32_t capacity = lines.capacity < 128 ? 128 : lines.capacity;
  while (capacity < needed) capacity = capacity > UINT32_MAX / 2 ? needed : capacity * 2;
  auto *bytes = static_cast<char *>(allocateMemory(capacity));
  // The old buffer is still untouched here, so a failure keeps the lines gathered so far.
  if (bytes == nullptr) return false;
  if (lines.size > 0) std::memcpy(bytes, lines.bytes, lines.size);
  freeMemory(lines.bytes);
  lines.bytes = bytes;
  lines.capacity = capacity;
  return true;
}

}  // namespace

bool addRecordLine(RecordLines &lines, const char *line) {
  const std::size_t length = std::strlen(line);
  if (length >= UINT32_MAX || !makeRoomFor(lines, static_cast<uint32_t>(length) + 1)) return false;
  std::memcpy(lines.bytes + lines.size, line, length);
  lines.size += static_cast<uint32_t>(length);
  // No terminating null is stored; only the size tells where the text ends.
  lines.bytes[lines.size++] = '\n';
  return true;
}

KeptRecord *takeRecord(RecordLines &lines, uint32_t place) {
  KeptRecord *record = allocateRecord<KeptRecord>();
  if (record == nullptr) {
    freeRecordLines(lines);
    return nullptr;
  }
  *record = {nullptr, place, lines.size, lines.bytes};
  // The record owns the bytes now, so they are forgotten here, not freed.
  lines = {};
  return record;
}

void freeRecordLines(RecordLines &lines) {
  freeMemory(lines.bytes);
  lines = {};
}

}  // namespace tallymarker
