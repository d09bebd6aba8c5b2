// A master's block in the scene file, read and written through the load and
// save states.
#include <algorithm>
#include <cstring>

#include "host_state.h"

namespace tallyhost {

namespace {

void writeLineForModule(void *writeData, const char *text, int32_t length) {
  std::string &lines = static_cast<SavedBlock *>(writeData)->text;
  if (text == nullptr || length < 0) length = 0;
  const std::size_t start = lines.size();
  lines.append(text ? text : "", strnlen(text ? text : "", static_cast<std::size_t>(length)));
  // A line break inside a line would split the block in the file.
  std::replace_if(
      lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(),
      [](char c) { return c == '\n' || c == '\r'; }, ' ');
  lines += '\n';
}

// The module's buffer is filled straight from the file's text.
struct BlockReader {
  const LineRun *lines;
  std::size_t at = 0;
};

int32_t readLineForModule(void *readData, char *buffer, int32_t size) {
  auto *reader = static_cast<BlockReader *>(readData);
  SceneLine line;
  if (buffer == nullptr || size < 1 || !reader->lines->next(reader->at, line)) return -1;
  const std::size_t length = std::min(line.text.size(), static_cast<std::size_t>(size - 1));
  line.text.copy(buffer, length);
  buffer[length] = '\0';
  return static_cast<int32_t>(length);
}

}  // namespace

SavedBlock Host::State::saveBlock(const MasterPtr &master) {
  SavedBlock lines;
  if (master->funcs.saveInstance == nullptr) return lines;
  const SaveState state{SCENE_IO_TEXT, &lines, guarded<&writeLineForModule>};
  const char *error = nullptr;
  {
    ModuleCall call(*this);
    error = master->funcs.saveInstance(master->instance, &state);
  }
  if (error) owner.showError(error);
  return lines;
}

std::vector<std::pair<MasterPtr, SavedBlock>> Host::State::saveAllBlocks() {
  // The list may change while the masters save: walk a copy.
  const std::vector<MasterPtr> snapshot = masters;
  std::vector<std::pair<MasterPtr, SavedBlock>> blocks;
  for (const MasterPtr &master : snapshot) blocks.emplace_back(master, saveBlock(master));
  return blocks;
}

bool Host::State::loadBlock(const MasterPtr &master, const LineRun &body, std::string &error) {
  if (master->funcs.loadInstance == nullptr) return true;
  BlockReader reader{&body};
  // Past the end of the block (also when the host fails) readLine gives -1.
  const LoadState state{SCENE_IO_TEXT, &reader, guarded<&readLineForModule, -1>};
  const char *failure = nullptr;
  {
    ModuleCall call(*this);
    failure = master->funcs.loadInstance(master->instance, &state);
  }
  if (failure) error = failure;
  return failure == nullptr;
}

}  // namespace tallyhost
