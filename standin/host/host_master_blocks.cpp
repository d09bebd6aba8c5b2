// A master's block in the scene file, read and written through the load and
// save states.
#include <algorithm>
#include <cstring>
#include <new>

#include "host_state.h"

namespace tallyhost {

namespace {

// What a master's save writes into: its block's lines (or, without them,
// the hand-out of each line), and whether one of them could not be taken.
struct BlockSink {
  BlockLines *lines;
  SavedBlockCheck *check;
  const std::function<void(std::string_view)> *handOut = nullptr;
  bool failed = false;
};

// The line up to its length or its terminator.  A line break inside it
// would split the block in the file: it is written as a blank.
void giveLine(const BlockSink &sink, std::string_view line) {
  if (sink.check != nullptr) sink.check->line(line);
  if (sink.lines != nullptr)
    sink.lines->line(line);
  else
    (*sink.handOut)(line);
}

void giveLine(const BlockSink &sink, const char *text, int32_t length) {
  if (text == nullptr || length < 0) return giveLine(sink, {});
  const std::size_t size = strnlen(text, static_cast<std::size_t>(length));
  if (std::memchr(text, '\n', size) == nullptr && std::memchr(text, '\r', size) == nullptr)
    return giveLine(sink, {text, size});
  std::string line(text, size);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  giveLine(sink, line);
}

// A line the host cannot take (its memory runs out) would leave the block
// with a line missing, and the module cannot be told: the sink remembers
// it, and no later line is taken.
void writeLineForModule(void *writeData, const char *text, int32_t length) noexcept {
  auto *sink = static_cast<BlockSink *>(writeData);
  if (sink->failed) return;
  try {
    giveLine(*sink, text, length);
  } catch (...) {
    sink->failed = true;
  }
}

// The module's buffer is filled straight from the file's text.
struct BlockReader {
  const LineRun *lines;
  std::size_t at = 0;
};

int32_t readLineForModule(void *readData, char *buffer, int32_t size) {
  auto *reader = static_cast<BlockReader *>(readData);
  if (buffer == nullptr || size < 1) return -1;
  const std::size_t length =
      reader->lines->copyNext(reader->at, buffer, static_cast<std::size_t>(size - 1));
  if (length == std::string_view::npos) return -1;
  buffer[length] = '\0';
  return static_cast<int32_t>(length);
}

// The master's save into the sink; false when a line could not be taken.
bool save(Host::State &state, const MasterPtr &master, BlockSink &sink, std::string &refusal) {
  if (master->funcs.saveInstance == nullptr) return true;
  const SaveState saveState{SCENE_IO_TEXT, &sink, writeLineForModule};
  ModuleCall call(state);
  if (const char *error = master->funcs.saveInstance(master->instance, &saveState)) refusal = error;
  return !sink.failed;
}

}  // namespace

bool Host::State::savePass(const MasterPtr &master, BlockLines &lines, std::string &refusal,
                           SavedBlockCheck *check) {
  BlockSink sink{&lines, check};
  return save(*this, master, sink, refusal);
}

bool Host::State::savePass(const MasterPtr &master,
                           const std::function<void(std::string_view)> &line,
                           std::string &refusal) {
  BlockSink sink{nullptr, nullptr, &line};
  return save(*this, master, sink, refusal);
}

SavedBlock Host::State::saveBlock(const MasterPtr &master) {
  TextOutput text;
  LineOutput out(text, "\n");
  BlockLines lines(out);
  std::string refusal;
  const bool whole = savePass(master, lines, refusal);
  if (!refusal.empty()) owner.showError(refusal);
  return {text.take(), !whole};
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
