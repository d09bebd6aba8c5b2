#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "file_replacement.h"

namespace tallyhost {

namespace {

namespace fs = std::filesystem;

// Over a file size limit (ulimit -f) a write then fails with EFBIG, which
// is reported, instead of the signal ending the program mid-save.
void ignoreFileSizeSignal() {
  static const bool ignored = [] {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
      std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)ignored;
}

std::string systemReason(int number) {
  return std::strerror(number);
}

bool writable(const fs::path &path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Why the file may not be replaced, or empty.  A file or folder without a
// write bit for anyone is refused even to a process the system would let
// write (root): the user made it read-only.
std::string replacementRefusal(const fs::path &target, const struct stat *old) {
  if (old != nullptr) {
    if ((old->st_mode & 0222) == 0) return "the file is read-only";
    if (!writable(target)) return systemReason(errno);
    if (old->st_nlink > 1) return partsHardLinks;
  }
  const fs::path folder = folderOf(target);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return systemReason(errno);
  if ((status.st_mode & 0222) == 0) return "its folder is read-only";
  if (!writable(folder)) return "its folder: " + systemReason(errno);
  return {};
}

// The old file's owner, group and permission bits; an owner or group the
// process may not give is left as the system makes it.
bool takeOver(int file, const struct stat &old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    if (::fchown(file, old.st_uid, old.st_gid) != 0) (void)::fchown(file, -1, old.st_gid);
  }
  return ::fchmod(file, old.st_mode & 07777) == 0;
}

// The written file's bytes on the disk, its stamp taken, closed.
bool finish(int file, FileStamp *written) {
  struct stat status {};
  const bool done = ::fsync(file) == 0 && ::fstat(file, &status) == 0;
  const int number = errno;
  if (::close(file) != 0 && done) return false;
  if (!done) {
    errno = number;
    return false;
  }
  if (written != nullptr) *written = stampFrom(status);
  return true;
}

// So that the rename itself outlives a power cut.  The file is replaced
// by then: a folder that cannot be flushed does not undo the save.
void flushFolder(const fs::path &folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  (void)::fsync(handle);
  ::close(handle);
}

}  // namespace

int openNewFile(const fs::path &path, int mode) {
  ignoreFileSizeSignal();
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(mode));
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
    const ssize_t count = ::write(file, bytes.data(), chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool closeFile(int file) {
  return ::close(file) == 0;
}

FileStamp stampFrom(const struct stat &status) {
  return {static_cast<std::uint64_t>(status.st_size), status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
          static_cast<std::uint64_t>(status.st_ino), static_cast<std::uint64_t>(status.st_dev)};
}

std::optional<FileStamp> stampOfFile(const fs::path &file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return stampFrom(status);
}

bool replaceFile(const fs::path &target, const std::string &shown, const FileContent &content,
                 const FileStamp *unchangedSince, FileStamp *written, std::string &error) {
  const auto cannot = [&](const std::string &reason) {
    error = cannotBeWritten(shown, reason);
    return false;
  };
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return cannot(systemReason(errno));
  if (const std::string refusal = replacementRefusal(target, exists ? &old : nullptr);
      !refusal.empty())
    return cannot(refusal);
  if (!unchanged(target, unchangedSince)) {
    error = changedByAnotherProgram(shown);
    return false;
  }
  // Taken now: once the file is renamed, nothing may fail for want of memory.
  const fs::path folder = folderOf(target);
  fs::path temporary;
  const int file = createScratch(folder, exists ? 0600 : 0666, temporary);
  if (file < 0) return cannot(systemReason(errno));
  ScratchFile scratch;
  scratch.adopt(std::move(temporary));
  std::string reason;
  bool done = !exists || takeOver(file, old);
  if (!done)
    reason = systemReason(errno);
  else
    done = writeContent(file, content, reason);
  if (!done) {
    ::close(file);
  } else if (!finish(file, written)) {
    done = false;
    reason = systemReason(errno);
  }
  if (!done) return cannot(reason);
  if (!unchanged(target, unchangedSince)) {
    error = changedByAnotherProgram(shown);
    return false;
  }
  if (::rename(scratch.file().c_str(), target.c_str()) != 0) return cannot(systemReason(errno));
  scratch.keep();
  flushFolder(folder);
  return true;
}

}  // namespace tallyhost
