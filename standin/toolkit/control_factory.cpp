/*
 * Builds the control object for a kind name and hands its ownership to the caller. Names must
 * match exactly, case included, and the first match decides which part of the descriptor is read.
 * A name without a match yields null.
 */
#include "control_factory.h"

#include <cstring>

#include "control_kinds.h"

namespace tallytoolkit {

namespace {

constexpr int maximumItems = 4096;

// Copies the strings up to the first null pointer, at most 4096 of them, so the control does not
// depend on the caller's array afterwards. A null array gives an empty list.
std::vector<std::string> copyItems(const char *const *items) {
  std::vector<std::string> copied;
  for (int i = 0; items && items[i] && i < maximumItems; ++i) copied.emplace_back(items[i]);
  return copied;
}

bool named(const char *kindName, const char *name) {
  return std::strcmp(kindName, name) == 0;
}

}  // namespace

std::unique_ptr<Control> makeControl(PanelRecord &panel, const char *kindName,
                                     const ControlDescriptor *descriptor, const char *label) {
  // Must come before the comparisons, since strcmp may not be given a null pointer.
  if (!kindName) return nullptr;
  // An empty record stands in for a missing descriptor, so that the branches below need no null
  // check of their own.
  ControlDescriptor words{};
  if (descriptor) words = *descriptor;
  // A std::string cannot be built from a null pointer, so a missing label becomes an empty one.
  std::string text = label ? label : "";
  if (named(kindName, "BoolButtonControl")) {
    return std::make_unique<ToggleButton>(panel, std::move(text));
  }
  if (named(kindName, "BoolControl")) return std::make_unique<CheckBox>(panel, std::move(text));
  if (named(kindName, "ButtonControl")) {
    return std::make_unique<PushButton>(panel, std::move(text), words.words.button.width);
  }
  if (named(kindName, "PopupControl")) {
    return std::make_unique<ChoicePopup>(
        panel, std::move(text), copyItems(words.words.choice.items), words.words.choice.width);
  }
  if (named(kindName, "TabChoiceControl")) {
    return std::make_unique<TabRow>(panel, std::move(text), copyItems(words.words.choice.items));
  }
  if (named(kindName, "EditControl")) {
    return std::make_unique<TextField>(panel, std::move(text), words.words.edit.widthInCharacters);
  }
  if (named(kindName, "FloatControl")) return std::make_unique<NumberField>(panel, std::move(text));
  if (named(kindName, "CustomPopupControl")) {
    const auto &popup = words.words.customPopup;
    return std::make_unique<ItemPopup>(panel, std::move(text), popup.width, popup.count,
                                       popup.name);
  }
  if (named(kindName, "MultiListBoxControl")) {
    return std::make_unique<MultiList>(panel, std::move(text), words);
  }
  return nullptr;
}

}  // namespace tallytoolkit
