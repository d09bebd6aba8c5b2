// Built into the test copy of the module beside its own code: the module's
// allocation hook, exported so that a test that loads this copy through the
// host can make one of its allocations fail.
#include "support/allocation.h"

extern "C" {

__attribute__((visibility("default"))) void tallymarkerFailAllocation(uint64_t k) {
  tallymarker::failAllocation(k, false);
}

__attribute__((visibility("default"))) void tallymarkerStopFailingAllocations() {
  tallymarker::stopFailingAllocations();
}

__attribute__((visibility("default"))) uint64_t tallymarkerFailedAllocationCount() {
  return tallymarker::failedAllocationCount();
}
}
