// The times and frames of a csv export: each the shortest text that reads
// back to the same double, exponent form only where it is shorter.
#include <vector>

#include "interchange/program_fixture.h"

namespace {

struct Numbers {
  const char *time;
  const char *frame;  // at 29.97 frames per second
};

// Each time's row once the scene is exported, in the block's order.
const std::vector<Numbers> numbers = {
    {"-12.5", "-374.625"},
    {"-0", "-0"},
    {"0", "0"},
    {"5e-324", "1.5e-322"},
    {"2.2250738585072014e-308", "6.668546353946082e-307"},
    {"1e-07", "2.997e-06"},
    {"1e-05", "0.0002997"},
    {"1e-04", "0.002997"},
    {"0.033366700033366704", "1"},
    {"0.1", "2.997"},
    {"0.1001001001001001", "3"},
    {"0.3333333333333333", "9.989999999999998"},
    {"12.5", "374.625"},
    {"33.366700033366705", "1000.0000000000001"},
    {"33366.66666666667", "999999.0000000001"},
    {"33366.7000333667", "1e+06"},
    {"1e+05", "2997000"},
    {"123456", "3699976.32"},
    {"1e+06", "29970000"},
    {"1234567", "36999972.99"},
    {"1e+15", "2.997e+16"},
    {"9007199254740992", "269945761664587520"},
    {"1e+16", "2.997e+17"},
    {"1e+21", "2.997e+22"},
    {"1e+300", "2.997e+301"},
};

std::string sceneWithTimes() {
  std::string scene =
      "LWSC\n3\n\nFramesPerSecond 29.97\n\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
      "TallyMarker 1 {\n  Group {\n    Name Times\n";
  for (const Numbers &each : numbers)
    scene += std::string("    Marker {\n      Time ") + each.time + "\n      Enabled\n    }\n";
  return scene + "  }\n}\nEndPlugin\n";
}

}  // namespace

TEST_F(TallymarkerProgram, CsvWritesEachTimeAndFrameInItsShortestText) {
  write("times.lws", sceneWithTimes());
  std::string expected = "group,name,time,frame,key,enabled\r\n";
  for (const Numbers &each : numbers)
    expected += std::string("Times,,") + each.time + "," + each.frame + ",,1\r\n";
  EXPECT_EQ(output("export times.lws --to csv"), expected);
  output("export times.lws --to csv -o times.csv");
  EXPECT_EQ(read("times.csv"), expected);
}
