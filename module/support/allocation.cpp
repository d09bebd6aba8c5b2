/*
 * Wraps malloc, realloc and free so that, with TALLYMARKER_ALLOCATION_HOOK defined, chosen
 * requests can be made to fail and live blocks are counted. Blocks obtained here must be released
 * through freeMemory to keep that count right.
 */
#include "support/allocation.h"

#include <cstdlib>

namespace tallymarker {

#ifdef TALLYMARKER_ALLOCATION_HOOK
namespace {

struct FailurePlan {
  bool armed;
  bool fromThenOn;
  uint64_t failAt;
  uint64_t seen;
  uint64_t failed;
  int64_t live;
};

FailurePlan plan{};

// Counts the allocation and tells whether the plan refuses it.
bool planRefusesNext() {
  if (!plan.armed) return false;
  ++plan.seen;
  // With failAt at 3 the third request is refused, and with fromThenOn every later one too.
  bool refuse = plan.seen == plan.failAt || (plan.fromThenOn && plan.seen > plan.failAt);
  if (refuse) ++plan.failed;
  return refuse;
}

}  // namespace

void failAllocation(uint64_t k, bool fromThenOn) {
  plan.armed = true;
  plan.fromThenOn = fromThenOn;
  plan.failAt = k;
  // Counting restarts with each plan, but `live` is kept, since earlier blocks may still be in
  // use.
  plan.seen = 0;
  plan.failed = 0;
}

void stopFailingAllocations() {
  plan.armed = false;
}

uint64_t failedAllocationCount() {
  return plan.failed;
}

int64_t liveAllocationCount() {
  return plan.live;
}
#endif

void *allocateMemory(std::size_t size) {
  if (size == 0) return nullptr;
#ifdef TALLYMARKER_ALLOCATION_HOOK
  if (planRefusesNext()) return nullptr;
  void *memory = std::malloc(size);
  if (memory != nullptr) ++plan.live;
  return memory;
#else
  return std::malloc(size);
#endif
}

void *reallocateMemory(void *memory, std::size_t size) {
  // The old block is not freed here, nor when the request is refused or fails, so the caller still
  // owns `memory` after a null result.
  if (size == 0) return nullptr;
#ifdef TALLYMARKER_ALLOCATION_HOOK
  if (planRefusesNext()) return nullptr;
  void *moved = std::realloc(memory, size);
  if (moved != nullptr && memory == nullptr) ++plan.live;
  return moved;
#else
  return std::realloc(memory, size);
#endif
}

void freeMemory(void *memory) {
#ifdef TALLYMARKER_ALLOCATION_HOOK
  if (memory != nullptr) --plan.live;
#endif
  std::free(memory);
}

}  // namespace tallymarker
