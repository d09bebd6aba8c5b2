/*
 * Reads a regular file whole into memory, and writes one by replacing it. Both forms of
 * readWholeFile go through readWholeInto to the platform's readRegular, which refuses other kinds
 * of file and takes the stamp before the bytes. Handed to writeWholeFile later as
 * `unchangedSince`, that stamp lets a save notice that the file has changed since. Writing checks
 * the kind of file, looks behind a symbolic link and leaves the rest to replaceFile; plain bytes
 * are wrapped as a FileContent first.
 */
#include "whole_file.h"

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "echo_text.h"
#include "file_replacement.h"
#include "text_output.h"
#include "utf8_path.h"

namespace tallyhost {

namespace {

namespace fs = std::filesystem;

std::string refusal(const std::string &path, fs::file_type type, std::string_view what) {
  const char *kind = type == fs::file_type::directory ? "a folder"
                     : type == fs::file_type::fifo    ? "a named pipe"
                     : type == fs::file_type::character || type == fs::file_type::block ? "a device"
                     : type == fs::file_type::socket                                    ? "a socket"
                                                     : "not a regular file";
  return echoed(path) + ": is " + kind + ", not a " + std::string(what);
}

#ifndef _WIN32
// Puts the mode of an open file in the terms refusal() takes, so that both platforms share its
// wording. Opening follows links, so a link needs no case here.
fs::file_type typeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}

// The size the file has in one read (and one byte more, which sees the end
// at once); should it have grown meanwhile, the rest follows.
template <typename Bytes>
bool readToEnd(int file, std::size_t expected, Bytes &bytes) {
  std::size_t got = bytes.size();
  // For a file of 10 bytes the room is 11: the first read brings 10, the second finds the end with
  // the spare byte, and the buffer never grows.
  bytes.resize(got + expected + 1);
  for (;;) {
    // A read into no room returns 0, which would pass for the end of the file, so a full buffer
    // grows before the next read.
    if (got == bytes.size()) bytes.resize(got + 65536);
    const ssize_t count = ::read(file, bytes.data() + got, bytes.size() - got);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      bytes.resize(got);
      return count == 0;
    }
    got += static_cast<std::size_t>(count);
  }
}

// Opened without waiting (a named pipe would wait for a writer) and checked
// on the open file, so that what is read is what was checked.
template <typename Bytes>
bool readRegular(const std::string &path, std::string_view what, Bytes &bytes, std::string &error,
                 FileStamp *stamp) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || ::fstat(file, &status) != 0) {
    if (file >= 0) ::close(file);
    error = echoed(path) + ": cannot be read";
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(file);
    error = refusal(path, typeOf(status.st_mode), what);
    return false;
  }
  const bool read = readToEnd(file, static_cast<std::size_t>(status.st_size), bytes);
  // Taken from the status before the reading: a change made during the read then shows as a
  // difference from the stamp, instead of being taken for what was read.
  if (stamp != nullptr) *stamp = stampFrom(status);
  ::close(file);
  if (!read) error = echoed(path) + ": cannot be read";
  return read;
}
#else
// In pieces until the end.
template <typename Bytes>
bool readToEnd(std::ifstream &file, Bytes &bytes) {
  constexpr std::size_t piece = 1 << 20;
  std::size_t got = 0;
  // The last read comes short, which ends the loop, but gcount still tells what it brought:
  // 1,500,000 bytes arrive as 1,048,576 and 451,424. Since the end sets the fail bit as well, only
  // the bad bit is taken for an error below.
  while (file) {
    bytes.resize(got + piece);
    file.read(bytes.data() + got, piece);
    got += static_cast<std::size_t>(file.gcount());
  }
  bytes.resize(got);
  return !file.bad();
}

template <typename Bytes>
bool readRegular(const std::string &path, std::string_view what, Bytes &bytes, std::string &error,
                 FileStamp *stamp) {
  // A missing file passes this check and is reported below, when the stream does not open.
  error = refuseIfNotRegular(path, what);
  if (!error.empty()) return false;
  if (stamp != nullptr) *stamp = stampOf(path).value_or(FileStamp{});
  std::ifstream file(pathFromUtf8(path), std::ios::binary);
  if (file && readToEnd(file, bytes)) return true;
  error = echoed(path) + ": cannot be read";
  return false;
}
#endif

// A symbolic link stays one: the file it names is written, not replaced.
fs::path fileBehind(const std::string &path) {
  const fs::path given = pathFromUtf8(path);
  std::error_code failure;
  if (!fs::is_symlink(given, failure)) return given;
  // Renaming over the link's own name would put the new file in the link's place. The path found
  // here also decides the folder in which replaceFile makes its temporary file.
  const fs::path target = fs::weakly_canonical(given, failure);
  return failure ? given : target;
}

// Read into fresh room, so that `bytes` changes only when the whole file
// was read.
template <typename Bytes>
bool readWholeInto(const std::string &path, std::string_view what, Bytes &bytes,
                   std::string &error, FileStamp *stamp) {
  Bytes read;
  if (!readRegular(path, what, read, error, stamp)) return false;
  bytes = std::move(read);
  return true;
}

}  // namespace

std::string refuseIfNotRegular(const std::string &path, std::string_view what) {
  std::error_code failure;
  const fs::file_type type = fs::status(pathFromUtf8(path), failure).type();
  // The status follows links, so a link to a folder is refused as a folder. A status that cannot
  // be had is no refusal: this check speaks only of the kind of file.
  if (failure || type == fs::file_type::regular || type == fs::file_type::not_found) return {};
  return refusal(path, type, what);
}

bool readWholeFile(const std::string &path, std::string_view what, std::string &bytes,
                   std::string &error, FileStamp *stamp) {
  return readWholeInto(path, what, bytes, error, stamp);
}

bool readWholeFile(const std::string &path, std::string_view what, FileBytes &bytes,
                   std::string &error, FileStamp *stamp) {
  return readWholeInto(path, what, bytes, error, stamp);
}

bool writeWholeFile(const std::string &path, std::string_view what, std::string_view bytes,
                    std::string &error, const FileStamp *unchangedSince, FileStamp *written) {
  // Holds a view, not a copy; the caller's bytes need to last only until this call returns. True
  // means the bytes were all handed over, while a failed drain is remembered by `out` itself.
  const FileContent content = [bytes](TextOutput &out, std::string &) {
    out.append(bytes);
    return true;
  };
  return writeWholeFile(path, what, content, error, unchangedSince, written);
}

bool writeWholeFile(const std::string &path, std::string_view what, const FileContent &content,
                    std::string &error, const FileStamp *unchangedSince, FileStamp *written) {
  error = refuseIfNotRegular(path, what);
  if (!error.empty()) return false;
  // The resolved file is the one replaced, but messages name the path as the user gave it.
  return replaceFile(fileBehind(path), path, content, unchangedSince, written, error);
}

}  // namespace tallyhost
