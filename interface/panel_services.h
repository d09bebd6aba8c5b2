/* The global "LWPanelServices": panels, controls and drawing.
 *
 * A module acquires the table (use mode 1) and releases it (use mode 2); the
 * table, its drawing table and every panel and control behind it are the
 * toolkit's.  Every call comes on the host's user-interface thread; the
 * toolkit calls the module's callbacks from inside its own operations
 * (openPanel, handlePanel, drawPanel) and while it handles the user's input.
 * Each operation given a handle that is not a live panel does nothing and
 * returns its failure value (0 or null).  A panel may be closed or destroyed
 * from inside one of its own callbacks; the toolkit keeps its record until
 * that callback has returned. */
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

/* Panel callbacks, each given the panel and its user data (attribute 12)
 * first; x and y are panel coordinates.
 * - draw (7): at every repaint but an erase, with its draw mode, before the
 *   controls are painted, so the module draws over the background and under
 *   the controls.  Each repaint starts from the bare background.
 * - activate (8): when the panel becomes the one that takes input (as it
 *   opens, or when input reaches it after another panel had it).
 * - open (9) and close (10): inside openPanel and closePanel (also when a
 *   modal loop or the user closes it); destroyPanel runs neither.
 * - key down (13) and key up (21): with the key code (key_codes.h), only when
 *   the panel was opened with PANEL_FLAG_KEYS and no active edit field takes
 *   the key (Shift and Ctrl reach them even then).
 * - mouse button (15) and mouse move (16): only when the panel was opened
 *   with PANEL_FLAG_MOUSE and the button went down on no control; the
 *   qualifiers hold PANEL_QUALIFIER_DRAG on the press and the moves while it
 *   is held, and 0 on its release.  A release lost to the panel closing or to
 *   another panel comes when the panel next takes input. */
typedef void (*PanelDrawCallback)(PanelId panel, void *userData, int32_t mode);
typedef void (*PanelNotifyCallback)(PanelId panel, void *userData);
typedef void (*PanelKeyCallback)(PanelId panel, void *userData, int32_t key);
typedef void (*PanelMouseCallback)(PanelId panel, void *userData,
                                   int32_t qualifiers, int32_t x, int32_t y);

typedef struct PanelServices PanelServices;

/* - createPanel(title, services): a closed, empty panel; `services` is this
 *   table.  The title is copied.  Null on failure.  The panel is the
 *   toolkit's until destroyPanel, which also destroys its controls: their
 *   PanelControl pointers and the panel handle are dead afterwards.
 * - openPanel(panel, flags): shows the panel with the PANEL_FLAG_ bits; runs
 *   the open callback, then the activate callback, then paints it, and
 *   returns without waiting for the panel to close: 1, or 0 for a dead
 *   handle.  On an open panel it only takes the new flags.
 * - handlePanel(panel, mode): POLL repaints what changed and returns 1 while
 *   the panel is open, 0 once it is closed.  MODAL runs the toolkit's modal
 *   loop, in which the panel's callbacks come, and returns 0 when the panel
 *   has closed.
 * - drawPanel(panel, mode): repaints now with a DRAW_ mode (panel_controls.h);
 *   on a closed panel, or from inside its own repaint, it only marks the panel
 *   for repainting.
 * - closePanel(panel): hides an open panel, dropping an edit in progress,
 *   and runs the close callback; the controls keep their values.
 * - getPanelAttr(panel, number, value): x, y, width and height (0 to 3) into
 *   *value; a panel not yet placed gives where it would open.  Other numbers
 *   leave *value as it was.
 * - setPanelAttr(panel, number, value): x, y, width and height through a
 *   pointer to an int32_t (width and height at least 1; the panel repaints);
 *   callbacks and user data as the value itself.  Unknown numbers and a null
 *   pointer for a number are ignored.
 * - addControl(panel, kind, descriptor, label): a control of the kind named
 *   ("ButtonControl"; the name decides, not the descriptor's kind), described
 *   by the descriptor's words (panel_controls.h), placed below the previous
 *   control.  Kind, descriptor (null: all words 0) and label are read during
 *   the call only; the descriptor's item functions are kept and must stay
 *   valid for the control's life.  Returns the control, the panel's until the
 *   panel is destroyed; null for an unknown kind, a dead panel or a failure.
 * - reserved10: does nothing.
 * - drawFuncs: the drawing table, as long-lived as this table. */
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
