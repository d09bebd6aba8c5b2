// How writeWholeFile replaces a file: a new file beside it, written and
// flushed to the disk, then renamed over it.  The platform's half
// (file_replacement_posix.cpp, file_replacement_windows.cpp) opens, writes
// and renames; whole_file.cpp holds what both share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "whole_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tallyhost {

// `shown` is the path as the user gave it, for the messages; they read
// cannotBeWritten(shown, REASON) or changedByAnotherProgram(shown).
bool replaceFile(const std::filesystem::path &target, const std::string &shown,
                 const FileContent &content, const FileStamp *unchangedSince, FileStamp *written,
                 std::string &error);

// The platform's: a file made at the path only if nothing (not even a link)
// has the name, open for writing, with the permission bits given (before
// the umask); -1, errno telling why, when it cannot be made.
int openNewFile(const std::filesystem::path &path, int mode);
bool writeAll(int file, std::string_view bytes);
bool closeFile(int file);
std::optional<FileStamp> stampOfFile(const std::filesystem::path &file);

// Shared: the content made into the open file through a buffer of a bounded
// size; false with the reason, the content's own or the system's.
bool writeContent(int file, const FileContent &content, std::string &reason);
// Shared: a new file under a short random name in the folder, so that a
// name as long as the folder takes still has room beside it.
int createScratch(const std::filesystem::path &folder, int mode, std::filesystem::path &created);
std::filesystem::path folderOf(const std::filesystem::path &target);
// True when there is nothing to compare, no file, or the stamped one.
bool unchanged(const std::filesystem::path &target, const FileStamp *unchangedSince);
std::string cannotBeWritten(const std::string &shown, const std::string &reason);
extern const char *const partsHardLinks;

#ifndef _WIN32
FileStamp stampFrom(const struct stat &status);
#endif

}  // namespace tallyhost
