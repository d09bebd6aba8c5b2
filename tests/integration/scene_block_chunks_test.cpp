// A scene large enough that its markers fill many chunks of the module's
// memory: markers from several chunks are removed, renamed and moved by the
// panel and the commands, the scene is saved and loaded over itself, and
// every save holds exactly what the user left.
#include <fstream>
#include <sstream>

#include "integration/commands_fixture.h"
#include "integration/panel_fixture.h"

namespace {

constexpr int markerCount = 12000;
constexpr double fps = 29.97;

double timeOf(int index) {
  return (index + 1) / fps;
}

std::string contents(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class SceneBlockChunks : public PanelTest {
 protected:
  const std::string scene = uniquePath("chunks_scene");
  const std::string saved = uniquePath("chunks_saved");
  const std::string resaved = uniquePath("chunks_resaved");

  void SetUp() override {
    std::ofstream file(scene);
    file << "LWSC\n3\n\nFramesPerSecond " << fps << "\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
         << "TallyMarker 1 {\n  Group {\n    Name Default\n";
    file.precision(17);
    for (int index = 0; index < markerCount; ++index) {
      file << "    Marker {\n      Name Take " << index << "\n      Time " << timeOf(index)
           << "\n      Enabled\n    }\n";
    }
    file << "  }\n  CurrentGroup 0\n}\nEndPlugin\n";
  }
  void TearDown() override {
    for (const std::string &path : {scene, saved, resaved}) std::remove(path.c_str());
  }

  void load(const std::string &path) {
    std::string error;
    ASSERT_TRUE(mh.host.loadScene(path, error)) << error;
  }
  void save(const std::string &path) {
    std::string error;
    ASSERT_TRUE(mh.host.saveSceneAs(path, error)) << error;
  }
  // The Unmark Frame command at the marker's own time.
  void unmark(int index) {
    mh.host.setCurrentTime(timeOf(index));
    mh.run("RX-D_UnmarkFrame");
    mh.settle();
  }
};

TEST_F(SceneBlockChunks, EditedMarkersOfManyChunksAreSavedAndLoadedBack) {
  load(scene);
  openPanel();
  click("Modify");
  clickRow(1, 100);
  type("Name", "Renamed");
  clickRow(0, 100);
  click("Remove");
  clickRow(2, 100);
  choose("#4", 2);  // Create Group; the list shows the new group
  choose("#4", 0);
  choose("In Group", 1);
  for (int index = 500; index < markerCount; index += 1500) unmark(index);
  unmark(markerCount - 1);

  const std::vector<std::string> summaries = markerSummaries();
  ASSERT_EQ(summaries.size(), static_cast<std::size_t>(markerCount - 1 - 8 - 1));
  EXPECT_EQ(markersPerGroup(), (std::vector<int>{markerCount - 1 - 1 - 8 - 1, 1}));
  EXPECT_EQ(summaries[0].substr(0, 13), "Name Renamed|");
  EXPECT_EQ(summaries[1].substr(0, 12), "Name Take 2|");
  EXPECT_EQ(summaries.back().substr(0, 12), "Name Take 3|");
  save(saved);

  load(saved);  // over the store it replaces, whose memory it may reuse
  EXPECT_EQ(markerSummaries(), summaries);
  save(resaved);
  EXPECT_TRUE(contents(resaved) == contents(saved));
}

}  // namespace
