/* The global "LWPanelServices": panels, controls and drawing.
 *
 * A module acquires the table (use mode 1) and releases it (use mode 2).
 * `createPanel` makes a closed panel that belongs to the toolkit until
 * `destroyPanel`, which also destroys its controls.  `addControl` adds a
 * control of a kind named as in the table below; the PanelControl it returns
 * belongs to the panel and carries its own draw, get and set operations.
 * Panel attributes are set with `setPanelAttr`: numbers through a pointer to
 * an int, callbacks and user data as the value itself.  Every callback gets
 * the panel and the panel's user data first.  Texts handed in are copied by
 * the toolkit; texts handed out by item functions stay the module's and must
 * last until the next call of the same function.  All calls come on the
 * host's one user-interface thread. */
#ifndef TALLYMARKER_PANEL_SERVICES_H
#define TALLYMARKER_PANEL_SERVICES_H

#include <stdint.h>

#include "panel_controls.h"
#include "panel_drawing.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PANEL_SERVICES_GLOBAL "LWPanelServices"


/* openPanel flags */
#define PANEL_FLAG_MOUSE 8 /* mouse events reach the panel's callbacks */
#define PANEL_FLAG_KEYS 16 /* every key reaches the panel's key callbacks */

/* handlePanel modes */
#define PANEL_HANDLE_POLL 0
#define PANEL_HANDLE_MODAL 1

/* Panel attribute numbers */
#define PANEL_ATTR_X 0
#define PANEL_ATTR_Y 1
#define PANEL_ATTR_WIDTH 2
#define PANEL_ATTR_HEIGHT 3
#define PANEL_ATTR_DRAW 7
#define PANEL_ATTR_ACTIVATE 8
#define PANEL_ATTR_OPEN 9
#define PANEL_ATTR_CLOSE 10
#define PANEL_ATTR_USER_DATA 12
#define PANEL_ATTR_KEY_DOWN 13
#define PANEL_ATTR_MOUSE_BUTTON 15
#define PANEL_ATTR_MOUSE_MOVE 16
#define PANEL_ATTR_KEY_UP 21

/* Qualifier bit of the mouse callbacks while the dragging button is held. */
#define PANEL_QUALIFIER_DRAG 0x80

typedef void (*PanelDrawCallback)(PanelId panel, void *userData, int32_t mode);
typedef void (*PanelNotifyCallback)(PanelId panel, void *userData);
typedef void (*PanelKeyCallback)(PanelId panel, void *userData, int32_t key);
typedef void (*PanelMouseCallback)(PanelId panel, void *userData,
                                   int32_t qualifiers, int32_t x, int32_t y);

typedef struct PanelServices PanelServices;

struct PanelServices {
  PanelId (*createPanel)(const char *title, PanelServices *services);
  void (*destroyPanel)(PanelId panel);
  int32_t (*openPanel)(PanelId panel, int32_t flags);
  int32_t (*handlePanel)(PanelId panel, int32_t mode);
  void (*drawPanel)(PanelId panel, int32_t mode);
  void (*closePanel)(PanelId panel);
  void (*getPanelAttr)(PanelId panel, int32_t attribute, int32_t *value);
  void (*setPanelAttr)(PanelId panel, int32_t attribute, void *value);
  PanelControl *(*addControl)(PanelId panel, const char *kindName,
                              const ControlDescriptor *descriptor,
                              const char *label);
  void (*reserved10)(void);
  DrawFuncs *drawFuncs;
};

#ifdef __cplusplus
}
#endif

#endif
