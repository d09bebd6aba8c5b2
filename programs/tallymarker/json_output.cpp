#include "json_output.h"

#include <stdexcept>

namespace interchange {

std::string jsonText(const nlohmann::ordered_json &document, int indent) {
  try {
    return document.dump(indent) + "\n";
  } catch (const nlohmann::ordered_json::type_error &) {
    // A scene's block may hold names in another encoding; csv keeps their bytes.
    throw std::runtime_error(
        "a group or marker name of the scene is not UTF-8 text, which json needs "
        "(csv writes names byte for byte)");
  }
}

}  // namespace interchange
