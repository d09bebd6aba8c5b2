// Whole files read and written by everything that takes a path from the
// user: scenes, scripts, keymaps, pictures, logs.  Only regular files are
// used; a folder, a device or a named pipe is refused at once, never waited
// on, with a message that names the path and what it is.
#pragma once

#include <string>
#include <string_view>

namespace tallyhost {

// Errors read "PATH: is a folder, not a WHAT" and "PATH: cannot be read";
// `what` names the file as the user knows it ("scene file", "script").
bool readWholeFile(const std::string &path, std::string_view what, std::string &bytes,
                   std::string &error);

// Written beside the file first, so that a failed write leaves the old one;
// a symbolic link stays a link, and the file it names is written.
// Errors read "PATH: is a folder, not a WHAT" and "PATH: cannot be written".
bool writeWholeFile(const std::string &path, std::string_view what, std::string_view bytes,
                    std::string &error);

// Empty when the path is missing or a regular file; otherwise the refusal,
// as above.  For paths handed to code that opens them itself.
std::string refuseIfNotRegular(const std::string &path, std::string_view what);

}  // namespace tallyhost
