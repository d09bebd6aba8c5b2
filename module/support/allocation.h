// The one way the store allocates memory.  Every record, slot buffer and
// owned text of the module's marker data comes from allocateMemory and goes
// back through freeMemory, so that a test build can make any chosen
// allocation fail and count what is still allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace tallymarker {

// Null when the memory cannot be had.  A size of 0 allocates nothing.
void *allocateMemory(std::size_t size);
// Accepts null.
void freeMemory(void *memory);
// The memory grown or shrunk to `size` bytes (a size above 0), its bytes
// kept up to the smaller size; null memory is allocated.  Null when the
// memory cannot be had, the old memory then left as it was.  Large memory
// is moved by the system without copying its bytes.
void *reallocateMemory(void *memory, std::size_t size);

// A value-initialised record of a plain type, or null.
template <typename Record>
Record *allocateRecord() {
  void *memory = allocateMemory(sizeof(Record));
  return memory == nullptr ? nullptr : new (memory) Record{};
}

#ifdef TALLYMARKER_ALLOCATION_HOOK
// Test builds only.  Allocations are counted from the call that arms the
// failure, the next one being 1: allocation k fails, and with fromThenOn
// every later one fails as well.
void failAllocation(uint64_t k, bool fromThenOn);
void stopFailingAllocations();
// Allocations refused since the failure was last armed.
uint64_t failedAllocationCount();
// Allocations made and not yet freed.
int64_t liveAllocationCount();
#endif

}  // namespace tallymarker
