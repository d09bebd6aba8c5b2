// How the marker commands bring the marker panel up to date.  Both do
// nothing while no panel state exists.
#pragma once

#include <cstdint>

namespace tallymarker {

// Makes `index` the Markers list's selection and lets the list take it as
// the current group's selection, refreshing the list and marker fields.
void showSelection(int32_t index);
// Shows the store's current group in the group popup, the list and fields.
void showCurrentGroup();

}  // namespace tallymarker
