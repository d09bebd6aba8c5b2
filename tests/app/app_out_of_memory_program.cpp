// Every single allocation failure in a run of the built layout-host that
// opens a scene, marks a frame and saves: the run ends with one line (or the
// script's report of its failed line) and a status, never a crash, and the
// scene on disk is the old one or the saved one, with nothing left beside it.
#include "app/layout_host_program.h"
#include "support/program_shim.h"

namespace {

using OutOfMemory = Program;

const std::string scene = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";

TEST_F(OutOfMemory, EverySingleAllocationFailureEndsCleanlyAndKeepsTheSceneWhole) {
  if (!TALLYMARKER_SHIM_USABLE) GTEST_SKIP() << "the sanitizers own the allocator";
  constexpr int workers = 4;
  for (int worker = 0; worker < workers; ++worker) {
    fs::create_directories(folder / std::to_string(worker));
    std::ofstream(folder / std::to_string(worker) / "t.tlh")
        << "@frame 12\nRX-D_MarkFrame\n@save\n";
  }
  const auto runIn = [&](int worker, const std::string &settings) {
    const fs::path place = folder / std::to_string(worker);
    std::ofstream(place / "s.lws", std::ios::binary) << scene;
    const std::string command = "cd '" + place.string() + "' && " + withShim(settings) +
                                "'" LAYOUT_HOST_PATH "' run t.tlh --scene s.lws --module '" +
                                moduleUnderTest() + "' >out.txt 2>err.txt";
    return std::system(command.c_str());
  };
  const long count = allocationsOf([&](const std::string &settings) { return runIn(0, settings); },
                                   (folder / "count.txt").string());
  ASSERT_GT(count, 100);
  const std::string saved = readAll(folder / "0" / "s.lws");
  ASSERT_TRUE(contains(saved, "      Time 0.5\n")) << saved;
  forEveryAllocation(count, workers, [&](long k, int worker) {
    const int raw = runIn(worker, "TALLYMARKER_SHIM_FAIL_NEW=" + std::to_string(k));
    const fs::path place = folder / std::to_string(worker);
    const std::string err = readAll(place / "err.txt");
    ASSERT_TRUE(WIFEXITED(raw)) << "allocation " << k << ": " << err;
    for (const auto &entry : fs::directory_iterator(place))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".saving-")) << "allocation " << k;
    if (WEXITSTATUS(raw) == 0) return;
    // One line, or the script's report of the line that failed.
    const auto lines = std::count(err.begin(), err.end(), '\n');
    const bool reported = err.starts_with("t.tlh line ") && contains(err, "\n  error:    ");
    EXPECT_TRUE(lines == 1 || (lines == 2 && reported)) << "allocation " << k << ": " << err;
    const std::string now = readAll(place / "s.lws");
    EXPECT_TRUE(now == scene || now == saved) << "allocation " << k << ":\n" << now;
  });
}

}  // namespace
