// Opening and redrawing the marker panel and moving through its list while
// the group holds many markers.  The list asks only for the rows in sight,
// so these should cost the same at every group size.
#include <cstdint>
#include <string>

#include "panel_host.h"
#include "key_codes.h"

namespace {

const std::string listLabel = "Markers";

// A fixed number of iterations: each run of a benchmark loads its scene
// again, which at a million markers takes far longer than the timed part.
void panelGroupSizes(benchmark::internal::Benchmark *benchmark) {
  bench::groupSizes(benchmark);
  benchmark->Iterations(1000);
}

int selectedRow(const bench::PanelHost &bench) {
  PanelControl *list = bench.toolkit.findControl(bench.panel, listLabel);
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  if (list) list->get(list, CONTROL_ATTR_VALUE, &value);
  return list ? value.value.integer : -1;
}

// A key press that should leave `row` selected; skips the benchmark if not.
bool pressSelects(bench::PanelHost &bench, int32_t key, int row, benchmark::State &state) {
  bench.press(key);
  if (selectedRow(bench) == row) return true;
  state.SkipWithError(("the key did not select row " + std::to_string(row)).c_str());
  return false;
}

// Selects the row by a click and checks that the list scrolled to it.
bool selectRow(bench::PanelHost &bench, int row, benchmark::State &state) {
  const bool clicked = bench.toolkit.clickRow(bench.panel, listLabel, row);
  bench.host.deliverUpdates();
  const auto first = bench.toolkit.firstVisibleRow(bench.panel, listLabel);
  if (clicked && first && *first <= row && row - *first < 50) return true;
  state.SkipWithError(("row " + std::to_string(row) + " was not selected").c_str());
  return false;
}

// A full repaint with the list showing the middle of the group.
void redrawMarkerPanel(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  if (!bench || !selectRow(*bench, static_cast<int>(state.range(0) / 2), state)) return;
  for (auto _ : state) bench->redraw(bench->panel);
}
BENCHMARK(redrawMarkerPanel)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

// A page down and a page up with the wheel, from the middle of the group;
// each repaints the panel.
void scrollMarkerList(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  if (!bench || !selectRow(*bench, static_cast<int>(state.range(0) / 2), state)) return;
  for (auto _ : state) {
    bench->toolkit.scroll(bench->panel, listLabel, 10);
    bench->toolkit.scroll(bench->panel, listLabel, -10);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(scrollMarkerList)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

// Clicks on two neighbouring rows in turn (never the same row twice, which
// would be a double-click that moves Layout's time).
void clickMarkerRows(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  const int middle = static_cast<int>(state.range(0) / 2);
  if (!bench || !selectRow(*bench, middle, state)) return;
  for (auto _ : state) {
    bench->toolkit.clickRow(bench->panel, listLabel, middle + 1);
    bench->toolkit.clickRow(bench->panel, listLabel, middle);
    bench->host.deliverUpdates();
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(clickMarkerRows)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

// The down and up arrow keys, which step the selection by one row.
void stepSelection(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  const int middle = static_cast<int>(state.range(0) / 2);
  if (!bench || !selectRow(*bench, middle, state)) return;
  if (!pressSelects(*bench, KEY_DOWN, middle + 1, state)) return;
  if (!pressSelects(*bench, KEY_UP, middle, state)) return;
  for (auto _ : state) {
    bench->press(KEY_DOWN);
    bench->press(KEY_UP);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(stepSelection)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

// Shift with the down and up arrows: the selection goes to the last marker
// and back to the first, and the list scrolls across the whole group.
void jumpSelectionToEnds(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  if (!bench) return;
  bench->toolkit.keyDown(bench->panel, KEY_SHIFT);
  if (!pressSelects(*bench, KEY_DOWN, static_cast<int>(state.range(0) - 1), state)) return;
  if (!pressSelects(*bench, KEY_UP, 0, state)) return;
  for (auto _ : state) {
    bench->press(KEY_DOWN);
    bench->press(KEY_UP);
  }
  bench->toolkit.keyUp(bench->panel, KEY_SHIFT);
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(jumpSelectionToEnds)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

// Opening the panel by its command, closed again by Escape untimed.
void reopenMarkerPanel(benchmark::State &state) {
  auto bench = bench::panelWithGroup(state);
  if (!bench) return;
  for (auto _ : state) {
    state.PauseTiming();
    bench->press(KEY_ESCAPE);
    if (bench->toolkit.isOpen(bench->panel)) {
      state.SkipWithError("Escape did not close the panel");
      break;
    }
    state.ResumeTiming();
    if (!bench::openMarkerPanel(*bench, state)) break;
  }
}
BENCHMARK(reopenMarkerPanel)->Apply(panelGroupSizes)->Complexity(benchmark::o1);

}  // namespace

BENCHMARK_MAIN();
