/*
 * Asks about standard error with isatty and the TIOCGWINSZ ioctl; a width query that fails gives
 * 0.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal.h"

namespace interchange {

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::size_t standardErrorColumns() {
  winsize size{};
  return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace interchange
