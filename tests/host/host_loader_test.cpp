// The module loader: refusals with clear errors, the table walk and the
// exact server lookup.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host.h"
#include "loaded_module.h"
#include "support/test_name.h"
#ifndef _WIN32
#include "support/fifo_peer.h"
#endif

namespace {

// Gives Host::loadModule a row of files it must refuse and one master module it must accept. A
// refusal has to return false, name the file and the reason, and leave host.module() null. The
// accepted module is then examined through its server table: the order of the slots, their tags,
// the lookup by class and name, and what unloading does to a live instance. Each case works on a
// Host of its own, because a host that holds a module refuses another load.
const std::string fixtureDir = TALLYMARKER_FIXTURE_DIR;
// Built from fixtureDir and so defined after it: objects at namespace scope in one file are
// initialised in the order of their definitions.
const std::string masterModule = fixtureDir + "/fixture_master_module.p";

std::string writeTextFile() {
  const auto path = std::filesystem::temp_directory_path() /
                    ("host_loader_not_a_module_" + std::to_string(::getpid()) + ".p");
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
  // text is on disk before the path is returned.
  std::ofstream(path) << "This is a text file, not a library.\n";
  return path.string();
}

struct Refusal {
  // A name under fixtureDir; empty stands for the text file that the test writes itself and
  // removes again.
  std::string file;
  // A part of the expected message, not the whole of it.
  std::string reason;
};

class LoaderRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(LoaderRefusal, NamesTheFileAndTheReason) {
  const Refusal &refusal = GetParam();
  const std::string path = refusal.file.empty() ? writeTextFile() : fixtureDir + "/" + refusal.file;
  tallyhost::Host host;
  std::string error;
  EXPECT_FALSE(host.loadModule(path, error));
  // The message must hold the absolute path, whatever form the path given had.
  EXPECT_NE(error.find(std::filesystem::absolute(path).string()), std::string::npos) << error;
  EXPECT_NE(error.find(refusal.reason), std::string::npos) << error;
  EXPECT_EQ(host.module(), nullptr);
  if (refusal.file.empty()) std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoaderRefusal,
    testing::Values(Refusal{"", "not a loadable library"},
                    Refusal{"missing.p", "not a loadable library"},
                    Refusal{"fixture_no_header.p", "no _mod_descrip header"},
                    Refusal{"fixture_wrong_sync.p", "wrong sync word 0x19940412"},
                    Refusal{"fixture_wrong_version.p", "unsupported module version 2"},
                    Refusal{"fixture_duplicate_server.p",
                            "slot 2 repeats LayoutGeneric Fixture_Twice"},
                    Refusal{"fixture_no_table.p", "no server table"},
                    Refusal{"fixture_unnamed_server.p", "slot 1 has no name"},
                    Refusal{"fixture_unclassed_server.p", "slot 0 has no class"},
                    Refusal{"fixture_inactive_server.p",
                            "slot 0 (LayoutGeneric Fixture_Inactive) has no activation"},
                    Refusal{"fixture_endless_tags.p", "tag list without an end"},
                    Refusal{"fixture_failed_startup.p",
                            "onStartup returned null: the module did not start"}),
    [](const testing::TestParamInfo<Refusal> &param) {
      // GoogleTest needs a name that is not empty for each case, so the case without a file name
      // gets one by hand.
      return param.param.file.empty() ? std::string("a_text_file") : testName(param.param.file);
    });

#ifndef _WIN32  // named pipes as POSIX makes them
TEST(Loader, AFolderOrANamedPipeIsNoModuleAndIsNotWaitedOn) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("host_loader_folder_" + std::to_string(::getpid()) + ".p");
  std::filesystem::create_directories(folder);
  // The pipe lies inside the folder, so the folder must exist first, and remove_all at the end
  // takes both away. Opening a named pipe can block until its other end is opened, which is why a
  // loader has to look at the kind of file before it opens it.
  FifoWithPeer pipe(folder.string() + "/pipe.p", FifoWithPeer::Peer::Writes);
  ASSERT_TRUE(pipe.made());
  const std::pair<std::string, std::string> cases[] = {
      {folder.string(), ": is a folder, not a module"},
      {pipe.path(), ": is a named pipe, not a module"},
  };
  for (const auto &[path, reason] : cases) {
    tallyhost::Host host;
    std::string error;
    EXPECT_FALSE(host.loadModule(path, error));
    // The whole message is compared here, so nothing may stand before the path or after the
    // reason.
    EXPECT_EQ(error, path + reason);
    EXPECT_EQ(host.module(), nullptr);
  }
  std::filesystem::remove_all(folder);
}
#endif

TEST(Loader, WalksTheTableInOrderUpToItsEndEntry) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  const auto &servers = host.module()->servers();
  // An ASSERT, since the lines below index up to slot 5 and must not run on a shorter table.
  ASSERT_EQ(servers.size(), 6u);
  EXPECT_STREQ(servers[0].entryClass, "MasterHandler");
  EXPECT_STREQ(servers[1].entryClass, "MasterInterface");
  EXPECT_STREQ(servers[4].entryName, "Fixture_AskUpdate");
  EXPECT_STREQ(servers[5].entryName, "rx-d_tallymarker");
  EXPECT_EQ(tallyhost::serverTag(servers[0], SERVER_TAG_LONG_NAME), "Fixture Master");
  EXPECT_EQ(tallyhost::serverTag(servers[0], SERVER_TAG_SHORT_NAME), "Master");
  EXPECT_EQ(tallyhost::serverTag(servers[3], SERVER_TAG_LONG_NAME), "");
}

TEST(Loader, FindsServersByExactClassAndName) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  const tallyhost::LoadedModule &module = *host.module();
  const ServerEntry *found = module.findServer("MasterInterface", "Fixture_Master");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->entryClass, "MasterInterface");
  // Each failing lookup differs from a good pair in one respect: the class, one character too
  // many, one too few, or the case of the letters. A search by prefix or without regard to case
  // would find one of them.
  EXPECT_EQ(module.findServer("LayoutGeneric", "Fixture_Master"), nullptr);
  EXPECT_EQ(module.findServer("MasterHandler", "Fixture_Master2"), nullptr);
  EXPECT_EQ(module.findServer("MasterHandler", "Fixture_Maste"), nullptr);
  EXPECT_EQ(module.findServer("MasterHandler", "fixture_master"), nullptr);
}

TEST(Loader, OpensARelativePathAsAbsoluteAndRefusesASecondLoad) {
  const auto relative = std::filesystem::relative(masterModule);
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(relative.string(), error)) << error;
  EXPECT_TRUE(std::filesystem::path(host.module()->path()).is_absolute());
  // The first module is still loaded, so even the same file is refused.
  EXPECT_FALSE(host.loadModule(masterModule, error));
  EXPECT_NE(error.find("already loaded"), std::string::npos) << error;
}

TEST(Loader, UnloadDestroysTheModulesInstancesFirst) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  // Leaves one live instance, #1, for the unload to deal with.
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  host.unloadModules();
  EXPECT_EQ(host.module(), nullptr);
  EXPECT_EQ(host.masterCount(), 0);
  // An instance is destroyed by code of its module, so this has to happen while the library is
  // still loaded. As the last line of the log it also shows that nothing was reported after it.
  EXPECT_EQ(host.log().back(), "Error: destroyed #1");
  EXPECT_FALSE(host.evaluate("Fixture_GoToSeven"));
}

}  // namespace
