// Reallocation through the store's allocator: the bytes kept, a refused one
// leaving the old memory as it was, and the count of live allocations.
#include <gtest/gtest.h>

#include <cstring>

#include "support/allocation.h"

namespace tallymarker {
namespace {

// Follows one piece of memory through reallocateMemory, which allocates when given null and
// resizes otherwise, and compares liveAllocationCount with a count taken beforehand rather than
// with zero. A resize has to leave that count alone, and so does a refused call.
class ReallocationTest : public ::testing::Test {
 protected:
  void TearDown() override { stopFailingAllocations(); }
};

TEST_F(ReallocationTest, KeepsTheBytesAndCountsOneAllocation) {
  const int64_t before = liveAllocationCount();
  char *memory = static_cast<char *>(reallocateMemory(nullptr, 4));
  ASSERT_NE(memory, nullptr);
  // Four bytes include the terminator, which lets the later checks read the memory as a string.
  std::memcpy(memory, "abc", 4);
  EXPECT_EQ(liveAllocationCount(), before + 1);
  memory = static_cast<char *>(reallocateMemory(memory, 1 << 20));
  ASSERT_NE(memory, nullptr);
  EXPECT_STREQ(memory, "abc");
  EXPECT_EQ(liveAllocationCount(), before + 1);
  memory = static_cast<char *>(reallocateMemory(memory, 2));
  ASSERT_NE(memory, nullptr);
  // Two bytes no longer hold the terminator, so this compares bytes instead of a string.
  EXPECT_EQ(std::memcmp(memory, "ab", 2), 0);
  freeMemory(memory);
  EXPECT_EQ(liveAllocationCount(), before);
}

TEST_F(ReallocationTest, ARefusedReallocationLeavesTheMemory) {
  char *memory = static_cast<char *>(reallocateMemory(nullptr, 4));
  ASSERT_NE(memory, nullptr);
  std::memcpy(memory, "abc", 4);
  // Taken after the first allocation, so it already includes the memory that must survive the
  // refusal.
  const int64_t before = liveAllocationCount();
  failAllocation(1, false);
  // The result is not assigned to memory: a null there would lose the pointer to the block that is
  // still live.
  EXPECT_EQ(reallocateMemory(memory, 1 << 20), nullptr);
  EXPECT_EQ(failedAllocationCount(), 1u);
  stopFailingAllocations();
  EXPECT_STREQ(memory, "abc");
  EXPECT_EQ(liveAllocationCount(), before);
  failAllocation(1, false);
  EXPECT_EQ(reallocateMemory(nullptr, 4), nullptr);
  EXPECT_EQ(liveAllocationCount(), before);
  freeMemory(memory);
}

}  // namespace
}  // namespace tallymarker
