/* Controls of the panel toolkit: descriptors, values and the control record.
 *
 * The module describes a control with a ControlDescriptor when it adds it
 * (the toolkit copies the words; item texts and the item functions must stay
 * valid for the control's life).  It reads and sets a control's attributes
 * through the control's own `get` and `set` with a ControlValue; a text value
 * is copied into or out of the caller's buffer.  The toolkit calls a
 * control's event callback after the user has changed it, and the item
 * functions of custom popups and lists whenever it needs their contents,
 * passing the control's user data (attribute 16). */
#ifndef TALLYMARKER_PANEL_CONTROLS_H
#define TALLYMARKER_PANEL_CONTROLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Draw modes of drawControl and drawPanel */
#define DRAW_ERASE 0
#define DRAW_RENDER 1
#define DRAW_GHOST 2
#define DRAW_REFRESH 3

/* Control attribute numbers */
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

typedef void (*ControlEventCallback)(PanelControl *control, void *userData);
typedef int32_t (*ItemCountFunc)(void *userData);
typedef const char *(*ItemNameFunc)(void *userData, int32_t index);
typedef const char *(*CellTextFunc)(void *userData, int32_t row,
                                    int32_t column);
typedef int32_t (*ColumnWidthFunc)(void *userData, int32_t column);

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
