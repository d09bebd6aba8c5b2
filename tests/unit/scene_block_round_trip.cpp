// A store saved, cleared and loaded again is saved as the same text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::FreshStore;
using testing::loadBlock;
using testing::saveBlock;

using SceneBlockRoundTripTest = FreshStore;

// Builds random stores and requires that saving, clearing, loading and saving again gives the same
// text. One generator with a fixed seed is passed by reference through all the helpers, so each
// draw depends on those before it, and adding or moving one changes the stores that follow.
// fillRandomly keeps to values that the format can give back unchanged. A separate test pins the
// digits of a single frame time.
std::string randomName(std::mt19937 &random) {
  static const char letters[] = "abcXYZ019 _-{}";
  std::string name(1 + random() % 12, 'a');
  // The - 1 leaves out the array's closing null, which would cut the name short.
  for (char &c : name) c = letters[random() % (sizeof letters - 1)];
  name.front() = 'n';  // a name never starts with a blank when read
  return name;
}

double randomTime(std::mt19937 &random) {
  switch (random() % 4) {
    case 0:
      return static_cast<double>(random() % 2000) / 8;  // exact in "%g"
    case 1:
      return std::uniform_real_distribution<double>(-1e3, 1e6)(random);
    case 2:
      return static_cast<double>(random() % 100000) / 24;  // frames at 24 per second
    default:
      // Spreads the magnitudes from 2^-100 to just below 2^100, so that very small and very large
      // exponents are written too.
      return std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                        static_cast<int>(random() % 200) - 100);
  }
}

// A colour, a length and a note, each or none.
void addDetails(std::mt19937 &random, Marker &marker) {
  marker.colour = static_cast<uint8_t>(random() % 17);
  // A length below 0 is read as 0 and would not come back, hence the fabs.
  marker.length = random() % 2 ? std::fabs(randomTime(random)) : 0;
  if (random() % 2) replaceText(marker.note, randomName(random).c_str());
}

void fillRandomly(std::mt19937 &random) {
  // The first group keeps a name: an unnamed one reloads as "Default".
  replaceText(current(markerStore).name, randomName(random).c_str());
  int groups = 1 + static_cast<int>(random() % 5);
  for (int g = 0; g < groups; ++g) {
    // The reset store already holds the first group, so only the later ones are added.
    if (g > 0) {
      addGroup(markerStore);
      if (random() % 2) replaceText(current(markerStore).name, randomName(random).c_str());
    }
    int markers = static_cast<int>(random() % 25);
    for (int m = 0; m < markers; ++m) {
      int32_t key = static_cast<int32_t>(random() % 13);
      // Key 0 stands for no key and may repeat; a key from 1 to 12 is first taken from any marker
      // of the group that has it.
      if (key != 0) clearKey(current(markerStore), key);
      std::string name = random() % 3 ? randomName(random) : "";
      Marker *marker = addMarker(current(markerStore), randomTime(random), key, name.c_str(),
                                 static_cast<uint8_t>(random() % 2));
      // addMarker may return null, and then the group ends up with fewer markers than were drawn.
      if (marker != nullptr && random() % 2) addDetails(random, *marker);
    }
  }
  markerStore.currentGroup = static_cast<uint32_t>(random() % markerStore.groups.count);
}

TEST_F(SceneBlockRoundTripTest, RandomStoresComeBackUnchanged) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 200; ++round) {
    testing::resetStore();
    fillRandomly(random);
    std::vector<std::string> saved = saveBlock();
    clear(markerStore);
    ASSERT_EQ(loadBlock(saved), nullptr);
    // Stops at the first difference; with the fixed seed, the round number is enough to find the
    // same store again.
    ASSERT_EQ(saveBlock(), saved) << "round " << round;
    testing::expectStoreSound();
  }
}

TEST_F(SceneBlockRoundTripTest, FrameTimesKeepEveryDigit) {
  const double time = 1001.0 / 24;  // frame 1001 at 24 frames per second
  addMarker(current(markerStore), time, 1);
  std::vector<std::string> saved = saveBlock();
  // Six digits would give 41.7083, a different double. Index 5 follows the header, the group, its
  // name, the marker's opening line and its key.
  EXPECT_EQ(saved[5], "      Time 41.708333333333336");
  clear(markerStore);
  loadBlock(saved);
  ASSERT_EQ(current(markerStore).markers.count, 1u);
  EXPECT_EQ(markerAt(current(markerStore), 0)->time, time);
  // The lookup by time must still find the marker after the reload.
  EXPECT_NE(findMarkerAtTime(current(markerStore), time), nullptr);
}

}  // namespace
}  // namespace tallymarker
