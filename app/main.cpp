// layout-host: runs the TallyMarker module in the stand-in Layout, headless.
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help") {
    std::cout << "usage: layout-host demo|run SCRIPT|servers [--module PATH] [--scene FILE] [--out DIR]\n";
    return args.empty() ? 2 : 0;
  }
  std::cerr << "layout-host: not ready yet\n";
  return 2;
}
