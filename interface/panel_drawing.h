/* The panel toolkit's drawing table (the last slot of "LWPanelServices").
 *
 * The table is the toolkit's, valid as long as the services table.  Draw
 * from the panel's draw callback: every repaint starts from the bare
 * background, so drawing done elsewhere is lost at the next one.  Every
 * operation but `measureText` and `screenMetrics` draws into the given
 * panel's picture, clipped to it, in panel coordinates, and does nothing for
 * a handle that is not a live panel.  Unnamed slots are reserved and do
 * nothing. */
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

/* A panel handle, from createPanel until destroyPanel; the record behind it
 * is the toolkit's. */
typedef struct PanelRecord *PanelId;

/* The screen as panels see it: its size and the height of a line of text,
 * in pixels; the other fields are reserved. */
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

/* - putPixelRGB, fillBoxRGB: colour components 0 to 255 (others are clamped).
 * - strokeLine: a line from (x1, y1) to (x2, y2) in a PALETTE_ colour.
 * - measureText(panel, text): the width in pixels of text as writeText draws
 *   it; the panel is not read, and a null text gives 0.
 * - writeText(panel, text, colour, x, y): the text in a PALETTE_ colour,
 *   the top of its line at y.  A text may begin with the character 3 and
 *   "(i:NAME)" to show the named image (MIMG_CHECKMARK) before the rest.
 * - screenMetrics(): the toolkit's record, never null, valid while the
 *   toolkit lives; it changes when the screen does.
 * Texts are the caller's and read during the call only. */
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
