// The window's time slider with a large current group: one redraw of the
// timeline strip (ticks, every marker's tick, the labels that fit, the
// hovered marker's tip), reading the markers from a saved block, and what a
// key press costs the window with the module's markers.  A redraw, and a
// key press, must stay within one frame at 60 Hz (16.7 ms) with 100,000
// markers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_scene.h"
#include "window/marker_lane.h"
#include "window/scene_watch.h"
#include "window/screen_layout.h"
#include "painter.h"
#include "palette.h"

namespace {

using namespace layouthost;

constexpr double fps = 24;
constexpr int lastFrame = 2400;

// Markers spread over the range, every third disabled, keys and names on some;
// with `detailed`, each also has a colour and a length of ten seconds.
std::vector<std::string> blockOf(int count, bool detailed = false) {
  std::vector<std::string> block{"TallyMarker 1 {", "  Group {", "    Name Blocking"};
  for (int at = 0; at < count; ++at) {
    block.push_back("    Marker {");
    if (at % 2 == 0) block.push_back("      Name Beat " + std::to_string(at));
    if (at % 7 == 0) block.push_back("      Key " + std::to_string(at % 12 + 1));
    block.push_back("      Time " + std::to_string(1.0 / fps + at * (lastFrame - 1) / fps / count));
    if (at % 3 != 0) block.push_back("      Enabled");
    if (detailed) block.insert(block.end(), {"      Colour Sky", "      Length 10"});
    block.push_back("    }");
  }
  block.insert(block.end(), {"  }", "  CurrentGroup 0", "}"});
  return block;
}

Timeline timelineOf(const SliderMarkers &markers) {
  Timeline timeline;
  timeline.renderFirst = 1;
  timeline.renderLast = lastFrame;
  timeline.previewFirst = 100;
  timeline.previewLast = 2000;
  timeline.framesPerSecond = fps;
  timeline.currentFrame = markers.markers[markers.markers.size() / 2].frame;
  timeline.markers = &markers;
  return timeline;
}

void sliderRedraw(benchmark::State &state, bool detailed) {
  const SliderMarkers markers =
      readSliderMarkers(blockOf(static_cast<int>(state.range(0)), detailed), fps);
  const Timeline timeline = timelineOf(markers);
  const ScreenLayout layout = screenLayout(1280, 800);
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, layout.width(), layout.height(), tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(canvas);
  const int hovered = static_cast<int>(markers.markers.size() / 2);
  for (auto _ : state) {
    drawTimeline(painter, layout.timeline, timeline);
    drawMarkerTip(painter, layout.timeline, timeline, hovered, layout.desktop);
    benchmark::DoNotOptimize(canvas.pixels.data());
  }
  state.counters["markers"] = static_cast<double>(markers.markers.size());
}
BENCHMARK_CAPTURE(sliderRedraw, points, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sliderRedraw, tenSecondBars, true)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void markersFromBlock(benchmark::State &state) {
  const std::vector<std::string> block = blockOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readSliderMarkers(block, fps));
  state.counters["lines"] = static_cast<double>(block.size());
}
BENCHMARK(markersFromBlock)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One key press in the window at a scene of state.range(0) markers, one a
// frame over the render range, the presses spaced apart so that each is
// taken in alone: the command its key runs (a jump, moving the current
// frame), the reading of the scene that follows, the check for unsaved
// changes once input has gone quiet, and the slider drawn again.
void keyPress(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  host->runCommand("LastFrame " + std::to_string(state.range(0)));
  host->runCommand("GoToFrame " + std::to_string(state.range(0) / 2));
  SceneWatch scene;
  scene.saved(*host);
  const ScreenLayout layout = screenLayout(1280, 800);
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, layout.width(), layout.height(), tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(canvas);
  bool forward = true;
  for (auto _ : state) {
    host->runCommand(forward ? "RX-D_JumpToNextMarker" : "RX-D_JumpToPreviousMarker");
    forward = !forward;
    scene.read(*host);
    benchmark::DoNotOptimize(scene.unsaved());
    Timeline timeline = Timeline::of(host->sceneInfo(), host->interfaceInfo());
    timeline.markers = &scene.markers();
    drawTimeline(painter, layout.timeline, timeline);
  }
}
BENCHMARK(keyPress)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
