#include "json_fields.h"

#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"

namespace interchange {

namespace {

// The parser's message with the text it last read quoted short.
std::string parseFault(const std::string &message) {
  static constexpr std::string_view lastRead = "; last read: '";
  const auto at = message.find(lastRead);
  if (at == std::string::npos) return message;
  std::string_view read = std::string_view(message).substr(at + lastRead.size());
  if (!read.empty() && read.back() == '\'') read.remove_suffix(1);
  return message.substr(0, at) + "; last read: " + quotedValue(read);
}

}  // namespace

Json parseJson(std::string_view source) {
  try {
    return Json::parse(source.begin(), source.end());
  } catch (const Json::parse_error &error) {
    throw InputError(lineAt(source, error.byte == 0 ? 0 : error.byte - 1),
                     "not JSON: " + parseFault(error.what()));
  } catch (const Json::exception &error) {  // such as a number too large for a double
    throw InputError(0, "not JSON that can be read: " + std::string(error.what()));
  }
}

const Json *member(const Json &object, const char *name, const std::string &where) {
  if (!object.is_object()) throw InputError(0, where + " is not an object");
  const auto found = object.find(name);
  // The pointer leads into the object, so it is good only while the document lives.
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string text(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  if (value == nullptr) return {};
  if (!value->is_string()) throw InputError(0, where + "." + name + " is not a text");
  return value->get<std::string>();
}

std::optional<double> number(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  if (value == nullptr) return {};
  if (!value->is_number()) throw InputError(0, where + "." + name + " is not a number");
  return value->get<double>();
}

const Json &array(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  // Unlike text and number, a missing member is a fault here, so the reference returned is always
  // to a list.
  if (value == nullptr || !value->is_array())
    throw InputError(0, where + "." + name + " is not a list");
  return *value;
}

}  // namespace interchange
