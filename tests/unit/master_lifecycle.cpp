// The master handler: activations, instances sharing the store, the event
// that runs the panel's command and removes duplicate masters, and the
// description.
#include <gtest/gtest.h>

#include <string>

#include "support/server_names.h"
#include "master/master_servers.h"
#include "unit/master_test_support.h"
#include "generic_command.h"
#include "panel/panel_state.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::expectStoreSound;
using testing::FakeHost;
using testing::FreshStore;

// Drives the master handler's entry points against a fake host that logs lookups and commands in
// order. The instances share one global store: createInstance raises its count, and
// destroyInstance lowers it and, with the last one, resets the store and takes down the panel.
// masterEvent runs the text left in PendingCommand and has the host remove duplicate masters. The
// two lookups are globals as well, so the fixture clears them before and after each test and
// destroys the instances that are left.
class MasterTest : public FreshStore {
 protected:
  void SetUp() override {
    FreshStore::SetUp();
    markerStore.masterLookup = nullptr;
    panelLookup = nullptr;
  }
  void TearDown() override {
    while (markerStore.InstanceCount > 0) destroyInstance(&markerStore);
    destroyInstance(&markerStore);  // also takes down any panel state
    markerStore.masterLookup = nullptr;
    panelLookup = nullptr;
    FreshStore::TearDown();
  }
  FakeHost host;
};

// A second lookup, told apart from the fake host's by its address.
void *otherLookup(const char *, int32_t) {
  return nullptr;
}

TEST_F(MasterTest, ActivationsRefuseOtherVersions) {
  MasterHandlerLocal master{};
  // Neither null nor the fake's own lookup, so a refused activation that overwrote it would show.
  markerStore.masterLookup = otherLookup;
  EXPECT_EQ(activateMaster(3, FakeHost::lookup, &master, nullptr), 1);
  EXPECT_EQ(markerStore.masterLookup, otherLookup);
  EXPECT_EQ(master.masterEvent, nullptr);
  MasterInterfaceLocal interface {};
  EXPECT_EQ(activateInterface(2, FakeHost::lookup, &interface, nullptr), 1);
  EXPECT_EQ(panelLookup, nullptr);
  GenericCommandLocal command{&host, FakeHost::evaluate};
  // The activations differ in the versions they take: 4 is accepted by the master and the
  // interface but refused here, where 2 is accepted.
  EXPECT_EQ(activateProperties(4, FakeHost::lookup, &command, nullptr), 1);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(MasterTest, ActivateMasterFillsTheHostsTables) {
  InstanceFuncs instance{};
  ItemFuncs item{};
  // Set beforehand so that activateMaster has to clear them; had they been null already, the
  // checks below would prove nothing.
  item.useItems = [](void *) -> const void ** { return nullptr; };
  item.changeId = [](void *, const void **) {};
  MasterHandlerLocal master{&instance, &item, 7, nullptr, nullptr};
  EXPECT_EQ(activateMaster(4, FakeHost::lookup, &master, nullptr), 0);
  EXPECT_EQ(instance.createInstance, createInstance);
  EXPECT_EQ(instance.destroyInstance, destroyInstance);
  EXPECT_EQ(instance.copyInstance, copyInstance);
  EXPECT_EQ(instance.loadInstance, loadInstance);
  EXPECT_EQ(instance.saveInstance, saveInstance);
  EXPECT_EQ(instance.describeInstance, describeInstance);
  EXPECT_EQ(item.useItems, nullptr);
  EXPECT_EQ(item.changeId, nullptr);
  EXPECT_EQ(master.masterType, 0);
  EXPECT_EQ(master.masterEvent, masterEvent);
  EXPECT_EQ(master.masterFlags, masterFlags);
  EXPECT_EQ(markerStore.masterLookup, FakeHost::lookup);

  MasterHandlerLocal bare{nullptr, nullptr, 7, nullptr, nullptr};  // no tables to fill
  EXPECT_EQ(activateMaster(4, otherLookup, &bare, nullptr), 0);
  EXPECT_EQ(bare.masterEvent, masterEvent);
  EXPECT_EQ(markerStore.masterLookup, otherLookup);  // the latest one
  EXPECT_EQ(masterFlags(&markerStore), 0u);
  EXPECT_EQ(copyInstance(&markerStore, &markerStore), nullptr);
}

TEST_F(MasterTest, ActivateInterfaceKeepsTheFirstPanelLookup) {
  MasterInterfaceLocal interface { &host, nullptr, nullptr };
  EXPECT_EQ(activateInterface(4, FakeHost::lookup, &interface, nullptr), 0);
  EXPECT_EQ(interface.panel, nullptr);
  EXPECT_EQ(interface.options, ensurePanelOpen);
  EXPECT_EQ(interface.command, nullptr);
  EXPECT_EQ(panelLookup, FakeHost::lookup);
  // A later activation leaves the panel lookup alone, whereas an accepted activateMaster replaces
  // the master's lookup.
  EXPECT_EQ(activateInterface(4, otherLookup, &interface, nullptr), 0);
  EXPECT_EQ(panelLookup, FakeHost::lookup);
}

TEST_F(MasterTest, PropertiesAddsTheMasterBeforeOpeningThePanel) {
  GenericCommandLocal command{&host, FakeHost::evaluate};
  EXPECT_EQ(activateProperties(2, FakeHost::lookup, &command, nullptr), 0);
  ASSERT_GE(host.events.size(), 2u);
  // The order counts: the master is asked for before the panel services are looked up.
  EXPECT_EQ(host.events[0], "ApplyServer MasterHandler RX-D_TallyMarker");
  EXPECT_EQ(host.events[1], "lookup LWPanelServices 1");
  EXPECT_NE(activePanelState, nullptr);

  host.events.clear();
  host.commands.clear();
  createInstance(nullptr, nullptr, nullptr);
  EXPECT_EQ(activateProperties(2, FakeHost::lookup, &command, nullptr), 0);
  EXPECT_TRUE(host.commands.empty());  // an instance exists, and so does the panel state
}

TEST_F(MasterTest, PanelStateThatCannotBeAllocatedOpensNothing) {
  panelLookup = FakeHost::lookup;
  // The first allocation is the panel state, made before any lookup, so the log stays empty. The
  // retry below shows that the failure does not last.
  failAllocation(1, false);
  EXPECT_EQ(ensurePanelOpen(&markerStore), nullptr);
  stopFailingAllocations();
  EXPECT_EQ(activePanelState, nullptr);
  EXPECT_TRUE(host.events.empty());
  ensurePanelOpen(&markerStore);
  EXPECT_NE(activePanelState, nullptr);
}

TEST_F(MasterTest, InstancesShareTheStore) {
  EXPECT_EQ(createInstance(nullptr, nullptr, nullptr), &markerStore);
  EXPECT_EQ(createInstance(nullptr, nullptr, nullptr), &markerStore);
  EXPECT_EQ(markerStore.InstanceCount, 2);
  addMarker(current(markerStore), 1.0);
  destroyInstance(&markerStore);
  EXPECT_EQ(markerStore.InstanceCount, 1);
  EXPECT_EQ(current(markerStore).markers.count, 1u);
}

TEST_F(MasterTest, LastInstanceGoingClearsTheStore) {
  // With no instance at all the call still resets the store and leaves the count at 0, not -1; the
  // fixture's TearDown makes the same call.
  for (int32_t instances : {1, 0}) {
    testing::resetStore();
    for (int32_t i = 0; i < instances; ++i) createInstance(nullptr, nullptr, nullptr);
    addGroup(markerStore);
    addMarker(current(markerStore), 1.0);
    replaceText(markerStore.PendingCommand, "GoToFrame 1");
    destroyInstance(&markerStore);
    EXPECT_EQ(markerStore.InstanceCount, 0);
    ASSERT_EQ(markerStore.groups.count, 1u);
    EXPECT_STREQ(current(markerStore).name, "Default");
    EXPECT_EQ(current(markerStore).markers.count, 0u);
    EXPECT_STREQ(markerStore.PendingCommand, "GoToFrame 1");  // left as it was
  }
}

// A panel state as the panel builds it, with a toolkit that records closing
// and destroying its panel.
std::vector<std::string> panelCalls;
// Used for its address, as a panel handle that is not null.
int panelRecord = 0;

TEST_F(MasterTest, LastInstanceGoingClosesAndDestroysThePanel) {
  // Static so that the state's pointer to it still holds in TearDown, should the panel be left
  // standing by then.
  static PanelServices services{};
  services.closePanel = [](PanelId) { panelCalls.emplace_back("close"); };
  services.destroyPanel = [](PanelId) { panelCalls.emplace_back("destroy"); };
  panelCalls.clear();
  // Comes from allocateRecord because destroyInstance frees the state that activePanelState points
  // to.
  auto *state = allocateRecord<PanelState>();
  state->panelServices = &services;
  state->panel = reinterpret_cast<PanelId>(&panelRecord);
  state->isOpen = 1;
  activePanelState = state;
  createInstance(nullptr, nullptr, nullptr);
  createInstance(nullptr, nullptr, nullptr);
  destroyInstance(&markerStore);
  // One of the two instances is left, so the panel stays up; the next call closes it and then
  // destroys it.
  EXPECT_TRUE(panelCalls.empty());
  EXPECT_EQ(activePanelState, state);
  destroyInstance(&markerStore);
  EXPECT_EQ(panelCalls, (std::vector<std::string>{"close", "destroy"}));
  EXPECT_EQ(activePanelState, nullptr);
  expectStoreSound();  // the record was freed
}

TEST_F(MasterTest, EventRunsThePendingCommandOnce) {
  markerStore.masterLookup = FakeHost::lookup;
  createInstance(nullptr, nullptr, nullptr);
  replaceText(markerStore.PendingCommand, "GoToFrame 48");
  EXPECT_EQ(masterEvent(&markerStore, &host.access), 0.0);
  // The second event finds PendingCommand cleared and sends nothing. With a single instance there
  // is no duplicate to look for, so the item lookup is left out.
  EXPECT_EQ(masterEvent(&markerStore, &host.access), 0.0);
  EXPECT_EQ(host.events, (std::vector<std::string>{"GoToFrame 48"}));  // no item lookup
  EXPECT_EQ(markerStore.PendingCommand, nullptr);
  expectStoreSound();
}

TEST_F(MasterTest, EventRemovesDuplicateMastersKeepingTheFirst) {
  markerStore.masterLookup = FakeHost::lookup;
  // Names match without regard to case. The host's positions count from 1, so the first match is
  // at 2 and stays.
  host.masters = {"another", "RX-D_TallyMarker", "rx-d_tallymarker", "RX-D_TallyMarker"};
  for (int i = 0; i < 3; ++i) createInstance(nullptr, nullptr, nullptr);
  masterEvent(&markerStore, &host.access);
  // Removing position 3 moves the master at 4 down into its place, so the same command is sent
  // again.
  EXPECT_EQ(host.commands, (std::vector<std::string>{"RemoveServer MasterHandler 3",
                                                     "RemoveServer MasterHandler 3"}));
  EXPECT_EQ(host.masters, (std::vector<std::string>{"another", "RX-D_TallyMarker"}));
  EXPECT_EQ(host.events.front(), "lookup LW Item Info 3 0");
  EXPECT_EQ(markerStore.InstanceCount, 1);
}

TEST_F(MasterTest, EventGoesOnWhenTheHostKeepsADuplicate) {
  markerStore.masterLookup = FakeHost::lookup;
  host.masters = {"RX-D_TallyMarker", "RX-D_TallyMarker", "RX-D_TallyMarker"};
  // A removal of 2 that has no effect leaves the list as it was, so the event must go on to 3
  // instead of asking for 2 again without end.
  host.removesServers = false;
  for (int i = 0; i < 3; ++i) createInstance(nullptr, nullptr, nullptr);
  masterEvent(&markerStore, &host.access);
  EXPECT_EQ(host.commands, (std::vector<std::string>{"RemoveServer MasterHandler 2",
                                                     "RemoveServer MasterHandler 3"}));
}

TEST_F(MasterTest, DescriptionNamesTheGroupAndCountsEnabledMarkers) {
  MarkerGroup &group = current(markerStore);
  replaceText(group.name, nullptr);
  addMarker(group, 1.0);
  // The last argument disables this marker, so two of the three are counted.
  addMarker(group, 2.0, 0, nullptr, 0);
  addMarker(group, 3.0);
  EXPECT_STREQ(describeInstance(&markerStore),
               "TallyMarker (Group \"(unnamed)\" with 2 Enabled Markers)");
  replaceText(group.name, "Takes");
  EXPECT_STREQ(describeInstance(&markerStore),
               "TallyMarker (Group \"Takes\" with 2 Enabled Markers)");
}

TEST_F(MasterTest, LongGroupNamesAreCutToFitTheDescription) {
  std::string accented = "g";
  // The name is 601 bytes long. After the g its characters start at odd offsets, so one spans
  // bytes 465 and 466, and keeping 466 bytes would leave half of it.
  for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // two bytes each
  struct Case {
    std::string name;
    std::size_t shown;  // bytes of the name in the description
  };
  // The text around the name takes 45 of the 511 characters.
  const Case cases[] = {{std::string(466, 'g'), 466},
                        {std::string(600, 'g'), 466},
                        {accented, 465}};  // not 466: that would split a character
  // 20 characters stand before the name and these 25 after it, so 511 - 45 leaves 466 for the
  // name.
  const std::string tail = "\" with 0 Enabled Markers)";
  for (const Case &c : cases) {
    replaceText(current(markerStore).name, c.name.c_str());
    const std::string description = describeInstance(&markerStore);
    EXPECT_EQ(description, "TallyMarker (Group \"" + c.name.substr(0, c.shown) + tail);
    EXPECT_LE(description.size(), 511u);
  }
}

}  // namespace
}  // namespace tallymarker
