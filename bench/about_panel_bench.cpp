// The About panel, whose redraw is mostly its logo: the module draws it a
// pixel at a time through the toolkit's drawing table.  The panel is modal,
// so the timed loop runs inside the toolkit's modal loop while it is open.
#include <chrono>
#include <cstdint>
#include <functional>

#include "panel_host.h"

namespace {

// Pixels the module put through the drawing table since the last reset.
long pixelsPut = 0;
DrawFuncs realDrawing{};

void countingPutPixel(PanelId panel, int32_t red, int32_t green, int32_t blue, int32_t x,
                      int32_t y) {
  ++pixelsPut;
  realDrawing.putPixelRGB(panel, red, green, blue, x, y);
}

// One redraw with the pixel calls counted, outside the timed loop.
long pixelsPerRedraw(bench::PanelHost &bench, PanelId about) {
  PanelServices *services = bench.toolkit.services();
  DrawFuncs *original = services->drawFuncs;
  realDrawing = *original;
  DrawFuncs counting = realDrawing;
  counting.putPixelRGB = countingPutPixel;
  services->drawFuncs = &counting;
  pixelsPut = 0;
  bench.redraw(about);
  services->drawFuncs = original;
  return pixelsPut;
}

// Opens the About panel with the marker panel's About button, runs `inside`
// while it is on screen, then closes it as its close box does.
void withAbout(bench::PanelHost &bench, benchmark::State &state,
               const std::function<void(PanelId about)> &inside) {
  bool ran = false;
  bench.toolkit.modalLoop = [&](PanelId about) {
    ran = true;
    inside(about);
    bench.toolkit.closeByUser(about);
  };
  if (!bench.toolkit.click(bench.panel, "About")) state.SkipWithError("no About button");
  bench.host.deliverUpdates();
  bench.toolkit.modalLoop = nullptr;
  if (!ran) state.SkipWithError("the About panel did not run");
}

void timeRedraws(bench::PanelHost &bench, benchmark::State &state, PanelId about) {
  state.counters["pixels"] = static_cast<double>(pixelsPerRedraw(bench, about));
  for (auto _ : state) bench.redraw(about);
}

// The About tab: the logo and the centred text lines.
void redrawAboutTab(benchmark::State &state) {
  auto bench = bench::hostWithPanel(state);
  if (!bench) return;
  withAbout(*bench, state, [&](PanelId about) { timeRedraws(*bench, state, about); });
}
BENCHMARK(redrawAboutTab)->Unit(benchmark::kMicrosecond);

// The Keys tab: the logo and the key list.
void redrawKeysTab(benchmark::State &state) {
  auto bench = bench::hostWithPanel(state);
  if (!bench) return;
  withAbout(*bench, state, [&](PanelId about) {
    if (!bench->toolkit.choose(about, "#1", 1)) {
      state.SkipWithError("no Keys tab");
      return;
    }
    timeRedraws(*bench, state, about);
  });
}
BENCHMARK(redrawKeysTab)->Unit(benchmark::kMicrosecond);

// The logo alone, inside a real redraw of the About tab: the module draws
// it right after its one screenMetrics call and before its first
// getPanelAttr call, so those two calls bracket the 20,000 pixel calls
// without a timer on each pixel.
namespace logo {

using Clock = std::chrono::steady_clock;
Clock::time_point start;
Clock::time_point end;
bool started = false;
bool ended = false;
const ScreenMetrics *(*realMetrics)() = nullptr;
void (*realGetAttr)(PanelId, int32_t, int32_t *) = nullptr;

const ScreenMetrics *markStart() {
  if (!started) start = Clock::now();
  started = true;
  return realMetrics();
}

void markEnd(PanelId panel, int32_t attribute, int32_t *value) {
  if (started && !ended) end = Clock::now();
  ended = ended || started;
  realGetAttr(panel, attribute, value);
}

}  // namespace logo

void drawLogo(benchmark::State &state) {
  auto bench = bench::hostWithPanel(state);
  if (!bench) return;
  withAbout(*bench, state, [&](PanelId about) {
    state.counters["pixels"] = static_cast<double>(pixelsPerRedraw(*bench, about));
    PanelServices *services = bench->toolkit.services();
    DrawFuncs *original = services->drawFuncs;
    DrawFuncs marking = *original;
    logo::realMetrics = original->screenMetrics;
    logo::realGetAttr = services->getPanelAttr;
    marking.screenMetrics = logo::markStart;
    services->drawFuncs = &marking;
    services->getPanelAttr = logo::markEnd;
    for (auto _ : state) {
      logo::started = logo::ended = false;
      bench->redraw(about);
      if (!logo::ended) state.SkipWithError("the redraw did not bracket the logo");
      state.SetIterationTime(std::chrono::duration<double>(logo::end - logo::start).count());
    }
    services->drawFuncs = original;
    services->getPanelAttr = logo::realGetAttr;
  });
}
BENCHMARK(drawLogo)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole round: the click builds the panel and its logo, opens and
// paints it; the close destroys it again.
void openAndCloseAbout(benchmark::State &state) {
  auto bench = bench::hostWithPanel(state);
  if (!bench) return;
  bench->toolkit.modalLoop = [&](PanelId about) { bench->toolkit.closeByUser(about); };
  for (auto _ : state) {
    bench->toolkit.click(bench->panel, "About");
    bench->host.deliverUpdates();
  }
  bench->toolkit.modalLoop = nullptr;
  if (bench->toolkit.panels().size() != 1) state.SkipWithError("an About panel stayed behind");
}
BENCHMARK(openAndCloseAbout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
