/*
 * Records and use counts live in separate maps, so replacing a record keeps its counts, and
 * looking up an unknown name counts nothing.
 */
#include "global_registry.h"

#include "module_header.h"

namespace tallyhost {

void GlobalRegistry::add(const std::string &name, void *record) {
  records_[name] = record;
}

void *GlobalRegistry::lookup(const std::string &name, int32_t useMode) {
  const auto found = records_.find(name);
  if (found == records_.end()) return nullptr;
  // Two acquisitions and one release leave 2 against 1, which unreleased() lists.
  if (useMode == GLOBAL_USE_ACQUIRE) ++uses_[name].acquired;
  if (useMode == GLOBAL_USE_RELEASE) ++uses_[name].released;
  return found->second;
}

std::vector<std::string> GlobalRegistry::unreleased() const {
  std::vector<std::string> lines;
  for (const auto &[name, uses] : uses_)
    if (uses.acquired > uses.released)
      lines.push_back(name + ": acquired " + std::to_string(uses.acquired) + ", released " +
                      std::to_string(uses.released));
  return lines;
}

}  // namespace tallyhost
