// A JSON document as text; a name that is not UTF-8 text is refused with a
// message saying so, as JSON holds UTF-8 text only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace interchange {

std::string jsonText(const nlohmann::ordered_json &document, int indent);

}  // namespace interchange
