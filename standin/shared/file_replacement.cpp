/*
 * Holds the steps of a save: a scratch file made in the target's own folder, content written
 * through a bounded buffer, and the target's stamp compared with an earlier one. Failures travel
 * as errno or as a reason, which cannotBeWritten joins to the shown path. A ScratchFile removes
 * the file it has adopted when it is destroyed.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "echo_text.h"
#include "file_replacement.h"
#include "text_output.h"
#include "utf8_path.h"

namespace tallyhost {

namespace {

namespace fs = std::filesystem;

// What a save holds of a file at once, however large the file.
constexpr std::size_t writeBufferSize = std::size_t{1} << 20;

unsigned processId() {
#ifdef _WIN32
  return static_cast<unsigned>(_getpid());
#else
  return static_cast<unsigned>(::getpid());
#endif
}

}  // namespace

const char *const partsHardLinks =
    "the file has other hard links, which a save would part from it (save it under another "
    "name, or remove the other links first)";

fs::path folderOf(const fs::path &target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A name already taken (EEXIST) draws another, up to 100 times; any other error returns at once
// with its errno. `created` is set before each try, so it names a file of ours only when the
// result is 0 or above.
int createScratch(const fs::path &folder, int mode, fs::path &created) {
  static std::mt19937 random{std::random_device{}() ^ processId()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[24];
    std::snprintf(name, sizeof name, ".saving-%08x", static_cast<unsigned>(random()));
    created = folder / name;
    const int file = openNewFile(created, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

bool writeContent(int file, const FileContent &content, std::string &reason) {
  int failure = 0;
  try {
    TextOutput out(writeBufferSize, [&](std::string_view bytes) {
      if (writeAll(file, bytes)) return true;
      // Kept at once, since later calls may change errno before the reason is made.
      failure = errno;
      return false;
    });
    // The flush writes what the buffer still holds; without it the end of the content could be
    // lost unnoticed.
    if (content(out, reason) && out.flush()) return true;
    // A write that failed first is why the rest could not be made.
    if (out.failed()) reason = std::strerror(failure);
  } catch (const std::bad_alloc &) {
    reason = "out of memory";
  }
  return false;
}

// With no earlier stamp, or none to be had now, there is nothing to compare and the target counts
// as unchanged.
bool unchanged(const fs::path &target, const FileStamp *unchangedSince) {
  if (unchangedSince == nullptr) return true;
  const auto now = stampOfFile(target);
  return !now || *now == *unchangedSince;
}

std::string cannotBeWritten(const std::string &shown, const std::string &reason) {
  return echoed(shown) + ": cannot be written: " + reason;
}

bool writeNewFileBeside(const std::string &beside, std::string_view bytes, ScratchFile &created,
                        std::string &error) {
  fs::path made;
  const int file = createScratch(folderOf(pathFromUtf8(beside)), 0600, made);
  // Adopted before the write, so that a file left half written is still removed by its owner.
  if (file >= 0) created.adopt(std::move(made));
  bool done = file >= 0 && writeAll(file, bytes);
  int number = errno;
  // The file is closed even after a failed write, but a close error is reported only when the
  // write succeeded, so the first failure is the one told.
  if (file >= 0 && !closeFile(file) && done) {
    done = false;
    number = errno;
  }
  if (!done) error = cannotBeWritten(beside, std::strerror(number));
  return done;
}

ScratchFile::~ScratchFile() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!file_.empty()) fs::remove(file_, ignored);
}

void ScratchFile::adopt(fs::path file) {
  file_ = std::move(file);
}

std::string ScratchFile::path() const {
  return utf8FromPath(file_);
}

std::optional<FileStamp> stampOf(const std::string &path) {
  return stampOfFile(pathFromUtf8(path));
}

std::string changedByAnotherProgram(const std::string &path) {
  return echoed(path) +
         ": was changed by another program since this one read or wrote it; it is not "
         "replaced (save under another name, or load it again)";
}

}  // namespace tallyhost
