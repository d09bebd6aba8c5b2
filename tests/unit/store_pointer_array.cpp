// The growable pointer array: growth, the shrink rule, ordered removal and
// its behaviour when its buffer cannot be allocated.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/allocation.h"
#include "markers/marker_store.h"

namespace tallymarker {
namespace {

// Drives one PointerArray through its free functions and checks count, capacity and slots after
// each step. The slots hold addresses inside this static block of ints, so the array under test
// owns its buffer but not the items, and a slot is identified by comparing addresses. The fixture
// sets up an array of capacity 10 before a test and releases it afterwards. The failure tests arm
// the allocator first, then look at what state the refused call left behind and whether the array
// can still be used.
std::array<int, 64> records{};

// The index must lie in 0 to 63, since operator[] does not check it. BulkGrowthDoubles goes right
// up to 63, so a longer fill needs a larger block.
void *record(int index) {
  return &records[static_cast<std::size_t>(index)];
}

class PointerArrayTest : public ::testing::Test {
 protected:
  void SetUp() override { init(array, 10, 10, 20); }
  void TearDown() override {
    // Clears a failure that a test left armed, so that it cannot hit an allocation of the next
    // test.
    stopFailingAllocations();
    // Also runs after ReleaseFreesTheBuffer has released the array, so release has to accept an
    // array whose items are already null.
    release(array);
  }
  void fill(int count) {
    for (int index = 0; index < count; ++index) append(array, record(index));
  }
  PointerArray array{};
};

TEST_F(PointerArrayTest, InitSetsFieldsAndSlots) {
  EXPECT_EQ(array.growStep, 10);
  EXPECT_EQ(array.shrinkSlack, 20);
  EXPECT_EQ(array.count, 0u);
  EXPECT_EQ(array.capacity, 10);
  EXPECT_EQ(array.keepOrder, 1);
  EXPECT_NE(array.items, nullptr);
}

// Growth waits until an item finds no free slot: 10 items still fit capacity 10, the 11th takes it
// to 20 and the 21st to 30.
TEST_F(PointerArrayTest, GrowsByTenWhenFull) {
  struct Case {
    int items;
    int capacity;
  };
  for (Case c : {Case{10, 10}, Case{11, 20}, Case{20, 20}, Case{21, 30}, Case{31, 40}}) {
    // Brings count back to 0 and capacity to 10, so that a case does not start from the size the
    // previous one reached.
    reset(array, 10);
    fill(c.items);
    EXPECT_EQ(array.count, static_cast<uint32_t>(c.items));
    EXPECT_EQ(array.capacity, c.capacity) << c.items << " items";
  }
}

TEST_F(PointerArrayTest, BulkGrowthDoubles) {
  std::vector<int> capacities;
  release(array);
  init(array, 0, 10, 20);
  for (int index = 0; index < 64; ++index) {
    // Has to come before append, whose own growth adds 10: after 20 the capacity would go to 30
    // instead of 40. From 0, where doubling would stay at 0, the first step gives 10.
    ASSERT_TRUE(makeRoomForMany(array));
    append(array, record(index));
    if (capacities.empty() || capacities.back() != array.capacity) {
      capacities.push_back(array.capacity);
    }
  }
  EXPECT_EQ(capacities, (std::vector<int>{10, 20, 40, 80}));
  EXPECT_EQ(array.items[63], record(63));
}

// The capacity drops by 20 once count is below capacity - 20. For capacity 30 that limit is 10, so
// 10 items keep it and 9 do not. For capacity 10 the limit is -10, which must not be compared as
// an unsigned number, or a count of 0 would pass as below it.
TEST_F(PointerArrayTest, ShrinksBySlackOnceBelowThreshold) {
  struct Case {
    int start;
    int left;
    int capacity;
  };
  const Case cases[] = {
      {21, 10, 30},               // capacity 30 keeps its size with 10 items left
      {21, 9, 10},                // and shrinks to 10 when 9 are left
      {31, 19, 20},               // capacity 40 shrinks to 20 when 19 are left
      {31, 20, 40}, {11, 0, 20},  // capacity 20 never shrinks
      {5, 0, 10},
  };
  for (const Case &c : cases) {
    reset(array, 10);
    fill(c.start);
    while (array.count > static_cast<uint32_t>(c.left)) removeAt(array, 0);
    EXPECT_EQ(array.capacity, c.capacity) << c.start << " down to " << c.left;
  }
}

TEST_F(PointerArrayTest, ShrinksAtMostOneSlackPerRemoval) {
  fill(51);  // capacity 60
  ASSERT_EQ(array.capacity, 60);
  array.count = 5;  // as if many slots had been dropped without the rule
  removeAt(array, 0);
  // The removal leaves 4 items, below 60 - 20 = 40, so one slack goes. 4 is also below 40 - 20,
  // but a second step would need another removal.
  EXPECT_EQ(array.capacity, 40);
}

TEST_F(PointerArrayTest, RemovalKeepsOrderAndItems) {
  fill(3);
  removeAt(array, 1);
  ASSERT_EQ(array.count, 2u);
  EXPECT_EQ(array.items[0], record(0));
  EXPECT_EQ(array.items[1], record(2));
  EXPECT_EQ(records[1], 0);  // the item itself is not touched
}

TEST_F(PointerArrayTest, RemovalWithoutOrderMovesTheLastItem) {
  fill(4);
  array.keepOrder = 0;
  removeAt(array, 1);
  ASSERT_EQ(array.count, 3u);
  // The last of the four items fills the gap. With the order kept, record(2) would have moved down
  // into this slot instead.
  EXPECT_EQ(array.items[1], record(3));
}

TEST_F(PointerArrayTest, RemovalOutsideTheItemsDoesNothing) {
  fill(2);
  removeAt(array, -1);
  // With two items, 2 is the first index past the end.
  removeAt(array, 2);
  EXPECT_EQ(array.count, 2u);
}

TEST_F(PointerArrayTest, IndexOfFindsTheLowestSlot) {
  fill(3);
  // Puts record(1) in slots 1 and 3, so a search from the end would answer 3.
  append(array, record(1));
  EXPECT_EQ(indexOf(array, record(1)), 1);
  EXPECT_EQ(indexOf(array, record(3)), -1);
}

TEST_F(PointerArrayTest, ResizeKeepsItemsAndLowersCount) {
  fill(15);
  // 15 items sit in capacity 20. The new size need not be a multiple of the growth step, and the
  // three items beyond it are dropped from the count.
  ASSERT_TRUE(resize(array, 12));
  EXPECT_EQ(array.capacity, 12);
  EXPECT_EQ(array.count, 12u);
  EXPECT_EQ(array.items[11], record(11));
}

TEST_F(PointerArrayTest, FailedGrowthDropsTheItemAndKeepsTheArray) {
  fill(10);
  void **items = array.items;
  // The array is exactly full, so the next append has to allocate and meets the refusal.
  failAllocation(1, false);
  append(array, record(10));
  stopFailingAllocations();
  EXPECT_EQ(array.count, 10u);
  EXPECT_EQ(array.capacity, 10);
  EXPECT_EQ(array.items, items);
  append(array, record(10));
  EXPECT_EQ(array.count, 11u);
}

TEST_F(PointerArrayTest, FailedResizeChangesNothing) {
  fill(21);
  failAllocation(1, false);
  // A refused resize must not cut the count either: 21 items stay, and the removal below makes
  // them 20.
  EXPECT_FALSE(resize(array, 10));
  removeAt(array, 0);  // would shrink; the failed resize leaves capacity 30
  stopFailingAllocations();
  EXPECT_EQ(array.capacity, 30);
  EXPECT_EQ(array.count, 20u);
}

TEST_F(PointerArrayTest, FailedResetOrInitLeavesAnEmptyArrayThatGrowsAgain) {
  fill(5);
  failAllocation(1, false);
  EXPECT_FALSE(reset(array, 10));
  // Unlike a failed resize, a failed reset does not keep the old contents: count and capacity both
  // end at 0.
  EXPECT_EQ(array.capacity, 0);
  EXPECT_EQ(array.count, 0u);
  // The armed failure was used up by the reset, so this append gets its buffer and capacity goes
  // from 0 to 10.
  append(array, record(0));
  EXPECT_EQ(array.capacity, 10);
  EXPECT_EQ(array.count, 1u);

  release(array);
  failAllocation(1, false);
  init(array, 10, 10, 20);
  stopFailingAllocations();
  EXPECT_EQ(array.capacity, 0);
  append(array, record(0));
  EXPECT_EQ(array.count, 1u);
  EXPECT_EQ(array.items[0], record(0));
}

TEST_F(PointerArrayTest, ReleaseFreesTheBuffer) {
  int64_t before = liveAllocationCount();
  release(array);
  // Exactly one allocation goes, the buffer; the items belong to the static block.
  EXPECT_EQ(liveAllocationCount(), before - 1);
  EXPECT_EQ(array.items, nullptr);
}

}  // namespace
}  // namespace tallymarker
