// Making a control of a kind named as in the interface's table.
#pragma once

#include <memory>

#include "control.h"

namespace tallytoolkit {

// Null for a kind name the toolkit does not know.
std::unique_ptr<Control> makeControl(PanelRecord &panel, const char *kindName,
                                     const ControlDescriptor *descriptor, const char *label);

}  // namespace tallytoolkit
