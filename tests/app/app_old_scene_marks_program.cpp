// A scene older than format version 3 cannot hold the master that keeps
// the markers: marking in it in the built layout-host makes no marker that
// could never be saved, and says so.
#include "app/layout_host_program.h"

namespace {

using OldSceneMarks = Program;

TEST_F(OldSceneMarks, MarkingMakesNoMarkerTheSceneCouldNotKeep) {
  for (const char *version : {"1", "2"}) {
    const std::string scene = std::string("LWSC\n") + version + "\n\nFirstFrame 1\nLastFrame 60\n";
    write("old.lws", scene);
    const Result result = runScript(
        "@frame 12\nRX-D_MarkFrame\n@frame 24\nRX-D_MarkFrameAs3\n@expect masters 0\n"
        "@expect log \"Error: TallyMarker:  The frame was not marked: the scene could not take "
        "the TallyMarker master that keeps its markers.\"\n"
        "@expect log \"The frame was not marked\"\n"
        "@frame 0\n@save\n",
        "--scene old.lws");
    EXPECT_EQ(result.status, 0) << version << "\n" << result.out << result.err;
    EXPECT_EQ(readAll(folder / "old.lws"), scene) << version;
  }
}

// Nor do the panel commands open a panel whose markers it could not keep.
TEST_F(OldSceneMarks, ThePanelsAreNotOpenedWhereNoMarkerCouldBeKept) {
  write("old.lws", "LWSC\n2\n\nFirstFrame 1\nLastFrame 60\n");
  const Result result = runScript(
      "RX-D_TallyMarkerProperties\nRX-D_TallyMarkerDetails\n@expect masters 0\n"
      "@expect open \"TallyMarker\" 0\n"
      "@expect log \"Error: TallyMarker:  The marker panel was not opened: the scene could not "
      "take the TallyMarker master that keeps its markers.\"\n"
      "@expect log \"The marker panel was not opened\"\n",
      "--scene old.lws");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
}

}  // namespace
