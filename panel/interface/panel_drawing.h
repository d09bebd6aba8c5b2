/* The panel toolkit's drawing table (the last slot of "LWPanelServices").
 *
 * Every operation but `screenMetrics` draws into the given panel's canvas,
 * clipped to it, in panel coordinates.  Colours of `strokeLine` and
 * `writeText` are palette codes (the PALETTE_ values below); the RGB
 * operations take 0-255 components.  `screenMetrics` returns a record owned
 * by the toolkit.  Unnamed slots are reserved. */
#ifndef TALLYMARKER_PANEL_DRAWING_H
#define TALLYMARKER_PANEL_DRAWING_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Palette codes */
#define PALETTE_BLACK 0x102B
#define PALETTE_SHADOW 0x102C
#define PALETTE_YELLOW 0x1032
#define PALETTE_HIGHLIGHT 0x1034

/* A panel handle; the record behind it is the toolkit's. */
typedef struct PanelRecord *PanelId;

typedef struct ScreenMetrics {
  int32_t screenWidth;
  int32_t screenHeight;
  int32_t reserved3;
  int32_t reserved4;
  int32_t reserved5;
  int32_t reserved6;
  int32_t lineHeight;
  int32_t reserved8;
} ScreenMetrics;

typedef struct DrawFuncs {
  void (*putPixelRGB)(PanelId panel, int32_t red, int32_t green,
                      int32_t blue, int32_t x, int32_t y);
  void (*strokeLine)(PanelId panel, int32_t colour, int32_t x1, int32_t y1,
                     int32_t x2, int32_t y2);
  void (*reserved3)(void);
  void (*fillBoxRGB)(PanelId panel, int32_t red, int32_t green,
                     int32_t blue, int32_t x, int32_t y, int32_t width,
                     int32_t height);
  void (*reserved5)(void);
  int32_t (*measureText)(PanelId panel, const char *text);
  void (*writeText)(PanelId panel, const char *text, int32_t colour,
                    int32_t x, int32_t y);
  const ScreenMetrics *(*screenMetrics)(void);
} DrawFuncs;

#ifdef __cplusplus
}
#endif

#endif
