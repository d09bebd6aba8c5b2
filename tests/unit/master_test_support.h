// A fake of the host's side of the master handler for unit tests: a global
// lookup that serves "LW Item Info 3" from a list of the scene's master
// servers, and a command evaluator that records every text and carries out
// "RemoveServer MasterHandler N" as the host does, destroying the instance.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "master/master_callbacks.h"
#include "item_info.h"
#include "master_handler.h"
#include "unit/store_test_support.h"

namespace tallymarker::testing {

struct FakeHost {
  std::vector<std::string> masters;   // the scene's MasterHandler servers, in order
  std::vector<std::string> events;    // lookups ("lookup NAME MODE") and evaluated texts
  std::vector<std::string> commands;  // evaluated texts only
  bool removesServers = true;
  ItemInfo itemInfo{};
  MasterAccess access{MASTER_EVENT_COMMAND, nullptr, this, evaluate};

  FakeHost() {
    itemInfo.serverName = serverName;
    current() = this;
  }
  ~FakeHost() { current() = nullptr; }
  FakeHost(const FakeHost &) = delete;
  FakeHost &operator=(const FakeHost &) = delete;

  static FakeHost *&current() {
    static FakeHost *host = nullptr;
    return host;
  }

  static void *lookup(const char *name, int32_t useMode) {
    FakeHost &host = *current();
    host.events.push_back("lookup " + std::string(name) + " " + std::to_string(useMode));
    return std::strcmp(name, ITEM_INFO_GLOBAL) == 0 ? &host.itemInfo : nullptr;
  }

  static const char *serverName(void *item, const char *className, int32_t index) {
    FakeHost &host = *current();
    if (item != nullptr || std::strcmp(className, "MasterHandler") != 0) return nullptr;
    if (index < 1 || static_cast<std::size_t>(index) > host.masters.size()) return nullptr;
    return host.masters[static_cast<std::size_t>(index - 1)].c_str();
  }

  static int32_t evaluate(void *context, const char *text) {
    FakeHost &host = *static_cast<FakeHost *>(context);
    host.events.emplace_back(text);
    host.commands.emplace_back(text);
    int index = 0;
    if (host.removesServers && std::sscanf(text, "RemoveServer MasterHandler %d", &index) == 1 &&
        index >= 1 && static_cast<std::size_t>(index) <= host.masters.size()) {
      host.masters.erase(host.masters.begin() + (index - 1));
      destroyInstance(&markerStore);
    }
    return 1;
  }
};

}  // namespace tallymarker::testing
