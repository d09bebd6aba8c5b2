#include "session.h"

#include <algorithm>
#include <ostream>

#include "loaded_module.h"

namespace layouthost {

namespace {

std::string padded(std::string text, size_t width) {
  // Leaves at least one blank after the text: at width 17, a text of 20 characters becomes 21 and
  // pushes its row over.
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

}  // namespace

Session::Session(std::ostream &out) : out_(out) {
  // The stream is held by reference and must outlive the session.
  host.onLog = [this](const std::string &line) { out_ << "    | " << line << '\n'; };
}

bool Session::loadModule(const std::string &path, std::string &error) {
  return host.loadModule(path, error);
}

void Session::printServers() const {
  const tallyhost::LoadedModule *module = host.module();
  if (!module) return;
  out_ << "Module " << module->path() << ": " << module->servers().size() << " servers\n";
  out_ << "  " << padded("Class", 17) << padded("Name", 36) << "Long name\n";
  for (const ServerEntry &entry : module->servers()) {
    out_ << "  " << padded(entry.entryClass, 17) << padded(entry.entryName, 36)
         << tallyhost::serverTag(entry, SERVER_TAG_LONG_NAME) << '\n';
  }
}

}  // namespace layouthost
