/* Every interface header must compile as strict C11, and their layouts are
 * pinned here so that a change to a record shows as a failed build. */
#include <stddef.h>

#include "generic_command.h"
#include "info_messages.h"
#include "instance_update.h"
#include "interface_info.h"
#include "item_info.h"
#include "master_handler.h"
#include "module_header.h"
#include "product_info.h"
#include "scene_info.h"
#include "scene_io.h"
#include "key_codes.h"
#include "panel_controls.h"
#include "panel_drawing.h"
#include "panel_services.h"

/* The unit for pointer slots: in a table of pointers alone, slot n, counted from 0, starts at n *
   P. */
#define P sizeof(void *)

_Static_assert(offsetof(ModuleHeader, syncWord) == 0, "ModuleHeader");
_Static_assert(offsetof(ModuleHeader, moduleVersion) == 4, "ModuleHeader");
_Static_assert(offsetof(ModuleHeader, machineCode) == 8, "ModuleHeader");
/* Three 4-byte words end at 12; the 8-byte alignment of the pointer that follows pads this to 16. */
_Static_assert(offsetof(ModuleHeader, onStartup) == 16, "ModuleHeader");
_Static_assert(offsetof(ModuleHeader, onShutdown) == 16 + P, "ModuleHeader");
_Static_assert(offsetof(ModuleHeader, serverTable) == 16 + 2 * P, "ModuleHeader");
/* The size is also the step from one entry of the server table to the next. */
_Static_assert(sizeof(ServerEntry) == 4 * P, "ServerEntry");
_Static_assert(offsetof(ServerEntry, activation) == 2 * P, "ServerEntry");
_Static_assert(offsetof(ServerTag, tagCode) == P, "ServerTag");

_Static_assert(offsetof(GenericCommandLocal, evaluateCommand) == P, "GenericCommandLocal");
_Static_assert(offsetof(SceneInfo, renderFrameStep) == 8, "SceneInfo");
_Static_assert(offsetof(SceneInfo, framesPerSecond) == 16, "SceneInfo");
_Static_assert(offsetof(InterfaceInfo, currentTime) == 0, "InterfaceInfo");
/* One 8-byte double and two 4-byte frame numbers come first: 8 + 4 + 4 = 16. */
_Static_assert(offsetof(InterfaceInfo, previewFrameStep) == 16, "InterfaceInfo");
_Static_assert(offsetof(InfoMessages, showError) == 1 * P, "InfoMessages");
_Static_assert(offsetof(InfoMessages, confirmYesNo) == 4 * P, "InfoMessages");
/* The fourteen reserved slots keep this one in place; removing one would shift it. */
_Static_assert(offsetof(ItemInfo, serverName) == 14 * P, "ItemInfo");
_Static_assert(offsetof(LoadState, readLine) == 2 * P, "LoadState");
_Static_assert(offsetof(SaveState, writeLine) == 2 * P, "SaveState");
_Static_assert(sizeof(InstanceFuncs) == 7 * P, "InstanceFuncs");
/* With the size above this pins the last slot: 6 * P + P = 7 * P. */
_Static_assert(offsetof(InstanceFuncs, describeInstance) == 6 * P, "InstanceFuncs");
_Static_assert(offsetof(MasterHandlerLocal, masterType) == 2 * P, "MasterHandlerLocal");
/* The 4-byte masterType before it still takes a whole slot, since a pointer must start on a
   pointer boundary: 16 + 4 is padded to 24. */
_Static_assert(offsetof(MasterHandlerLocal, masterEvent) == 3 * P, "MasterHandlerLocal");
_Static_assert(offsetof(MasterHandlerLocal, masterFlags) == 4 * P, "MasterHandlerLocal");
/* Likewise eventCode is padded to a full slot, so eventData is at P and context at 2 * P. */
_Static_assert(offsetof(MasterAccess, context) == 2 * P, "MasterAccess");
_Static_assert(offsetof(MasterInterfaceLocal, options) == P, "MasterInterfaceLocal");

_Static_assert(offsetof(PanelServices, createPanel) == 0, "PanelServices");
_Static_assert(offsetof(PanelServices, addControl) == 8 * P, "PanelServices");
_Static_assert(offsetof(PanelServices, drawFuncs) == 10 * P, "PanelServices");
/* The drawing table pointer at 10 * P is therefore the last member; a new slot fails here even at
   the end. */
_Static_assert(sizeof(PanelServices) == 11 * P, "PanelServices");
_Static_assert(offsetof(DrawFuncs, putPixelRGB) == 0, "DrawFuncs");
_Static_assert(offsetof(DrawFuncs, fillBoxRGB) == 3 * P, "DrawFuncs");
_Static_assert(offsetof(DrawFuncs, measureText) == 5 * P, "DrawFuncs");
_Static_assert(offsetof(DrawFuncs, writeText) == 6 * P, "DrawFuncs");
_Static_assert(offsetof(DrawFuncs, screenMetrics) == 7 * P, "DrawFuncs");
/* Six 32-bit fields come first, so the offset is counted in 4-byte units, not in P. */
_Static_assert(offsetof(ScreenMetrics, lineHeight) == 6 * 4, "ScreenMetrics");
/* The union holds a double and pointers, so its 8-byte alignment leaves four bytes of padding
   after kind. */
_Static_assert(offsetof(ControlValue, value) == 8, "ControlValue");
/* The largest member is the text: 8 for the buffer and 4 for its size, rounded up to 16, plus the
   8 before the union. */
_Static_assert(sizeof(ControlValue) == 24, "ControlValue");
_Static_assert(offsetof(ControlDescriptor, words) == 8, "ControlDescriptor");
/* Third of the three calls, after draw and get. */
_Static_assert(offsetof(PanelControl, set) == 2 * P, "PanelControl");
