// OpenTimelineIO itself (the build in ../shared/otio beside the source
// tree) as the reader of the otio and edl files tallymarker writes: the
// markers, their names, times and colours come through.
#include <cstdlib>

#include "interchange/program_fixture.h"

namespace {

// This lies outside the source tree, so a checkout may well lack it; the tests then skip instead
// of failing.
const std::filesystem::path otioArchive =
    TALLYMARKER_SOURCE_DIR "/../shared/otio/otio-0.18.1-py311.tar.gz";

}  // namespace

// Unpacks the library once for the whole suite and shares the folder through packages. An empty
// path there means the library cannot be used, and SetUp skips each test on that sign.
struct OtioReader : TallymarkerProgram {
  static inline std::filesystem::path packages;

  static void SetUpTestSuite() {
#ifdef _WIN32
    return;
#endif
    if (!std::filesystem::exists(otioArchive)) return;
    // The process id keeps test programs running at the same time out of each other's folders.
    packages = std::filesystem::path(::testing::TempDir()) /
               ("tallymarker_otio_" + std::to_string(getpid()));
    std::filesystem::create_directories(packages);
    const std::string unpack =
        "tar xzf '" + otioArchive.string() + "' -C '" + packages.string() + "'";
    if (std::system(unpack.c_str()) != 0) packages.clear();
  }
  static void TearDownTestSuite() {
    if (!packages.empty()) std::filesystem::remove_all(packages);
  }

  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "OpenTimelineIO runs on the build machine's Python, which a Windows build's "
                    "tests do not reach";
#endif
    // The skip returns from SetUp before the base fixture is set up, and the test body does not
    // run.
    if (packages.empty())
      GTEST_SKIP() << "OpenTimelineIO is not at " << otioArchive.string()
                   << " (the shared folder beside the source tree), so it cannot read our files";
    TallymarkerProgram::SetUp();
  }

  // What OpenTimelineIO reads from the file: "clips N", then a line per
  // marker, NAME<TAB>SECONDS<TAB>COLOUR.
  std::string readByOtio(const std::string &file, const std::string &rate = "") const {
    // PYTHONPATH lets Python import the unpacked library, and the manifest variable makes its edit
    // list adapter known. The rate is passed for edit lists, whose timecodes need one to become
    // seconds; left empty, it adds no argument.
    const std::string command =
        "cd '" + folder.string() + "' && PYTHONPATH='" + packages.string() +
        "' OTIO_PLUGIN_MANIFEST_PATH='" + packages.string() +
        "/otio_cmx3600_adapter/plugin_manifest.json' python3 '" TALLYMARKER_SOURCE_DIR
        "/tests/interchange/otio_markers.py' " +
        file + " " + rate + " >otio.txt 2>otio_err.txt";
    const int status = std::system(command.c_str());
    // A failed run is recorded with Python's own error text, and the caller's comparison still
    // follows.
    EXPECT_EQ(status, 0) << read("otio_err.txt");
    return read("otio.txt");
  }
};

TEST_F(OtioReader, ReadsOurTimelinesMarkers) {
  output("export scene.lws --to otio --group \"Lip sync\" -o scene.otio");
  EXPECT_EQ(readByOtio("scene.otio"),
            "clips 0\nHello\t1.5\tBLUE\nBreath\t2\tBLUE\nWorld\t2.5\tBLUE\n");
}

TEST_F(OtioReader, ReadsOurEditListsLocators) {
  // Starting the timecode at zero makes the seconds read back equal the scene's own times.
  output(
      "export scene.lws --to edl --group Blocking --locators --start-timecode 00:00:00:00 "
      "-o scene.edl");
  EXPECT_EQ(readByOtio("scene.edl", "24"),
            "clips 2\nAnticipation\t0.5\tBLUE\nContact, \"hit\"\t1.25\tBLUE\n");
}

TEST_F(OtioReader, ReadsAnEditListOfMarkersOnOneFrame) {
  // Four markers must stay four clips even where they share a frame. Only the --locators form
  // gives markers here; there Second is read at 1.04167 s, which is frame 25 of 24 a second, one
  // after First.
  output("import empty.lws same_moment.txt --from audacity --group A -o same.lws");
  output("export same.lws --to edl -o comments.edl");
  EXPECT_EQ(readByOtio("comments.edl", "24"), "clips 4\n");
  output("export same.lws --to edl --locators --start-timecode 00:00:00:00 -o locators.edl");
  EXPECT_EQ(readByOtio("locators.edl", "24"),
            "clips 4\nClap\t0.5\tBLUE\nFirst\t1\tBLUE\nSecond\t1.04167\tBLUE\nEnd\t2\tBLUE\n");
}

TEST_F(OtioReader, ReadsTheColoursOfOurTimeline) {
  // The colours travel from an edit list into a scene and out again as a timeline, so a loss at
  // either step shows here.
  output("import empty.lws locators.edl --from edl --group Cut -o cut.lws");
  output("export cut.lws --to otio -o cut.otio");
  EXPECT_EQ(readByOtio("cut.otio"), "clips 0\nANIM FIX NEEDED\t1\tRED\nHold here\t2.5\tGREEN\n");
}
