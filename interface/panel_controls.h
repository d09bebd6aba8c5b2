/* Controls of the panel toolkit: descriptors, values and the control record.
 *
 * A control is made by `addControl` (panel_services.h) and belongs to its
 * panel: its PanelControl pointer is valid until the panel is destroyed.
 * All calls come on the host's user-interface thread. */
#ifndef TALLYMARKER_PANEL_CONTROLS_H
#define TALLYMARKER_PANEL_CONTROLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Draw modes of a control's `draw` and of drawPanel */
#define DRAW_ERASE 0
#define DRAW_RENDER 1
#define DRAW_GHOST 2
#define DRAW_REFRESH 3

/* Control attribute numbers, read with `get` and set with `set`:
 * - X, Y, WIDTH, HEIGHT: the control's box in panel coordinates.
 * - VALUE: a toggle 0 or 1, a popup's or tab row's item index, a list's
 *   selected row (-1 none), an edit field's text, a number field's number.
 * - MOUSE_X, MOUSE_Y (get only): where the last press was, from the top-left
 *   corner of the control's body.
 * - EVENT, USER_DATA: the event callback (VALUE_CALLBACK) and the user data
 *   (VALUE_POINTER) handed to it and to the item functions.
 * - ACTIVATE: set gives the keyboard to an edit field (the value is not
 *   read); get gives 1 while the field has it. */
#define CONTROL_ATTR_X 0
#define CONTROL_ATTR_Y 1
#define CONTROL_ATTR_WIDTH 2
#define CONTROL_ATTR_HEIGHT 3
#define CONTROL_ATTR_VALUE 4
#define CONTROL_ATTR_MOUSE_X 10
#define CONTROL_ATTR_MOUSE_Y 11
#define CONTROL_ATTR_EVENT 14
#define CONTROL_ATTR_USER_DATA 16
#define CONTROL_ATTR_ACTIVATE 21

/* ControlValue kinds */
#define VALUE_TEXT 1
#define VALUE_INTEGER 2
#define VALUE_NUMBER 3
#define VALUE_POINTER 4  /* user data */
#define VALUE_CALLBACK 5 /* event callback */

/* ControlDescriptor kinds */
#define DESCRIPTOR_EDIT 1
#define DESCRIPTOR_NUMBER 3
#define DESCRIPTOR_BOOLEAN 8
#define DESCRIPTOR_CHOICE 9
#define DESCRIPTOR_CUSTOM_POPUP 18
#define DESCRIPTOR_BUTTON 19
#define DESCRIPTOR_MULTI_LIST 22

typedef struct PanelControl PanelControl;

/* The event callback: called after the user has changed the control (a
 * button or toggle released over it, an item chosen from a popup or tab row,
 * a list row clicked, an edit field committed with Return or left changed),
 * never when the module sets a value.  The item functions: called whenever
 * the toolkit paints or handles the control, possibly several times a paint
 * and for a list only for the rows in sight; a negative count counts as 0,
 * and column widths are asked from column 0 until one is 0 or less.  A text
 * they return stays the module's; the toolkit copies it before it calls
 * again, so a buffer the function reuses will do, and null shows as empty. */
typedef void (*ControlEventCallback)(PanelControl *control, void *userData);
typedef int32_t (*ItemCountFunc)(void *userData);
typedef const char *(*ItemNameFunc)(void *userData, int32_t index);
typedef const char *(*CellTextFunc)(void *userData, int32_t row,
                                    int32_t column);
typedef int32_t (*ColumnWidthFunc)(void *userData, int32_t column);

/* A value for `get` and `set`, the caller's record.  `kind` says which
 * member the toolkit writes or reads, and the toolkit converts the control's
 * value to it (a number is formatted as text, a text is read as a number).
 * VALUE_TEXT uses the caller's buffer: `get` copies at most bufferSize - 1
 * bytes and terminates them; `set` reads up to the terminator, and no more
 * than bufferSize bytes when that is above 0.  For EVENT and USER_DATA the
 * member `callback` or `pointer` is used whatever the kind. */
typedef struct ControlValue {
  int32_t kind;
  union {
    struct {
      char *buffer;
      int32_t bufferSize;
    } text;
    int32_t integer;
    double number;
    void *pointer;
    ControlEventCallback callback;
  } value;
} ControlValue;

/* Handed to addControl: a DESCRIPTOR_ kind code (the toolkit goes by the
 * kind name instead) and the words of that kind.  Widths are in pixels; 0 lets
 * the toolkit choose.  Item texts of a PopupControl or TabChoiceControl are
 * copied when the control is added; item functions are kept (see above). */
typedef struct ControlDescriptor {
  int32_t kind;
  union {
    struct {
      int32_t width;
      int32_t reserved;
    } button; /* ButtonControl */
    struct {
      const char *const *items; /* null-ended */
      int32_t width;            /* 0 for a tab row */
    } choice;                   /* PopupControl, TabChoiceControl */
    struct {
      int32_t widthInCharacters;
    } edit; /* EditControl */
    struct {
      int32_t width;
      ItemCountFunc count;
      ItemNameFunc name;
    } customPopup; /* CustomPopupControl */
    struct {
      int32_t width;
      int32_t visibleRows;
      int32_t firstRow;
      ItemCountFunc rowCount;
      CellTextFunc cellText; /* row -1 asks for a column title */
      ColumnWidthFunc columnWidth; /* 0 ends the columns */
    } multiList; /* MultiListBoxControl */
  } words;
} ControlDescriptor;

/* The toolkit's record of one control.
 * - draw(control, mode): ERASE hides the control (it takes no input),
 *   RENDER shows it, GHOST shows it dimmed and taking no input, REFRESH
 *   repaints it as it is.  Hiding or ghosting an active edit field leaves it
 *   without committing.  The panel repaints.
 * - get(control, attribute, value): writes the attribute into *value; an
 *   unknown attribute or a null value leaves *value as it was.
 * - set(control, attribute, value): takes the attribute from *value and marks
 *   the panel for repainting; an unknown attribute or a null value is
 *   ignored.  Setting never calls the event callback.
 * - toolkitData: the toolkit's own; do not touch. */
struct PanelControl {
  void (*draw)(PanelControl *control, int32_t mode);
  void (*get)(PanelControl *control, int32_t attribute, ControlValue *value);
  void (*set)(PanelControl *control, int32_t attribute,
              const ControlValue *value);
  void *toolkitData;
};

#ifdef __cplusplus
}
#endif

#endif
