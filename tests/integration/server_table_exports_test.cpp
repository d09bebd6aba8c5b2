// The built module exports its header alone and needs nothing beyond the
// C and C++ runtime libraries.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "support/module_under_test.h"

namespace {

// Runs a shell command and returns its standard output. The tests below run nm and readelf on the
// built module this way and judge the printed text: lastWords reduces the exported symbols to a
// set of names, and the other two tests search the output for libraries and symbols.
std::string commandOutput(const std::string &command) {
  std::string output;
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  // A command that exits with an error fails the test under its own text, but what it printed is
  // still returned.
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

std::set<std::string> lastWords(const std::string &text) {
  std::set<std::string> words;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto end = line.find_last_not_of(" \t");
    if (end == std::string::npos) continue;
    // With no separator before the word, start is npos and start + 1 wraps to 0, so the word
    // begins the line: "_mod_descrip" has end 11 and gives substr(0, 12).
    const auto start = line.find_last_of(" \t[", end);
    words.insert(line.substr(start + 1, end - start));
  }
  return words;
}

const std::string modulePath = moduleUnderTest();

TEST(ModuleExports, OnlyTheModuleHeaderIsExported) {
  const std::string symbols = commandOutput("nm -D --defined-only '" + modulePath + "'");
  EXPECT_EQ(lastWords(symbols), std::set<std::string>{"_mod_descrip"}) << symbols;
}

TEST(ModuleExports, NeedsOnlyTheRuntimeLibraries) {
  const std::string dynamic = commandOutput("readelf -d '" + modulePath + "'");
  std::set<std::string> needed;
  std::istringstream lines(dynamic);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(NEEDED)") == std::string::npos) continue;
    const auto open = line.find('[');
    const auto close = line.find(']', open);
    needed.insert(line.substr(open + 1, close - open - 1));
  }
  std::set<std::string> allowed = {"libstdc++.so.6", "libm.so.6", "libgcc_s.so.1", "libc.so.6"};
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer build links its runtimes into every library.
  for (const std::string &library : needed)
    if (library.starts_with("libasan.so") || library.starts_with("libubsan.so"))
      allowed.insert(library);
#endif
  // An empty set would pass the loop below without a single check.
  EXPECT_FALSE(needed.empty()) << dynamic;
  for (const std::string &library : needed) EXPECT_TRUE(allowed.count(library)) << library;
}

TEST(ModuleExports, NoExceptionCanStartInsideOrPassThrough) {
  // Built without exceptions and run-time types: no throw, no catch, no
  // unwinding personality, no type information.
  const std::string undefined = commandOutput("nm -D --undefined-only '" + modulePath + "'");
  for (const char *symbol : {"__gxx_personality_v0", "_Unwind_Resume", "__cxa_throw",
                             "__cxa_begin_catch", "__cxa_allocate_exception"})
    EXPECT_EQ(undefined.find(symbol), std::string::npos) << symbol << "\n" << undefined;
  const std::string all = commandOutput("nm '" + modulePath + "'");
  // In the mangled names of GCC and Clang, _ZTI begins a type information object; the space before
  // it ties the match to the start of a symbol.
  EXPECT_EQ(all.find(" _ZTI"), std::string::npos) << "type information is built";
}

}  // namespace
