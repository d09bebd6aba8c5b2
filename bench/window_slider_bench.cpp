// The window's time slider with a large current group: one redraw of the
// timeline strip (ticks, every marker's tick, the labels that fit, the
// hovered marker's tip) as a frame draws it, with the lane's ticks worked
// out before, and once more where they are worked out first (markers read
// again, the view zoomed or resized), reading the markers from a saved
// block, what a key
// press costs the window with the module's markers and what follows it once
// input has gone quiet.  A redraw must stay within one frame at 60 Hz
// (16.7 ms) with 100,000 markers, a key press under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_scene.h"
#include "window/lane_ticks.h"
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
// with `detailed`, each also has a colour and a length of ten seconds.  The
// block as one text, as a save writes it.
std::string blockOf(int count, bool detailed = false) {
  std::string block = "TallyMarker 1 {\n  Group {\n    Name Blocking\n";
  for (int at = 0; at < count; ++at) {
    block += "    Marker {\n";
    if (at % 2 == 0) block += "      Name Beat " + std::to_string(at) + "\n";
    if (at % 7 == 0) block += "      Key " + std::to_string(at % 12 + 1) + "\n";
    block += "      Time " + std::to_string(1.0 / fps + at * (lastFrame - 1) / fps / count) + "\n";
    if (at % 3 != 0) block += "      Enabled\n";
    if (detailed) block += "      Colour Sky\n      Length 10\n";
    block += "    }\n";
  }
  return block + "  }\n  CurrentGroup 0\n}\n";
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

// With `newView`, the lane's ticks are worked out for every redraw.
void sliderRedraw(benchmark::State &state, bool detailed, bool newView) {
  const SliderMarkers markers =
      readSliderMarkers(blockOf(static_cast<int>(state.range(0)), detailed), fps);
  Timeline timeline = timelineOf(markers);
  const ScreenLayout layout = screenLayout(1280, 800);
  const LaneTicks ticks = laneTicks(layout.timeline, timeline);
  if (!newView) timeline.ticks = &ticks;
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
void markerCounts(benchmark::internal::Benchmark *benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(sliderRedraw, points, false, false)->Apply(markerCounts);
BENCHMARK_CAPTURE(sliderRedraw, tenSecondBars, true, false)->Apply(markerCounts);
BENCHMARK_CAPTURE(sliderRedraw, pointsNewView, false, true)->Apply(markerCounts);
BENCHMARK_CAPTURE(sliderRedraw, tenSecondBarsNewView, true, true)->Apply(markerCounts);

void markersFromBlock(benchmark::State &state) {
  const std::string block = blockOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readSliderMarkers(block, fps));
  state.counters["bytes"] = static_cast<double>(block.size());
}
BENCHMARK(markersFromBlock)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The window with the module's markers at a scene of state.range(0)
// markers, one a frame over the render range, its scene read and taken as
// saved, the current frame in the middle.
struct WindowScene {
  std::unique_ptr<tallyhost::Host> host;
  SceneWatch scene;
  LaneTicksCache ticks;
  ScreenLayout layout = screenLayout(1280, 800);
  tallytoolkit::Canvas canvas;

  explicit WindowScene(benchmark::State &state) : host(bench::hostWithGroup(state)) {
    if (!host) return;
    host->runCommand("LastFrame " + std::to_string(state.range(0)));
    host->runCommand("GoToFrame " + std::to_string(state.range(0) / 2));
    scene.saved(*host);
    tallytoolkit::resetCanvas(canvas, layout.width(), layout.height(), tallytoolkit::look::desktop);
  }

  void drawSlider() {
    tallytoolkit::Painter painter(canvas);
    Timeline timeline = Timeline::of(host->sceneInfo(), host->interfaceInfo());
    timeline.markers = &scene.markers();
    timeline.ticks = &ticks.of(layout.timeline, timeline, scene.markersReading());
    drawTimeline(painter, layout.timeline, timeline);
  }
};

// One key press in the window, the presses spaced apart so that each is
// taken in alone: the command its key runs (a jump, moving the current
// frame) and the slider drawn again with the markers read before and their
// ticks as worked out for them; the scene's read waits for input to go
// quiet (deferredRead).
void keyPress(benchmark::State &state) {
  WindowScene window(state);
  if (!window.host) return;
  bool forward = true;
  for (auto _ : state) {
    window.host->runCommand(forward ? "RX-D_JumpToNextMarker" : "RX-D_JumpToPreviousMarker");
    forward = !forward;
    window.drawSlider();
  }
}
BENCHMARK(keyPress)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What follows a key press once input has gone quiet: the scene read (a
// save pass, the slider's markers read again when the block changed), the
// unsaved check and, when the markers changed, the slider drawn again.
// After a jump the block is the same; a mark and an unmark change it.
void deferredRead(benchmark::State &state, const char *command, const char *undo) {
  WindowScene window(state);
  if (!window.host) return;
  bool done = false;
  for (auto _ : state) {
    state.PauseTiming();
    window.host->runCommand(done ? undo : command);
    done = !done;
    state.ResumeTiming();
    if (window.scene.read(*window.host)) window.drawSlider();
    benchmark::DoNotOptimize(window.scene.unsaved());
  }
}
BENCHMARK_CAPTURE(deferredRead, afterJump, "RX-D_JumpToNextMarker", "RX-D_JumpToPreviousMarker")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deferredRead, afterMark, "RX-D_UnmarkFrame", "RX-D_MarkFrame")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
