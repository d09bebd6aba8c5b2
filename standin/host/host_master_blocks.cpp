// A master's block in the scene file, read and written through the load and
// save states.
#include <algorithm>
#include <cstring>
#include <new>

#include "host_state.h"

namespace tallyhost {

namespace {

void appendLine(std::string &lines, const char *text, int32_t length) {
  if (text == nullptr || length < 0) length = 0;
  const std::size_t start = lines.size();
  lines.append(text ? text : "", strnlen(text ? text : "", static_cast<std::size_t>(length)));
  // A line break inside a line would split the block in the file.
  std::replace_if(
      lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(),
      [](char c) { return c == '\n' || c == '\r'; }, ' ');
  lines += '\n';
}

// A line the host cannot take (its memory runs out) would leave the block
// with a line missing or two lines joined, and the module cannot be told: the
// block remembers it, and no later line is taken.
void writeLineForModule(void *writeData, const char *text, int32_t length) noexcept {
  auto *block = static_cast<SavedBlock *>(writeData);
  if (block->failed) return;
  try {
    appendLine(block->text, text, length);
  } catch (...) {
    block->failed = true;
  }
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
  const SaveState state{SCENE_IO_TEXT, &lines, writeLineForModule};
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
  for (const MasterPtr &master : snapshot) {
    blocks.emplace_back(master, saveBlock(master));
    if (blocks.back().second.failed) throw std::bad_alloc();
  }
  return blocks;
}

bool Host::State::loadBlock(const MasterPtr &master, const LineRun &body, std::string &error,
                            std::size_t &readTo) {
  readTo = body.text().size();
  if (master->funcs.loadInstance == nullptr) return true;
  BlockReader reader{&body};
  // Past the end of the block (also when the host fails) readLine gives -1.
  const LoadState state{SCENE_IO_TEXT, &reader, guarded<&readLineForModule, -1>};
  const char *failure = nullptr;
  {
    ModuleCall call(*this);
    failure = master->funcs.loadInstance(master->instance, &state);
  }
  readTo = reader.at;
  if (failure) error = failure;
  return failure == nullptr;
}

}  // namespace tallyhost
