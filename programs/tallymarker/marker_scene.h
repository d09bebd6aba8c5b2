// A scene file opened in our host with the real module: its markers as the
// master saves them, and new markers handed to the master through its load
// state, so that the module alone decides what its block holds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"
#include "marker_set.h"
#include "master_server_name.h"
#include "progress.h"

namespace interchange {

using tallysaved::masterServerName;

struct SceneTiming {
  double framesPerSecond = 30;
  int firstFrame = 1;
  int lastFrame = 60;
};

class MarkerScene {
 public:
  // Loads the module and the scene and takes the markers as the master
  // saves them; the host's scene is then cleared (write loads it again).  A
  // scene without the master gets it, as the module's marking commands add
  // it.  An error names the file.
  bool open(const std::string &modulePath, const std::string &scenePath, std::string &error);

  const MarkerSet &markers() const { return markers_; }
  // The markers handed over, leaving none here.
  MarkerSet takeMarkers();
  SceneTiming timing() const { return timing_; }
  // What the host and the module said while the scene loaded: the module's
  // load error texts when it refused the scene's block, else notices (lines
  // it did not read, a second entry) about a block it read.
  const std::vector<std::string> &refusals() const { return refusals_; }
  // Whether the module refused the block of the scene's master.
  bool refused() const { return !masterInFile_ && !refusals_.empty(); }

  // Gives the set to the module as the scene's block and writes the scene
  // the host then saves to path (atomically, by the host's save); the two
  // are phases of the progress.  The scene file must still be the one
  // opened, and with `overScene` the path is that file, replaced only so.
  // The set is let go once it is the block's text, before the host loads
  // and saves.  A block holding records the module keeps without
  // reading them is never replaced.
  bool write(MarkerSet set, const std::string &path, bool overScene, std::string &error,
             Progress &progress);

 private:
  // Runs the host's load, the refusals and notices it shows kept.
  bool loadInHost(const std::function<bool()> &load);
  int masterIndex() const;
  // What a block handed to the module held: its size and digest, and the
  // number of markers in it.
  struct WrittenBlock {
    std::size_t bytes = 0;
    std::size_t digest = 0;
    std::size_t markers = 0;

    static WrittenBlock of(std::string_view text, std::size_t markers);
    bool operator==(const WrittenBlock &) const = default;
  };
  // Whether the block the module saved holds every marker of the written one.
  bool holdsAll(const WrittenBlock &written, std::string_view saved, std::string &error);

  tallyhost::Host host_;
  std::string scenePath_;
  tallyhost::FileStamp sceneStamp_;
  bool masterInFile_ = false;
  bool holdsUnreadRecords_ = false;
  MarkerSet markers_;
  SceneTiming timing_;
  std::vector<std::string> refusals_;
};

}  // namespace interchange
