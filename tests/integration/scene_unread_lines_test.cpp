// Lines of the master's entry that the module did not read (after the end
// of its block, or a record inside it that it does not know) are kept where
// they stand by every save, and the load says once which they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/module_host.h"
#include "support/test_name.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char *name;
  std::string original;
  std::string saved;   // after marking the current time (0 s) with key 3
  const char *unread;  // what the load says of the lines it did not read, or none
};

const std::string top = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";
const std::string header = "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n";
const std::string markerAt1 = "    Marker {\n      Time 1\n      Enabled\n    }\n";
const std::string markedAt0 = "    Marker {\n      Key 3\n      Time 0\n      Enabled\n    }\n";
const std::string defaultGroup = "  Group {\n    Name Default\n";
const std::string blockEnd = "  }\n  CurrentGroup 0\n}\n";

const Case cases[] = {
    {"entry without its end line",
     top + header + defaultGroup + markerAt1 + blockEnd +
         "LoadObjectLayer 1 10000000 cube.lwo\nShowObject 7 -1\nPreviewFirstFrame 5\n",
     top + header + defaultGroup + markedAt0 + markerAt1 + blockEnd + "EndPlugin\n" +
         "LoadObjectLayer 1 10000000 cube.lwo\nShowObject 7 -1\nPreviewFirstFrame 5\n",
     "did not read lines 18 to 20 of its entry"},
    {"stray closing brace",
     top + header + defaultGroup + markerAt1 + "  }\n}\n  Group {\n    Name Late\n" + markerAt1 +
         "  }\n}\nEndPlugin\n",
     top + header + defaultGroup + markedAt0 + markerAt1 + blockEnd + "  Group {\n    Name Late\n" +
         markerAt1 + "  }\n}\nEndPlugin\n",
     "did not read lines 17 to 24 of its entry"},
    {"nested record",
     top + header + defaultGroup +
         "    Marker {\n      Time 1\n      Extra {\n        Hue 3\n"
         "      }\n      Enabled\n    }\n" +
         markerAt1 + blockEnd + "EndPlugin\n",
     top + header + defaultGroup + markedAt0 +
         "    Marker {\n      Time 1\n      Extra {\n"
         "        Hue 3\n      }\n      Enabled\n    }\n" +
         markerAt1 + blockEnd + "EndPlugin\n",
     "line 7: TallyMarker did not read lines 6 to 8 of its block / They are kept in the scene "
     "file where they stand."},
    {"lone carriage return",
     top + header + defaultGroup + "    Marker {\n      Time 1\r      Enabled\n    }\n" + blockEnd +
         "EndPlugin\n",
     top + header + defaultGroup + markedAt0 + markerAt1 + blockEnd + "EndPlugin\n", nullptr},
};

std::string contents(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class SceneUnreadLines : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    path = fs::temp_directory_path() / ("scene_unread_lines_" + std::to_string(::getpid()) + "_" +
                                        testName(GetParam().name) + ".lws");
  }
  void TearDown() override { fs::remove(path); }

  // Loads the file, marks the current time and saves; the load's messages
  // about unread lines.
  int loadMarkSave(ModuleHost &mh) {
    std::string error;
    const std::size_t since = mh.mark();
    EXPECT_TRUE(mh.host.loadScene(path.string(), error)) << error;
    const int notices = mh.countLog("did not read", since);
    if (const char *unread = GetParam().unread) {
      EXPECT_EQ(mh.countLog(unread, since), 1);
    }
    mh.run("RX-D_MarkFrameAs3");
    EXPECT_TRUE(mh.host.saveScene(error)) << error;
    return notices;
  }

  fs::path path;
};

TEST_P(SceneUnreadLines, AreKeptWhereTheyStood) {
  std::ofstream(path, std::ios::binary) << GetParam().original;
  ModuleHost mh;
  EXPECT_EQ(loadMarkSave(mh), GetParam().unread ? 1 : 0);
  EXPECT_EQ(contents(path), GetParam().saved);
  // Loaded and saved again, the file stays as it is.
  std::string error;
  ASSERT_TRUE(mh.host.loadScene(path.string(), error)) << error;
  ASSERT_TRUE(mh.host.saveScene(error)) << error;
  EXPECT_EQ(contents(path), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneUnreadLines, ::testing::ValuesIn(cases),
                         [](const auto &test) { return testName(test.param.name); });

}  // namespace
