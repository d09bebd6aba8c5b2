// Chunks of loaded markers: their room, and the count that frees them.
#include "markers/marker_chunks.h"

#include <algorithm>
#include <cstring>

#include "support/allocation.h"
#include "support/poisoned_memory.h"

namespace tallymarker {

struct MarkerChunk {
  uint32_t live;  // records not yet freed, and one while a carver holds it
  uint32_t size;  // bytes, this header included
  MarkerChunk *nextSpare;
};

namespace {

MarkerChunk *spareChunks = nullptr;

static_assert(sizeof(MarkerChunk) % alignof(Marker) == 0);

// A small block's markers take one small chunk; a large block's soon come
// in chunks of the largest size, whose count stays in the hundreds.
constexpr std::size_t firstChunkSize = 4 * 1024;
constexpr std::size_t largestChunkSize = 256 * 1024;

std::size_t roomFor(std::size_t nameSize) {
  const std::size_t size = sizeof(Marker) + nameSize;
  return (size + alignof(Marker) - 1) / alignof(Marker) * alignof(Marker);
}

char *bytesOf(MarkerChunk *chunk) {
  return reinterpret_cast<char *>(chunk);
}

void freeChunk(MarkerChunk *chunk) {
  unpoisonMemory(chunk, chunk->size);
  freeMemory(chunk);
}

// The room after the header is no record's while the chunk is a spare.
void releaseChunk(MarkerChunk *chunk) {
  if (chunk == nullptr || --chunk->live != 0) return;
  if (chunk->size != largestChunkSize) return freeChunk(chunk);
  poisonMemory(chunk + 1, chunk->size - sizeof(MarkerChunk));
  chunk->nextSpare = spareChunks;
  spareChunks = chunk;
}

// A spare when the chunk is to be of the largest size, else fresh memory.
void *chunkMemory(std::size_t size) {
  if (size != largestChunkSize || spareChunks == nullptr) return allocateMemory(size);
  MarkerChunk *chunk = spareChunks;
  spareChunks = chunk->nextSpare;
  unpoisonMemory(chunk, chunk->size);
  return chunk;
}

// A fresh chunk with room for at least `room` bytes, held by the carver in
// place of its last; false, the carver left as it was, when none can be had.
bool startChunk(MarkerCarver &carver, std::size_t room) {
  const std::size_t size =
      std::max(std::max(carver.nextSize, firstChunkSize), sizeof(MarkerChunk) + room);
  void *memory = chunkMemory(size);
  if (memory == nullptr) return false;
  finishCarving(carver);
  carver.chunk = new (memory) MarkerChunk{1, static_cast<uint32_t>(size), nullptr};
  carver.used = sizeof(MarkerChunk);
  carver.nextSize = std::min(size * 2, largestChunkSize);
  return true;
}

}  // namespace

Marker *carveMarker(MarkerCarver &carver, const Marker &fields, const char *name,
                    std::size_t length) {
  const std::size_t nameSize = length == 0 ? 0 : length + 1;
  const std::size_t room = roomFor(nameSize);
  if (carver.chunk == nullptr || carver.chunk->size - carver.used < room) {
    if (!startChunk(carver, room)) return nullptr;
  }
  char *at = bytesOf(carver.chunk) + carver.used;
  Marker *marker = new (at) Marker(fields);
  marker->chunkOffset = static_cast<uint32_t>(carver.used);
  marker->name = nullptr;
  if (nameSize != 0) {
    marker->name = at + sizeof(Marker);
    std::memcpy(marker->name, name, length);
    marker->name[length] = '\0';
  }
  carver.used += room;
  ++carver.chunk->live;
  return marker;
}

// The chunk's unused end is no record's room either.
void finishCarving(MarkerCarver &carver) {
  if (carver.chunk == nullptr) return;
  poisonMemory(bytesOf(carver.chunk) + carver.used, carver.chunk->size - carver.used);
  releaseChunk(carver.chunk);
  carver.chunk = nullptr;
  carver.used = 0;
}

void freeSpareChunks() {
  while (spareChunks != nullptr) {
    MarkerChunk *chunk = spareChunks;
    spareChunks = chunk->nextSpare;
    freeChunk(chunk);
  }
}

void freeMarkerRoom(Marker *marker) {
  if (marker->chunkOffset == 0) {
    freeMemory(marker);
    return;
  }
  char *at = reinterpret_cast<char *>(marker);
  MarkerChunk *chunk = reinterpret_cast<MarkerChunk *>(at - marker->chunkOffset);
  const std::size_t nameSize = nameSharesRecord(*marker) ? std::strlen(marker->name) + 1 : 0;
  poisonMemory(at, roomFor(nameSize));
  releaseChunk(chunk);
}

}  // namespace tallymarker
