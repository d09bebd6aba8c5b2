// An owner's look at each master's block while a save writes it: the lines
// as they go out, then a verdict before the file replaces the scene.
#pragma once

#include <string>
#include <string_view>

namespace tallyhost {

class SavedBlockCheck {
 public:
  virtual ~SavedBlockCheck() = default;
  // A master's block begins.
  virtual void start(const std::string &serverName) = 0;
  // The block's next line, without its ending.
  virtual void line(std::string_view text) = 0;
  // After the block: false, with the reason, refuses the save and leaves
  // the file as it was.
  virtual bool verdict(std::string &reason) = 0;
};

}  // namespace tallyhost
