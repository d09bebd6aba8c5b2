// What the JSON readers share: the document parsed, with a fault's line,
// and its members read by name, a fault naming the member's place (such
// as groups[1].markers[0].key).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace interchange {

using Json = nlohmann::json;

// The document, or an InputError naming the line at fault.
Json parseJson(std::string_view source);

// The member, or null when it is missing or null.
const Json *member(const Json &object, const char *name, const std::string &where);
std::string text(const Json &object, const char *name, const std::string &where);
std::optional<double> number(const Json &object, const char *name, const std::string &where);
// A list the object must hold.
const Json &array(const Json &object, const char *name, const std::string &where);

}  // namespace interchange
