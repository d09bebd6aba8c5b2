// Markers read from a scene block are taken, with their names, from chunks:
// blocks of memory that hold many records each, so that a load of a large
// block makes a few hundred allocations rather than one per marker.  A
// chunk counts its live records and is freed when the last of them goes; a
// record freed alone leaves its room unused until then.
//
// A chunk of the largest size whose last record goes is kept as a spare for
// the next load instead: a scene loaded after the store was cleared reuses
// the memory of the markers it replaces rather than having the system hand
// out (and fill) fresh pages for each of them.  Each load frees the spares
// it did not take.
#pragma once

#include <cstddef>
#include <cstdint>

#include "markers/marker_store.h"

namespace tallymarker {

struct MarkerChunk;

// Hands out room from one chunk at a time, each larger than the one before
// up to a limit; the chunk being filled is held by the carver as if it held
// one more record, so that it outlives the records freed meanwhile.
struct MarkerCarver {
  MarkerChunk *chunk = nullptr;
  std::size_t used = 0;
  std::size_t nextSize = 0;
};

// A copy of `fields` named with a copy of `name` (none when `length` is 0)
// that lives just after the record, or null when no chunk can be had.
Marker *carveMarker(MarkerCarver &carver, const Marker &fields, const char *name,
                    std::size_t length);
// Lets go of the chunk being filled; the carver can start again afterwards.
void finishCarving(MarkerCarver &carver);

// Frees the spare chunks; called at the end of every load and when the
// store is torn down.
void freeSpareChunks();

// Gives back the room of a record whose name and details are freed already:
// its own allocation, or its share of its chunk.
void freeMarkerRoom(Marker *marker);

}  // namespace tallymarker
