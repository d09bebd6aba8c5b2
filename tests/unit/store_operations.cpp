// The marker store: its start state, owned texts, markers and groups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::expectStoreSound;
using testing::FreshStore;
using testing::timesOf;

using StoreTest = FreshStore;

// A group without a name holds a null pointer, which a std::string can't be built from.
std::string nameOf(const MarkerGroup *group) {
  return group->name ? group->name : "(none)";
}

void addGroups(int count) {
  for (int index = 0; index < count; ++index) {
    // The new group becomes the current one, so the next line names it. Starting from the default
    // group alone, index 1 holds G1, index 2 holds G2 and so on.
    addGroup(markerStore);
    replaceText(current(markerStore).name, ("G" + std::to_string(index + 1)).c_str());
  }
}

// Both arrays have their first 10 slots from the start, and a selectedIndex of -1 stands for no
// selection.
TEST_F(StoreTest, StartsWithOneEmptyDefaultGroup) {
  ASSERT_EQ(markerStore.groups.count, 1u);
  EXPECT_EQ(markerStore.groups.capacity, 10);
  const MarkerGroup &group = current(markerStore);
  EXPECT_STREQ(group.name, "Default");
  EXPECT_EQ(group.markers.count, 0u);
  EXPECT_EQ(group.markers.capacity, 10);
  EXPECT_EQ(group.selectedIndex, -1);
  EXPECT_EQ(markerStore.currentGroup, 0u);
  EXPECT_EQ(markerStore.PendingCommand, nullptr);
  EXPECT_EQ(markerStore.InstanceCount, 0);
  EXPECT_EQ(markerStore.PersistGuard, 0);
  expectStoreSound();
}

TEST_F(StoreTest, ReplaceTextStoresACopyOrNone) {
  char *slot = nullptr;
  replaceText(slot, "Take 1");
  ASSERT_STREQ(slot, "Take 1");
  char *first = slot;
  replaceText(slot, "Take 2");
  EXPECT_STREQ(slot, "Take 2");
  // Were the old text freed before the copy is made, the allocator could hand the same address
  // back.
  EXPECT_NE(slot, first);
  // Source and slot are the same memory here, so the text has to be copied before the old one is
  // freed.
  replaceText(slot, slot);  // its own text
  EXPECT_STREQ(slot, "Take 2");
  // An empty text is stored as a null pointer, just as a null argument is, so readers of a slot
  // must expect null.
  replaceText(slot, "");
  EXPECT_EQ(slot, nullptr);
  replaceText(slot, "x");
  replaceText(slot, nullptr);
  EXPECT_EQ(slot, nullptr);
  expectStoreSound();  // nothing left over
}

// NaN compares as equal to every number, although 1.0 and 2.0 differ. That is no consistent order,
// so sorting needs a rule of its own for NaN, which SortIsWellDefinedWithNaNTimes checks.
TEST_F(StoreTest, CompareMarkerTimes) {
  Marker a{}, b{};
  struct Case {
    double a, b;
    int result;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (Case c : {Case{1.5, 1.5, 0}, Case{1.0, 2.0, -1}, Case{2.0, 1.0, 1}, Case{nan, 1.0, 0},
                 Case{1.0, nan, 0}, Case{nan, nan, 0}, Case{-0.0, 0.0, 0}}) {
    a.time = c.a;
    b.time = c.b;
    EXPECT_EQ(compareMarkerTimes(&a, &b), c.result) << c.a << " against " << c.b;
  }
}

TEST_F(StoreTest, FindsMarkersByExactTimeAndKey) {
  MarkerGroup &group = current(markerStore);
  Marker *late = addMarker(group, 2.0000001, 4);
  Marker *disabled = addMarker(group, 1.0, 5, nullptr, 0);
  // The times are 1e-7 apart, far more than the 1e-9 that counts as one moment.
  EXPECT_EQ(findMarkerAtTime(group, 2.0), nullptr);
  EXPECT_EQ(findMarkerAtTime(group, 2.0000001), late);
  // A lookup by key finds disabled markers too.
  EXPECT_EQ(findMarkerWithKey(group, 5), disabled);
  EXPECT_EQ(findMarkerWithKey(group, 6), nullptr);
}

// Within 1e-9 s two times are one moment; the first marker there is found.
TEST_F(StoreTest, FindsTheMarkerAtTheSameMoment) {
  MarkerGroup &group = current(markerStore);
  Marker *first = addMarker(group, 4.5, 0);
  addMarker(group, 4.5 + 5e-10, 0);
  const double infinity = std::numeric_limits<double>::infinity();
  // Infinity minus infinity is NaN, so a test of the difference alone would never find this
  // marker.
  Marker *endless = addMarker(group, infinity, 0);
  EXPECT_EQ(findMarkerAtTime(group, 4.500000000000001), first);
  // This is 9e-10 before the first marker and 1.4e-9 before the second, so just the first is in
  // reach. The next time, 2e-9 before the first, reaches neither.
  EXPECT_EQ(findMarkerAtTime(group, 4.5 - 9e-10), first);
  EXPECT_EQ(findMarkerAtTime(group, 4.5 - 2e-9), nullptr);
  EXPECT_EQ(findMarkerAtTime(group, infinity), endless);
  EXPECT_EQ(findMarkerAtTime(group, std::nan("")), nullptr);
}

TEST_F(StoreTest, ClearKeyClearsEveryHolder) {
  MarkerGroup &group = current(markerStore);
  Marker *a = addMarker(group, 1.0, 5);
  Marker *b = addMarker(group, 2.0, 5);  // as a loaded scene may have
  Marker *c = addMarker(group, 3.0, 6);
  // Stopping at the first holder would clear a and leave b with key 5.
  clearKey(group, 5);
  EXPECT_EQ(a->key, 0);
  EXPECT_EQ(b->key, 0);
  EXPECT_EQ(c->key, 6);
}

TEST_F(StoreTest, InsertMarkerSortsAndReturnsTheIndex) {
  MarkerGroup &group = current(markerStore);
  for (double time : {3.0, 1.0, 2.0}) addMarker(group, time);
  Marker *marker = createMarker();
  marker->time = 1.5;
  EXPECT_EQ(insertMarker(group, marker), 1);
  EXPECT_EQ(timesOf(group), (std::vector<double>{1.0, 1.5, 2.0, 3.0}));
  // The caller stores the returned index if it wants the new marker selected. A null marker gives
  // -1, the value for no selection, so the result of a failed createMarker can be passed through
  // and assigned as it is.
  EXPECT_EQ(group.selectedIndex, -1);  // left to the caller
  EXPECT_EQ(insertMarker(group, nullptr), -1);
}

TEST_F(StoreTest, SortIsStableForEqualTimes) {
  MarkerGroup &group = current(markerStore);
  Marker *first = addMarker(group, 1.0);
  Marker *second = addMarker(group, 1.0);
  addMarker(group, 0.5);
  Marker *third = addMarker(group, 1.0);
  // The marker at 0.5 went to index 0, which moves the three equal ones to 1, 2 and 3 in the order
  // they were added.
  EXPECT_EQ(markerAt(group, 1), first);
  EXPECT_EQ(markerAt(group, 2), second);
  EXPECT_EQ(markerAt(group, 3), third);

  // An out-of-order group (as a loaded one can be) sorts stably as well.
  markerAt(group, 0)->time = 2.0;
  // Kept as a pointer because sorting changes its index. The times now read 2.0, 1.0, 1.0, 1.0,
  // and writing a time does not reorder the group until sortMarkers runs.
  Marker *moved = markerAt(group, 0);
  sortMarkers(group);
  EXPECT_EQ(markerAt(group, 0), first);
  EXPECT_EQ(markerAt(group, 1), second);
  EXPECT_EQ(markerAt(group, 2), third);
  EXPECT_EQ(markerAt(group, 3), moved);
}

TEST_F(StoreTest, SortIsWellDefinedWithNaNTimes) {
  MarkerGroup &group = current(markerStore);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Marker *firstNaN = addMarker(group, nan);
  for (double time : {3.0, -inf, 1.0}) addMarker(group, time);
  Marker *secondNaN = addMarker(group, nan);
  for (double time : {2.0, inf, 0.0}) addMarker(group, time);
  ASSERT_EQ(group.markers.count, 8u);
  std::vector<double> times = timesOf(group);
  // The NaN times are left out since they would make the vectors unequal even when the order is
  // right. They belong after infinity, in the order they were added, and are checked by pointer.
  std::vector<double> numbers(times.begin(), times.begin() + 6);
  EXPECT_EQ(numbers, (std::vector<double>{-inf, 0.0, 1.0, 2.0, 3.0, inf}));
  EXPECT_EQ(markerAt(group, 6), firstNaN);
  EXPECT_EQ(markerAt(group, 7), secondNaN);
  expectStoreSound();
}

TEST_F(StoreTest, RemoveMarkerFreesItAndKeepsTheSelection) {
  MarkerGroup &group = current(markerStore);
  addMarker(group, 1.0);
  Marker *marker = addMarker(group, 2.0, 0, "gone");
  group.selectedIndex = 1;
  removeMarker(group, marker);
  EXPECT_EQ(timesOf(group), (std::vector<double>{1.0}));
  // Removing a marker leaves the selection alone, even though index 1 is now past the one marker
  // left. Adjusting it is up to the caller.
  EXPECT_EQ(group.selectedIndex, 1);
  expectStoreSound();
}

TEST_F(StoreTest, AddGroupAppendsAnUnnamedCurrentGroup) {
  addGroup(markerStore);
  ASSERT_EQ(markerStore.groups.count, 2u);
  EXPECT_EQ(markerStore.currentGroup, 1u);
  // Unlike the default group, an added group has no name until one is set.
  EXPECT_EQ(current(markerStore).name, nullptr);
  EXPECT_EQ(current(markerStore).selectedIndex, -1);
}

TEST_F(StoreTest, DeleteCurrentGroupPicksThePreviousGroup) {
  struct Case {
    uint32_t deleted;
    uint32_t current;
    std::vector<std::string> left;
  };
  // The group before the deleted one becomes current: deleting 2 gives 1. Deleting 0 has none
  // before it, so the index stays 0 and now means G1.
  const Case cases[] = {
      {0, 0, {"G1", "G2"}},
      {1, 0, {"Default", "G2"}},
      {2, 1, {"Default", "G1"}},
  };
  for (const Case &c : cases) {
    // Each case needs Default, G1 and G2 again, as the one before it deleted a group.
    testing::resetStore();
    addGroups(2);
    markerStore.currentGroup = c.deleted;
    deleteCurrentGroup(markerStore);
    EXPECT_EQ(markerStore.currentGroup, c.current) << "deleting " << c.deleted;
    std::vector<std::string> left;
    for (uint32_t index = 0; index < markerStore.groups.count; ++index) {
      left.push_back(nameOf(groupAt(markerStore, index)));
    }
    EXPECT_EQ(left, c.left);
    expectStoreSound();
  }
}

TEST_F(StoreTest, DeletingTheOnlyGroupLeavesAFreshDefault) {
  MarkerGroup &group = current(markerStore);
  addMarker(group, 1.0);
  replaceText(group.name, "Takes");
  group.selectedIndex = 0;
  deleteCurrentGroup(markerStore);
  ASSERT_EQ(markerStore.groups.count, 1u);
  // The group is fetched anew, because the reference taken above belongs to the group that was
  // deleted.
  EXPECT_STREQ(current(markerStore).name, "Default");
  EXPECT_EQ(current(markerStore).markers.count, 0u);
  EXPECT_EQ(current(markerStore).selectedIndex, -1);
  EXPECT_EQ(markerStore.currentGroup, 0u);
  expectStoreSound();
}

TEST_F(StoreTest, ClearLeavesOneEmptyDefaultGroup) {
  // With the default group that makes 26, so the array has grown and the capacity check below
  // shows that clear brings it back to 10.
  addGroups(25);  // groups capacity 30
  addMarker(current(markerStore), 1.0, 2, "a");
  clear(markerStore);
  ASSERT_EQ(markerStore.groups.count, 1u);
  EXPECT_EQ(markerStore.groups.capacity, 10);
  EXPECT_EQ(markerStore.currentGroup, 0u);
  EXPECT_STREQ(current(markerStore).name, "Default");
  EXPECT_EQ(current(markerStore).markers.count, 0u);
  expectStoreSound();
}

TEST_F(StoreTest, MoveMarkerTakesTheKeyFromTheTarget) {
  addGroup(markerStore);
  MarkerGroup &target = current(markerStore);
  Marker *holder = addMarker(target, 1.0, 3);
  addMarker(target, 3.0);
  // The index given to moveMarker counts in the current group, so the source has to be current
  // before the move.
  markerStore.currentGroup = 0;
  MarkerGroup &source = current(markerStore);
  addMarker(source, 0.5);
  Marker *moved = addMarker(source, 2.0, 3);
  // Index 1 is the marker at 2.0, after the one at 0.5. The same object changes groups, is sorted
  // in between 1.0 and 3.0 and keeps key 3, while the target's earlier holder drops to 0.
  moveMarker(markerStore, 1, target);
  EXPECT_EQ(timesOf(source), (std::vector<double>{0.5}));
  EXPECT_EQ(timesOf(target), (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(markerAt(target, 1), moved);
  EXPECT_EQ(moved->key, 3);
  EXPECT_EQ(holder->key, 0);
  expectStoreSound();
}

TEST_F(StoreTest, MoveMarkerIntoItsOwnGroupLosesItsKey) {
  MarkerGroup &group = current(markerStore);
  Marker *marker = addMarker(group, 1.0, 7);
  // The marker is itself a holder of key 7 in the target, so taking the key from the target's
  // holders takes it from the marker as well.
  moveMarker(markerStore, 0, group);
  EXPECT_EQ(group.markers.count, 1u);
  EXPECT_EQ(marker->key, 0);
  // Index 5 is past the end of a group of one, and the call changes nothing.
  moveMarker(markerStore, 5, group);  // no such marker
  EXPECT_EQ(group.markers.count, 1u);
  expectStoreSound();
}

TEST_F(StoreTest, TeardownFreesEverything) {
  addGroups(3);
  addMarker(current(markerStore), 1.0, 1, "named");
  // The pending command is a text the store owns, so teardown has to free it too for the count to
  // reach 0.
  replaceText(markerStore.PendingCommand, "GoToFrame 48");
  teardownStore(markerStore);
  EXPECT_EQ(liveAllocationCount(), 0);
  EXPECT_EQ(markerStore.PendingCommand, nullptr);
  // The store is a global that other tests use as well, so it is built again before this one ends.
  constructStore(markerStore);
}

}  // namespace
}  // namespace tallymarker
