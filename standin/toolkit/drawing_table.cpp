#include <algorithm>

#include "c_boundary.h"
#include "painter.h"
#include "panel_record.h"
#include "rich_text.h"
#include "services_tables.h"

namespace tallytoolkit {

namespace {

// Valid while its paint runs: the toolkit frees a destroyed panel only when
// its outermost call has returned, and a destroyed panel is not drawn on.
PanelId panelBeingDrawn = nullptr;

PanelRecord *drawingTarget(PanelId panel) {
  if (panel == nullptr || panel != panelBeingDrawn) return livePanel(panel);
  return panel->alive ? panel : nullptr;
}

constexpr int component(int32_t value) {
  return std::clamp(static_cast<int>(value), 0, 255);
}

inline Colour colourOf(int32_t red, int32_t green, int32_t blue) {
  return rgb(component(red), component(green), component(blue));
}

void writePixel(Canvas &canvas, int32_t red, int32_t green, int32_t blue, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  // All three components in 0..255 share no bit above the low eight.
  const bool inRange = static_cast<uint32_t>(red | green | blue) <= 255u;
  canvas.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas.width) +
                static_cast<size_t>(x)] =
      inRange ? rgb(red, green, blue) : colourOf(red, green, blue);
}

[[gnu::noinline]] void putPixelOnLookup(PanelId handle, int32_t red, int32_t green, int32_t blue,
                                        int32_t x, int32_t y) {
  PanelRecord *panel = livePanel(handle);
  if (panel) writePixel(panel->canvas, red, green, blue, x, y);
}

// The one call per pixel of a module's images: no painter, no clip beyond
// the canvas, and no lookup while the panel being drawn is the target.
void putPixelRGB(PanelId handle, int32_t red, int32_t green, int32_t blue, int32_t x, int32_t y) {
  if (handle == nullptr || handle != panelBeingDrawn)
    return putPixelOnLookup(handle, red, green, blue, x, y);
  if (handle->alive) writePixel(handle->canvas, red, green, blue, x, y);
}

void strokeLine(PanelId handle, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  PanelRecord *panel = drawingTarget(handle);
  if (!panel) return;
  Painter painter(panel->canvas);
  painter.line(x1, y1, x2, y2, paletteColour(colour));
}

void fillBoxRGB(PanelId handle, int32_t red, int32_t green, int32_t blue, int32_t x, int32_t y,
                int32_t width, int32_t height) {
  PanelRecord *panel = drawingTarget(handle);
  if (!panel) return;
  Painter painter(panel->canvas);
  painter.fill({x, y, width, height}, colourOf(red, green, blue));
}

int32_t measureText(PanelId, const char *text) {
  return text ? measureRichText(text) : 0;
}

void writeText(PanelId handle, const char *text, int32_t colour, int32_t x, int32_t y) {
  PanelRecord *panel = drawingTarget(handle);
  if (!panel || !text) return;
  Painter painter(panel->canvas);
  drawRichText(painter, text, x, y, paletteColour(colour));
}

const ScreenMetrics *screenMetrics() {
  static ScreenMetrics fallback{1280, 800, 0, 0, 0, 0, 15, 0};
  ToolkitCore *core = latestCore();
  return core ? &core->metrics : &fallback;
}

void reservedSlot() {}

}  // namespace

DrawScope::DrawScope(PanelId panel) : outer_(panelBeingDrawn) {
  panelBeingDrawn = panel;
}

DrawScope::~DrawScope() {
  panelBeingDrawn = outer_;
}

// Each slot behind the wall of c_boundary.h.
DrawFuncs makeDrawFuncs() {
  using tallyhost::guarded;
  DrawFuncs table{};
  table.putPixelRGB = guarded<&putPixelRGB>;
  table.strokeLine = guarded<&strokeLine>;
  table.reserved3 = reservedSlot;
  table.fillBoxRGB = guarded<&fillBoxRGB>;
  table.reserved5 = reservedSlot;
  table.measureText = guarded<&measureText>;
  table.writeText = guarded<&writeText>;
  table.screenMetrics = guarded<&screenMetrics>;
  return table;
}

}  // namespace tallytoolkit
