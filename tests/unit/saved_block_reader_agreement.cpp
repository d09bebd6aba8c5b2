// The programs' reader of the master's saved block reads every block as the
// module reads it: random stores through the module's writer, and odd
// blocks a user may have edited by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "saved_block_reader.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::FreshStore;
using testing::loadBlock;
using testing::saveBlock;
using Lines = std::vector<std::string>;
using tallysaved::BlockReading;
using tallysaved::SavedMarkers;

using SavedBlockReaderAgreementTest = FreshStore;

// The module's store in the reader's terms.
SavedMarkers storeAsSaved() {
  // The store's null texts become empty strings, the same as the reader gives for a name that is
  // not there, so the two sides compare with plain equality. Line numbers are set to 0 because the
  // store keeps none; expectSame leaves them out for that reason.
  SavedMarkers saved;
  for (uint32_t g = 0; g < markerStore.groups.count; ++g) {
    const MarkerGroup &group = *groupAt(markerStore, g);
    saved.groups.push_back({group.name ? group.name : "", {}, 0});
    for (uint32_t m = 0; m < group.markers.count; ++m) {
      // Only the value 1 counts as enabled here, so any other stored value compares as disabled.
      const Marker &marker = *markerAt(group, m);
      saved.groups.back().markers.push_back({marker.name ? marker.name : "", marker.time,
                                             marker.key, marker.enabled == 1, 0, marker.colour,
                                             marker.length, marker.note ? marker.note : ""});
    }
  }
  saved.currentGroup = static_cast<int>(markerStore.currentGroup);
  return saved;
}

// The block read by the module, in the reader's terms.
SavedMarkers moduleReading(const Lines &block) {
  // The callers have often just filled the store to write the block. Without the reset, what they
  // put there could mix with what the load reads, and the result would not depend on the block
  // alone.
  testing::resetStore();
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so fit only
  // void functions.
  EXPECT_EQ(loadBlock(block), nullptr);
  return storeAsSaved();
}

// The module sorts each group it reads by time, stably, NaN times last.
void sortAsTheModule(SavedMarkers &saved) {
  for (tallysaved::Group &group : saved.groups) {
    // Stability matters for markers at equal times: they keep the order in which they came. Times
    // NaN, 2, 1, 2 come out as 1, the first 2, the second 2, NaN.
    std::stable_sort(group.markers.begin(), group.markers.end(),
                     [](const tallysaved::Marker &a, const tallysaved::Marker &b) {
                       // A NaN on the left is never less, and a finite time is less than a NaN. A
                       // bare a.time < b.time would make NaN equivalent to every number, which is
                       // no strict weak ordering, and std::stable_sort needs one.
                       return !std::isnan(a.time) && (std::isnan(b.time) || a.time < b.time);
                     });
  }
}

// Plain == will not do at two points: NaN is unequal to itself, and 0.0 equals -0.0. Here any NaN
// matches any other, while a zero that lost its sign on the way through the text counts as
// different.
bool sameTime(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

// Everything but the line numbers; names only when asked.
void expectSame(const SavedMarkers &read, const SavedMarkers &expected, bool names,
                const std::string &context) {
  SCOPED_TRACE(context);
  // The sizes are asserted so that the loops below can index both sides. A failed ASSERT leaves
  // only this function; the calling test goes on with its next step.
  ASSERT_EQ(read.groups.size(), expected.groups.size());
  EXPECT_EQ(read.currentGroup, expected.currentGroup);
  for (std::size_t g = 0; g < read.groups.size(); ++g) {
    const tallysaved::Group &got = read.groups[g];
    const tallysaved::Group &want = expected.groups[g];
    // With names off, notes are left out too. That suits a comparison with generated markers,
    // whose texts may be longer than the writer writes or hold line breaks, so the block need not
    // carry them unchanged.
    if (names) {
      EXPECT_EQ(got.name, want.name) << "group " << g;
    }
    ASSERT_EQ(got.markers.size(), want.markers.size()) << "group " << g;
    for (std::size_t m = 0; m < got.markers.size(); ++m) {
      const tallysaved::Marker &marker = got.markers[m];
      const tallysaved::Marker &wanted = want.markers[m];
      if (names) {
        EXPECT_EQ(marker.name, wanted.name) << "group " << g << " marker " << m;
      }
      EXPECT_TRUE(sameTime(marker.time, wanted.time))
          << "group " << g << " marker " << m << ": " << marker.time << " for " << wanted.time;
      EXPECT_EQ(marker.key, wanted.key) << "group " << g << " marker " << m;
      EXPECT_EQ(marker.enabled, wanted.enabled) << "group " << g << " marker " << m;
      EXPECT_EQ(marker.colour, wanted.colour) << "group " << g << " marker " << m;
      EXPECT_EQ(marker.length, wanted.length) << "group " << g << " marker " << m;
      if (names) {
        EXPECT_EQ(marker.note, wanted.note) << "group " << g << " marker " << m;
      }
    }
  }
}

// Each group and marker names the line it starts on.
void expectLinesOfRecords(const SavedMarkers &read, const Lines &block) {
  for (const tallysaved::Group &group : read.groups) {
    ASSERT_GE(group.line, 2);
    // The text is compared exactly, indentation and brace included, so this check fits only blocks
    // in the writer's own layout, not the ones typed by hand in the tests below.
    EXPECT_EQ(block[static_cast<std::size_t>(group.line - 1)], "  Group {");
    for (const tallysaved::Marker &marker : group.markers) {
      ASSERT_GT(marker.line, group.line);
      EXPECT_EQ(block[static_cast<std::size_t>(marker.line - 1)], "    Marker {");
    }
  }
}

// Pieces of names: blanks, braces, keywords, 2- and 4-byte UTF-8, a line break.
const char *const namePieces[] = {"a",  "Q",     " ",   "\t",     "{",        "}",
                                  "}x", "Intro", "Key", "Time 3", "\xC3\xA9", "\xF0\x9F\x8E\xAC",
                                  "\n"};

// The generator is passed by reference through all these helpers, so each draw shifts the ones
// after it: adding or removing one changes every later store of a seeded test. One name in four
// starts with one to three blanks, and one in sixteen has 150 to 449 pieces in place of 1 to 6.
std::string randomName(std::mt19937 &random) {
  std::string name;
  if (random() % 4 == 0) name.append(1 + random() % 3, ' ');
  const std::size_t length = random() % 16 == 0 ? 150 + random() % 300 : 1 + random() % 6;
  for (std::size_t piece = 0; piece < length; ++piece)
    name += namePieces[random() % std::size(namePieces)];
  if (random() % 100 == 0) {
    // Past the longest name the writer writes: it cuts the name on a whole character.
    for (int piece = 0; piece < 17000; ++piece) name += "\xF0\x9F\x8E\xAC";
  }
  // A name that ends in a brace makes its line look like one that opens or closes a record, which
  // neither reader may take it for.
  const char *const endings[] = {"", " {", "{", " }", "}"};
  return name + endings[random() % std::size(endings)];
}

double randomTime(std::mt19937 &random) {
  // Mixes values that are exact in binary, such as eighths of a second, with ones that need many
  // digits to survive the trip through text, such as frames at 29.97. Two of the eight cases are
  // never finite, so most stores with more than a few markers hold such a time.
  switch (random() % 8) {
    case 0:
      return static_cast<double>(random() % 2000) / 8;
    case 1:
      return static_cast<double>(random() % 100000) / 29.97;
    case 2:
      return std::uniform_real_distribution<double>(-1e4, 1e7)(random);
    case 3:
      // The exponent runs from -1074 to 1025. Below -1022 the result is subnormal; at 1024 and
      // 1025 it overflows to infinity, so this case too can give a time that is not finite.
      return std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                        static_cast<int>(random() % 2100) - 1074);  // subnormal to huge
    case 4:
      return -0.0;
    case 5:
      return std::numeric_limits<double>::infinity() * (random() % 2 ? 1 : -1);
    case 6:
      return std::numeric_limits<double>::quiet_NaN();
    default:
      return static_cast<double>(random() % 600) / 24;
  }
}

int32_t randomKey(std::mt19937 &random) {
  // Zero fills three of the nine places, so many markers share a key; the others include a
  // negative key and the largest int32_t.
  const int32_t keys[] = {0, 0, 0, 1, 5, 12, 40, -3, 2147483647};
  return keys[random() % std::size(keys)];
}

// A colour, a length and a note, each or none.
void addDetails(std::mt19937 &random, tallysaved::Marker &marker) {
  marker.colour = static_cast<int>(random() % 17);
  const double length = randomTime(random);
  // A length is kept only when it is finite and above 0, and then half the time. This is why
  // holdsTimeNotFinite and makeTimesFinite need to look at times alone.
  marker.length = std::isfinite(length) && length > 0 && random() % 2 ? length : 0;
  if (random() % 2) marker.note = randomName(random);
}

SavedMarkers randomMarkers(std::mt19937 &random) {
  SavedMarkers saved;
  // There must be at least one group: front() below needs it, and the choice of the current group
  // takes a remainder by the number of groups.
  saved.groups.resize(1 + random() % 5);
  for (tallysaved::Group &group : saved.groups) {
    // The module names an unnamed first group "Default" when it loads it
    // into a fresh store; the reader reports what the block holds.
    const bool named = &group == &saved.groups.front() || random() % 3 != 0;
    group.name = named ? randomName(random) : "";
    group.markers.resize(random() % 20);
    for (tallysaved::Marker &marker : group.markers) {
      marker.name = random() % 4 ? randomName(random) : "";
      marker.time = randomTime(random);
      marker.key = randomKey(random);
      marker.enabled = random() % 2 == 1;
      if (random() % 2) addDetails(random, marker);
    }
  }
  saved.currentGroup = static_cast<int>(random() % saved.groups.size());
  return saved;
}

// A fresh store holding the groups and markers, each group in time order.
void putInStore(const SavedMarkers &saved) {
  testing::resetStore();
  for (std::size_t g = 0; g < saved.groups.size(); ++g) {
    // The reset store already has one group, which takes the first set of markers. Adding a group
    // for g = 0 as well would leave an extra one in front and shift every index. The next line
    // relies on addGroup making the new group the current one.
    if (g > 0) addGroup(markerStore);
    MarkerGroup &group = current(markerStore);
    replaceText(group.name, saved.groups[g].name.c_str());
    for (const tallysaved::Marker &marker : saved.groups[g].markers) {
      Marker *added =
          addMarker(group, marker.time, marker.key, marker.name.c_str(), marker.enabled ? 1 : 0);
      // The details can be set only on a marker that addMarker hands back. One left out would show
      // up later as a different group size in expectSame.
      if (added == nullptr) continue;
      added->colour = static_cast<uint8_t>(marker.colour);
      added->length = marker.length;
      replaceText(added->note, marker.note.c_str());
    }
  }
  // Set last, since each addGroup above moves the current group.
  markerStore.currentGroup = static_cast<uint32_t>(saved.currentGroup);
}

bool holdsTimeNotFinite(const SavedMarkers &saved) {
  for (const tallysaved::Group &group : saved.groups)
    for (const tallysaved::Marker &marker : group.markers)
      if (!std::isfinite(marker.time)) return true;
  return false;
}

// The module refuses a block with a time that is not finite, and so does the reader.
void expectRefusedByBoth(const SavedMarkers &stored, const std::string &context) {
  // The module's writer does write such times, so the block comes from saveBlock like any other,
  // and it is on reading that both sides must turn it down. loadBlock returns null on success and
  // an error text otherwise.
  putInStore(stored);
  const Lines block = saveBlock();
  SavedMarkers read;
  EXPECT_EQ(tallysaved::readSavedBlock(block, 1, read), BlockReading::timeNotFinite) << context;
  testing::resetStore();
  EXPECT_NE(loadBlock(block), nullptr) << context;
}

// The largest finite times in place of infinities, 0 in place of NaN.
void makeTimesFinite(SavedMarkers &saved) {
  // The sign survives: minus infinity becomes the lowest finite double, about -1.8e308, so the
  // extremes of the range are still written and read back.
  for (tallysaved::Group &group : saved.groups)
    for (tallysaved::Marker &marker : group.markers)
      if (!std::isfinite(marker.time))
        marker.time = std::isnan(marker.time) ? 0.0
                                              : std::copysign(std::numeric_limits<double>::max(),
                                                              marker.time);
}

TEST_F(SavedBlockReaderAgreementTest, RandomStoresReadAsTheModuleReadsThem) {
  // A fixed seed gives the same stores on each run of a build, so the round named in a failure can
  // be repeated.
  std::mt19937 random(20261226);
  for (int round = 0; round < 300; ++round) {
    SavedMarkers stored = randomMarkers(random);
    const std::string context = "round " + std::to_string(round);
    // A store with such a time is tested twice: first as it is, for the refusal, then with its
    // times made finite, so that every round also makes the full trip through writer and reader.
    if (holdsTimeNotFinite(stored)) {
      expectRefusedByBoth(stored, context);
      makeTimesFinite(stored);
    }
    putInStore(stored);
    // expectSame compares by index, and the generated markers are still in random order while the
    // store holds them by time. Ties count as well: 0.0 and -0.0 compare equal in the sort but not
    // in sameTime, so they must keep their order.
    sortAsTheModule(stored);
    const Lines block = saveBlock();
    SavedMarkers read;
    ASSERT_EQ(tallysaved::readSavedBlock(block, 1, read), BlockReading::read);
    // Two comparisons with different reach: this one shows that the numbers come back as they went
    // into the store, the next one that every text is read as the module reads it. The second
    // resets and reloads the store, so the block has to be saved before it.
    expectSame(read, stored, false, context);
    expectSame(read, moduleReading(block), true, context);
    expectLinesOfRecords(read, block);
  }
}

// The block as the host's save pass hands it over: each line ended by "\n".
std::string asText(const Lines &block) {
  std::string text;
  for (const std::string &line : block) text += line + '\n';
  return text;
}

// The text's lines, the last one also when no "\n" ends it.
Lines linesOf(const std::string &text) {
  Lines lines;
  for (std::size_t at = 0; at < text.size();) {
    // With no further line break, find returns npos, and min turns that into the text's end;
    // otherwise end + 1 would wrap to 0 and the loop would start over. "a\n\nb" gives "a", "" and
    // "b"; "a\n" gives just "a", with no empty line after it.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST_F(SavedBlockReaderAgreementTest, TheBlockAsOneTextReadsAsTheModuleReadsIt) {
  std::mt19937 random(20261227);
  for (int round = 0; round < 100; ++round) {
    SavedMarkers stored = randomMarkers(random);
    // Refusals are left to the other tests; here every block has to be readable, so the ASSERT
    // below can demand it in each round.
    makeTimesFinite(stored);
    putInStore(stored);
    const Lines block = saveBlock();
    SavedMarkers read;
    ASSERT_EQ(tallysaved::readSavedBlockText(asText(block), 1, read), BlockReading::read);
    const std::string context = "round " + std::to_string(round);
    expectSame(read, moduleReading(block), true, context);
    expectLinesOfRecords(read, block);
  }
}

TEST_F(SavedBlockReaderAgreementTest, TheBlockAsOneTextReadsAsItsLines) {
  const Lines block{"TallyMarker 1 {",
                    "  Group {",
                    "    Name A",
                    "    Marker {",
                    "      Time 2",
                    "      Key 3",
                    "    }",
                    "    Marker {",
                    "      Name B",
                    "    }",
                    "  }",
                    "  CurrentGroup 0",
                    "}"};
  std::string withoutLastEnding = asText(block);
  withoutLastEnding.pop_back();
  // A line is a C text to the module: it ends at a zero byte.
  std::string zeroByte = asText(block);
  // The length 4 is needed because a std::string made from the bare literal would stop at the zero
  // byte. linesOf splits only at line breaks, so the zero and the x stay inside the line and both
  // forms of the reader meet them.
  zeroByte.replace(zeroByte.find("B\n"), 2, std::string("B\0x\n", 4));
  const std::string texts[] = {asText(block), withoutLastEnding, zeroByte,
                               "  TallyMarker 1\n\n  Group {\n    Name  C  \n  }\n}\n"};
  for (const std::string &text : texts) {
    SavedMarkers fromText;
    SavedMarkers fromLines;
    const Lines lines = linesOf(text);
    ASSERT_EQ(tallysaved::readSavedBlockText(text, 1, fromText), BlockReading::read) << text;
    ASSERT_EQ(tallysaved::readSavedBlock(lines, 1, fromLines), BlockReading::read) << text;
    expectSame(fromText, fromLines, true, text);
    for (std::size_t g = 0; g < fromText.groups.size(); ++g) {
      EXPECT_EQ(fromText.groups[g].line, fromLines.groups[g].line) << text;
      for (std::size_t m = 0; m < fromText.groups[g].markers.size(); ++m)
        EXPECT_EQ(fromText.groups[g].markers[m].line, fromLines.groups[g].markers[m].line);
    }
  }
  SavedMarkers read;
  // A text with no lines at all is read as holding no groups, whereas a block whose first line is
  // empty is unrecognized, as the refusal test below checks.
  EXPECT_EQ(tallysaved::readSavedBlockText("", 1, read), BlockReading::read);
  EXPECT_TRUE(read.groups.empty());
  EXPECT_EQ(tallysaved::readSavedBlockText("TallyMarker 2\n}\n", 1, read),
            BlockReading::unsupportedVersion);
  EXPECT_EQ(tallysaved::readSavedBlockText("Tally 1\n}\n", 1, read), BlockReading::unrecognized);
  EXPECT_EQ(
      tallysaved::readSavedBlockText("TallyMarker 1\nGroup\nMarker\nTime inf\n}\n}\n}\n", 1, read),
      BlockReading::timeNotFinite);
  // The refused text had opened a group and a marker before its infinite time, so the reader must
  // not leave behind what it had gathered up to then.
  EXPECT_TRUE(read.groups.empty());
}

TEST_F(SavedBlockReaderAgreementTest, OddBlocksReadAsTheModuleReadsThem) {
  const Lines cases[] = {
      // Keywords by their first letters in any case, after any blanks.
      {"  tallymarker 1.5", "\tgroup", "NAME  Shots  ", "MARK", "tIME 2.5x", "kEy 4",
       "  enabledness", "    nAmE Wide {", "}", "curre 0", "}", "currentgroup 0", "}"},
      // Only a line beginning with "}" closes; braces ending names are not looked at.
      {"TallyMarker 1 {",
       "  Group {",
       "    Name Intro {",
       "    Marker {",
       "      Name Intro {",
       "      Time 1",
       "    }",
       "    Marker {",
       "      Name }",
       "      Time 2",
       "      Enabled",
       "    }x",
       "    Marker {",
       "      Name Outro }",
       "      Time 0.5",
       "    }}",
       "  }",
       "  CurrentGroup 0",
       "}",
       "  Group {",
       "    Name After the end",
       "  }"},
      // The current group names a group read before it, or else the first.
      {"TallyMarker 1", "CurrentGroup 1", "Group {", "Name A", "}", "Group {", "}",
       "CurrentGroup 1", "CurrentGroup", "}"},
      {"TallyMarker 1", "Group {", "Name A", "}", "CurrentGroup 1", "Group {", "}", "}"},
      {"TallyMarker 1", "Group {", "Name A", "}", "Group {", "}", "CurrentGroup -1", "}"},
      // Values: signs, junk after numbers, numbers out of range; no value keeps the field.
      {"TallyMarker 1",
       "Group {",
       "Name Values",
       "Marker {",
       "Time +2",
       "Key 3x",
       "}",
       "Marker {",
       "Time --1",
       "Key 99999999999",
       "}",
       "Marker {",
       "Time 1e-999",
       "Key -0",
       "}",
       "Marker {",
       "Time 1e-999",
       "Key",
       "Time",
       "}",
       "Marker {",
       "Name",
       "}",
       "Marker {",
       "Name   ",
       "}",
       "}",
       "}"},
      // A record of a word the block does not use is passed over to its own
      // closing line, at any depth and nested; a keyword or a brace alone is not one.
      {"TallyMarker 1 {", "  Layout {", "    Group {", "    }", "  }", "  Group {",
       "    Name G", "    Marker {", "      Extra {", "        Inner {", "        }", "      }",
       "      Time 5", "      Enabled", "    }", "    {", "    Marker {", "      Group {",
       "      Time 6", "    }", "  }", "}"},
      // Lines out of place are passed over; the block may end early.
      {"TallyMarker 1 {", "Marker {", "Name Lost", "Time 9", "Group {", "Name Kept", "Group {",
       "Marker {", "Group {", "Time 3", "CurrentGroup 0", "}", "Marker {"},
      {"TallyMarker 1 {"},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Lines &block = cases[index];
    const std::string context = "case " + std::to_string(index);
    SavedMarkers read;
    ASSERT_EQ(tallysaved::readSavedBlock(block, 1, read), BlockReading::read) << context;
    // The reader gives markers in the order of the block, and these blocks, unlike saved ones,
    // need not be in time order. The second case has times 1, 2 and 0.5, which the module holds as
    // 0.5, 1, 2.
    sortAsTheModule(read);
    SavedMarkers module = moduleReading(block);
    if (read.groups.empty()) {
      // A block without groups leaves the fresh store's one group as it was.
      EXPECT_EQ(module.groups.size(), 1u) << context;
      EXPECT_TRUE(module.groups[0].markers.empty()) << context;
      continue;
    }
    expectSame(read, module, true, context);
  }
}

TEST_F(SavedBlockReaderAgreementTest, BlocksTheModuleRefusesAreRefused) {
  const struct {
    const char *header;
    BlockReading reading;
  } cases[] = {
      {"Tally 1 {", BlockReading::unrecognized},
      {"", BlockReading::unrecognized},
      {"  Group {", BlockReading::unrecognized},
      {"TallyMarker", BlockReading::versionMissing},
      {"TallyMarker \t ", BlockReading::versionMissing},
      {"TallyMarker 2 {", BlockReading::unsupportedVersion},
      {"TallyMarker x {", BlockReading::unsupportedVersion},
      {"TallyMarker1 {", BlockReading::unsupportedVersion},
      {"TALLYMARKER +1 {", BlockReading::read},
  };
  for (const auto &each : cases) {
    // The rest of the block is well formed, so the header alone decides. The reader's reasons are
    // told apart, while for the module it only counts whether it refused.
    const Lines block{each.header, "  Group {", "    Name Loaded", "  }", "}"};
    SavedMarkers read;
    EXPECT_EQ(tallysaved::readSavedBlock(block, 1, read), each.reading) << each.header;
    testing::resetStore();
    const bool refused = loadBlock(block) != nullptr;
    EXPECT_EQ(refused, each.reading != BlockReading::read) << each.header;
    // A refused block must leave no groups, and an accepted one must give its group, so emptiness
    // has to match the refusal in both directions.
    EXPECT_EQ(read.groups.empty(), refused) << each.header;
  }
  SavedMarkers read;
  EXPECT_EQ(tallysaved::readSavedBlock({}, 1, read), BlockReading::read);
  EXPECT_TRUE(read.groups.empty());
  // Three ways to a time that is not finite: a number too large for a double, an infinity written
  // out, and NaN.
  for (const char *time : {"1e999", "-inf", "nan"}) {
    const Lines block{"TallyMarker 1 {", "  Group {", "    Marker {",
                      std::string("      Time ") + time, "    }", "  }", "}"};
    EXPECT_EQ(tallysaved::readSavedBlock(block, 1, read), BlockReading::timeNotFinite) << time;
    EXPECT_TRUE(read.groups.empty()) << time;
    testing::resetStore();
    EXPECT_NE(loadBlock(block), nullptr) << time;
  }
}

// The block's lines handed to the line reader one by one, as a save pass
// hands them out.
BlockReading readLineByLine(const Lines &block, SavedMarkers &read,
                            std::size_t expectedMarkers = 0) {
  // The reader fills the caller's SavedMarkers as lines arrive, and the verdict comes from finish,
  // which must follow the last line. An expectedMarkers of 0 stands for no guess.
  tallysaved::SavedBlockLineReader reader(1, read, expectedMarkers);
  for (const std::string &line : block) reader.line(line);
  return reader.finish();
}

void expectSameReading(const SavedMarkers &read, const SavedMarkers &whole,
                       const std::string &context) {
  expectSame(read, whole, true, context);
  // These two fields and the lines below come only from the reader, so they can be compared
  // between two of its readings but not with storeAsSaved.
  EXPECT_EQ(read.linesRead, whole.linesRead) << context;
  EXPECT_EQ(read.firstRecordLine, whole.firstRecordLine) << context;
  for (std::size_t g = 0; g < read.groups.size() && g < whole.groups.size(); ++g) {
    EXPECT_EQ(read.groups[g].line, whole.groups[g].line) << context;
    for (std::size_t m = 0; m < read.groups[g].markers.size(); ++m)
      EXPECT_EQ(read.groups[g].markers[m].line, whole.groups[g].markers[m].line) << context;
  }
}

TEST_F(SavedBlockReaderAgreementTest, LinesHandedOverOneByOneReadAsTheWholeBlock) {
  // The same seed as in the first test, so these are its first 60 stores, here without
  // makeTimesFinite: refused blocks must give the same verdict line by line as they do in one
  // piece.
  std::mt19937 random(20261226);
  std::vector<Lines> blocks;
  for (int round = 0; round < 60; ++round) {
    putInStore(randomMarkers(random));  // times that are not finite included
    blocks.push_back(saveBlock());
  }
  // Blocks the writer would not make: an unknown record inside a marker and lines after the end, a
  // block that breaks off inside a marker, two bad headers, and no lines at all.
  blocks.push_back({"TallyMarker 1 {", "  Group {", "    Marker {", "      Later {", "      }",
                    "      Time 1", "    }", "  }", "}", "  After {", "  }"});
  blocks.push_back({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 1"});
  blocks.push_back({"TallyMarker 2 {", "}"});
  blocks.push_back({"Other 1 {", "}"});
  blocks.push_back({});
  for (std::size_t index = 0; index < blocks.size(); ++index) {
    const std::string context = "block " + std::to_string(index);
    SavedMarkers whole, byLines;
    const BlockReading reading = tallysaved::readSavedBlockText(asText(blocks[index]), 1, whole);
    EXPECT_EQ(readLineByLine(blocks[index], byLines), reading) << context;
    expectSameReading(byLines, whole, context);
  }
}

TEST_F(SavedBlockReaderAgreementTest, AGuessOfTheMarkersChangesNoReadingAndBoundsTheRoom) {
  // Two large groups and a small one between them.
  Lines block{"TallyMarker 1 {"};
  // The sizes add up to 29003, one of the guesses below; the others are too low or far too high.
  for (const std::size_t markers : {std::size_t{20000}, std::size_t{3}, std::size_t{9000}}) {
    block.insert(block.end(), {"  Group {", "    Name G"});
    for (std::size_t m = 0; m < markers; ++m)
      block.insert(block.end(), {"    Marker {", "      Time " + std::to_string(m), "    }"});
    block.push_back("  }");
  }
  block.insert(block.end(), {"  CurrentGroup 2", "}"});
  SavedMarkers unguessed;
  ASSERT_EQ(readLineByLine(block, unguessed), BlockReading::read);
  for (const std::size_t guess : {1u, 4096u, 29003u, 100000u, 10000000u}) {
    const std::string context = "guess " + std::to_string(guess);
    SavedMarkers read;
    ASSERT_EQ(readLineByLine(block, read, guess), BlockReading::read) << context;
    expectSameReading(read, unguessed, context);
    // A guess may speed up the reading but must not hold on to memory. The group of 3 may keep
    // room for 4096 markers and the group of 20000 for 80000, however large the guess.
    for (const tallysaved::Group &group : read.groups)
      EXPECT_LE(group.markers.capacity(), std::max<std::size_t>(4 * group.markers.size(), 4096))
          << context;
  }
}

TEST_F(SavedBlockReaderAgreementTest, AGroupTheBlockLeavesOpenKeepsNoRoomBeyondAGuess) {
  // Neither the group nor the block is closed, so the bound on the room cannot rest on a closing
  // line. After the 5000 markers, room for at most 20000 may remain of a guess of ten million.
  Lines block{"TallyMarker 1 {", "  Group {"};
  for (std::size_t m = 0; m < 5000; ++m)
    block.insert(block.end(), {"    Marker {", "      Time " + std::to_string(m), "    }"});
  SavedMarkers read;
  ASSERT_EQ(readLineByLine(block, read, 10000000), BlockReading::read);
  ASSERT_EQ(read.groups.size(), 1u);
  EXPECT_EQ(read.groups[0].markers.size(), 5000u);
  EXPECT_LE(read.groups[0].markers.capacity(), 4 * read.groups[0].markers.size());
}

}  // namespace
}  // namespace tallymarker
