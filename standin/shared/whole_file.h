// Whole files read and written by everything that takes a path from the
// user: scenes, scripts, keymaps, pictures, logs.  Only regular files are
// used; a folder, a device or a named pipe is refused at once, never waited
// on, with a message that names the path and what it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "file_bytes.h"

namespace tallyhost {

class TextOutput;

// The bytes of a file made as they are written, handed to `out` piece by
// piece; false, with the reason, when they cannot all be made.
using FileContent = std::function<bool(TextOutput &out, std::string &reason)>;

// What tells one version of a file from another: another program's save
// changes its size, its modification time or (written beside and renamed
// over it) its inode.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uint64_t inode = 0;
  std::uint64_t device = 0;

  bool operator==(const FileStamp &) const = default;
};

// The stamp of the file the path names now; none when there is no file.
std::optional<FileStamp> stampOf(const std::string &path);

// Errors read "PATH: is a folder, not a WHAT" and "PATH: cannot be read".
// `what` names the file as the user knows it ("scene file", "script").
// The stamp, when asked for, is the one of the file as it was read.
bool readWholeFile(const std::string &path, std::string_view what, std::string &bytes,
                   std::string &error, FileStamp *stamp = nullptr);
// The same into room that is not filled first: for large files.
bool readWholeFile(const std::string &path, std::string_view what, FileBytes &bytes,
                   std::string &error, FileStamp *stamp = nullptr);

// Written to a new file beside it, flushed to the disk, then renamed over
// it, so that a failed write leaves the old file whole.  The file keeps its
// permission bits, and its owner and group where the process may set them.
// A symbolic link stays a link, and the file it names is written.  A file
// without write permission, in a folder without it, or with other hard
// links (a new file would part them) is refused.  With `unchangedSince`,
// a file that is no longer the one stamped is refused too (another program
// saved it meanwhile); a missing file is written.  `written`, when asked
// for, gets the new file's stamp.
// Errors read "PATH: is a folder, not a WHAT", "PATH: cannot be written:
// REASON" (the system's reason, as "No space left on device", or why it is
// refused), and changedByAnotherProgram(PATH).
bool writeWholeFile(const std::string &path, std::string_view what, std::string_view bytes,
                    std::string &error, const FileStamp *unchangedSince = nullptr,
                    FileStamp *written = nullptr);
// The same with the bytes made as they are written, through a buffer of a
// bounded size, so that no file is held whole.  A content that fails, or
// runs out of memory, fails the write ("PATH: cannot be written: REASON")
// and leaves the file as it was.
bool writeWholeFile(const std::string &path, std::string_view what, const FileContent &content,
                    std::string &error, const FileStamp *unchangedSince = nullptr,
                    FileStamp *written = nullptr);

// A file removed when this goes, unless kept: whatever ends the step that
// made it (a failure, an exception), no scrap is left behind.
class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile();
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;

  void adopt(std::filesystem::path file);
  const std::filesystem::path &file() const { return file_; }
  std::string path() const;  // UTF-8
  // The file stays (renamed, say).
  void keep() { file_.clear(); }

 private:
  std::filesystem::path file_;
};

// A new file of the bytes in the folder of `beside`, under a short name that
// nothing (not even a link) had, readable by its owner alone: for a step
// that reads it or renames it later.  Errors read "PATH: cannot be written:
// REASON", naming `beside`.
bool writeNewFileBeside(const std::string &beside, std::string_view bytes, ScratchFile &created,
                        std::string &error);

// The refusal of a file that is no longer the one stamped, as above.
std::string changedByAnotherProgram(const std::string &path);

// Empty when the path is missing or a regular file; otherwise the refusal,
// as above.  For paths handed to code that opens them itself.
std::string refuseIfNotRegular(const std::string &path, std::string_view what);

}  // namespace tallyhost
