#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "file_replacement.h"

namespace tallyhost {

namespace {

namespace fs = std::filesystem;

// Why the file may not be replaced, or empty.
std::string replacementRefusal(const fs::path &target) {
  std::error_code failure;
  const fs::file_status status = fs::status(target, failure);
  if (failure || !fs::exists(status)) return {};
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
    return "the file is read-only";
  if (fs::hard_link_count(target, failure) > 1 && !failure) return partsHardLinks;
  return {};
}

}  // namespace

int openNewFile(const fs::path &path, int) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
    const int count = _write(file, bytes.data(), chunk);
    if (count < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool closeFile(int file) {
  return _close(file) == 0;
}

std::optional<FileStamp> stampOfFile(const fs::path &file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  if (failure) return std::nullopt;
  const auto modified = fs::last_write_time(file, failure).time_since_epoch();
  if (failure) return std::nullopt;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(modified);
  const auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(modified - seconds);
  return FileStamp{size, seconds.count(), rest.count(), 0, 0};
}

bool replaceFile(const fs::path &target, const std::string &shown, const FileContent &content,
                 const FileStamp *unchangedSince, FileStamp *written, std::string &error) {
  const auto cannot = [&](const std::string &reason) {
    error = cannotBeWritten(shown, reason);
    return false;
  };
  if (const std::string refusal = replacementRefusal(target); !refusal.empty())
    return cannot(refusal);
  fs::path temporary;
  const int file = createScratch(folderOf(target), 0, temporary);
  if (file < 0) return cannot(std::strerror(errno));
  ScratchFile scratch;
  scratch.adopt(std::move(temporary));
  std::string reason;
  const bool done = writeContent(file, content, reason) && _commit(file) == 0;
  if (!done && reason.empty()) reason = std::strerror(errno);
  const bool closed = closeFile(file);
  if (done && !closed) reason = std::strerror(errno);
  if (!done || !closed) return cannot(reason);
  if (!unchanged(target, unchangedSince)) {
    error = changedByAnotherProgram(shown);
    return false;
  }
  // std::filesystem::rename replaces an existing file (std::rename does not here).
  std::error_code renamed;
  fs::rename(scratch.file(), target, renamed);
  if (renamed) return cannot(renamed.message());
  scratch.keep();
  if (written != nullptr) *written = stampOfFile(target).value_or(FileStamp{});
  return true;
}

}  // namespace tallyhost
