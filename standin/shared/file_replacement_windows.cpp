#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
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

// The file's identity is its volume's serial number and its index on the
// volume, as the inode and device are on POSIX: a file another program
// wrote and renamed over it is another file, even at the same size and
// time.  A folder is no file here.
std::optional<FileStamp> stampOfFile(const fs::path &file) {
  const HANDLE handle = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool read = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!read || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  const auto joined = [](DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
  };
  // Written in 100-nanosecond ticks.
  const std::uint64_t ticks =
      joined(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
  return FileStamp{joined(information.nFileSizeHigh, information.nFileSizeLow),
                   static_cast<std::int64_t>(ticks / 10'000'000),
                   static_cast<std::int64_t>(ticks % 10'000'000) * 100,
                   joined(information.nFileIndexHigh, information.nFileIndexLow),
                   information.dwVolumeSerialNumber};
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
  // The read-only attribute of a folder does not keep files out of it (the
  // system sets it on folders it customises), so whether the folder may be
  // written is told by making the new file there.
  if (file < 0 && errno == EACCES)
    return cannot("its folder: " + std::string(std::strerror(errno)));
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
