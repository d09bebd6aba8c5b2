// A panel: title, geometry, callbacks, open state, controls, canvas, and the
// state of the pointer and keyboard within it.  PanelId points to one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "panel_services.h"
#include "control.h"
#include "toolkit.h"
#include "toolkit_core.h"

namespace tallytoolkit {

class EditField;

// The open item menu of a popup control, drawn over the panel: where it
// lies (panel coordinates, possibly beyond the panel), and which of its
// items are in sight when it is too tall for the screen.
struct OpenMenu {
  Control *owner = nullptr;
  int highlighted = -1;
  Rect area;
  int firstItem = 0;
  int rows = 0;
};

// Where the held mouse button's events go.
enum class PressTarget { none, control, panel, menu };

}  // namespace tallytoolkit

struct PanelRecord {
  PanelRecord(tallytoolkit::ToolkitCore &owner, std::string panelTitle)
      : core(owner), title(std::move(panelTitle)) {}

  tallytoolkit::ToolkitCore &core;
  std::string title;
  bool alive = true;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool hasPosition = false;
  bool hasWidth = false;
  bool hasHeight = false;

  void *userData = nullptr;
  PanelDrawCallback drawCallback = nullptr;
  PanelNotifyCallback activateCallback = nullptr;
  PanelNotifyCallback openCallback = nullptr;
  PanelNotifyCallback closeCallback = nullptr;
  PanelKeyCallback keyDownCallback = nullptr;
  PanelKeyCallback keyUpCallback = nullptr;
  PanelMouseCallback mouseButtonCallback = nullptr;
  PanelMouseCallback mouseMoveCallback = nullptr;

  bool isOpen = false;
  int32_t openFlags = 0;
  long stackingOrder = 0;

  std::vector<std::unique_ptr<tallytoolkit::Control>> controls;
  tallytoolkit::EditField *activeEdit = nullptr;
  tallytoolkit::OpenMenu menu;

  tallytoolkit::Canvas canvas;
  bool painting = false;
  bool dirty = true;

  tallytoolkit::PressTarget pressTarget = tallytoolkit::PressTarget::none;
  tallytoolkit::Control *pressedControl = nullptr;
  bool controlTakesDrag = false;
  // Where the panel's own drag was last, and whether it was cut (the panel
  // closed or lost the mouse) before the module was told of its release.
  int dragX = 0;
  int dragY = 0;
  bool releaseOwed = false;
};
