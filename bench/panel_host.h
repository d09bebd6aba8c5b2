// What the panel benchmarks share: the stand-in Layout, with the module's
// marker panel opened by its command, as Layout's user would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "stand_in_layout.h"
#include "bench_scene.h"

namespace bench {

struct PanelHost : layouthost::StandInLayout {
  PanelId panel = nullptr;

  // A key press and release on the marker panel, then the instance updates
  // its handlers asked for.
  void press(int32_t key) {
    toolkit.keyDown(panel, key);
    toolkit.keyUp(panel, key);
    host.deliverUpdates();
  }

  // A full repaint of a panel and the picture it leaves.
  void redraw(PanelId which) {
    toolkit.services()->drawPanel(which, DRAW_RENDER);
    benchmark::DoNotOptimize(toolkit.panelPicture(which));
  }
};

inline bool loadModule(PanelHost &bench, benchmark::State &state) {
  std::string error;
  if (bench.host.loadModule(TALLYMARKER_MODULE_PATH, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

inline bool openMarkerPanel(PanelHost &bench, benchmark::State &state) {
  bench.host.runCommand("RX-D_TallyMarkerProperties");
  bench.host.deliverUpdates();
  bench.panel = bench.toolkit.findPanel("TallyMarker");
  if (bench.panel && bench.toolkit.isOpen(bench.panel)) return true;
  state.SkipWithError("the marker panel did not open");
  return false;
}

// The module loaded with the toolkit registered and the marker panel open
// over an empty scene; null, with the benchmark skipped, when that fails.
inline std::unique_ptr<PanelHost> hostWithPanel(benchmark::State &state) {
  auto bench = std::make_unique<PanelHost>();
  if (!loadModule(*bench, state) || !openMarkerPanel(*bench, state)) return nullptr;
  return bench;
}

// As hostWithPanel, over a scene that holds one group of state.range(0)
// markers, loaded before the panel opens.
inline std::unique_ptr<PanelHost> panelWithGroup(benchmark::State &state) {
  auto bench = std::make_unique<PanelHost>();
  if (!loadModule(*bench, state)) return nullptr;
  if (!loadScene(bench->host, sceneWithMarkers(shapeOf(state)), state)) return nullptr;
  if (!openMarkerPanel(*bench, state)) return nullptr;
  state.SetComplexityN(state.range(0));
  return bench;
}

}  // namespace bench
