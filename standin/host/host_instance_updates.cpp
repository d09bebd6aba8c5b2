// Instance updates: queued when a module asks, one event per instance,
// delivered once the call that asked has returned.
#include <algorithm>

#include "host_state.h"

namespace tallyhost {

namespace {

// Instance updates that keep asking for more are delivered over this many
// rounds at a time; the rest wait for the next host call.
constexpr int maxUpdateRounds = 16;

}  // namespace

bool Host::requestInstanceUpdate(const std::string &className, void *instance) {
  if (className != "MasterHandler") return false;
  auto &masters = state_->masters;
  const auto found = std::find_if(masters.begin(), masters.end(), [&](const MasterPtr &master) {
    return master->instance == instance;
  });
  if (found == masters.end()) return false;
  auto &pending = state_->pendingUpdates;
  const bool queued = std::any_of(pending.begin(), pending.end(),
                                  [&](const auto &waiting) { return waiting.lock() == *found; });
  if (!queued) pending.push_back(*found);
  return true;
}

void Host::State::deliverUpdates() {
  if (delivering || callDepth > 0) return;
  delivering = true;
  for (int round = 0; round < maxUpdateRounds && !pendingUpdates.empty(); ++round) {
    std::vector<std::weak_ptr<MasterInstance>> batch;
    batch.swap(pendingUpdates);
    for (const auto &waiting : batch)
      if (const MasterPtr master = waiting.lock()) sendEvent(master, MASTER_EVENT_UPDATE, nullptr);
  }
  delivering = false;
}

}  // namespace tallyhost
