// Loaded into a program under test with LD_PRELOAD, it plays what the test
// cannot arrange from outside:
//   TALLYMARKER_SHIM_FAIL_NEW=K   allocation K by operator new after main
//                                 begins (counted from 1) fails
//   TALLYMARKER_SHIM_COUNT_NEW=FILE  the count of those allocations is
//                                 written to FILE at exit
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed{false};
std::atomic<long> allocations{0};
long failing = 0;
const char *countFile = nullptr;

void *allocate(std::size_t size, bool throwing) {
  if (armed && ++allocations == failing) {
    if (throwing) throw std::bad_alloc();
    return nullptr;
  }
  void *memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr && throwing) throw std::bad_alloc();
  return memory;
}

void writeCount() {
  FILE *file = std::fopen(countFile, "w");
  if (file == nullptr) return;
  std::fprintf(file, "%ld\n", allocations.load());
  std::fclose(file);
}

using Main = int (*)(int, char **, char **);
Main realMain = nullptr;

int shimmedMain(int argc, char **argv, char **environment) {
  if (const char *text = std::getenv("TALLYMARKER_SHIM_FAIL_NEW")) failing = std::atol(text);
  countFile = std::getenv("TALLYMARKER_SHIM_COUNT_NEW");
  if (countFile != nullptr) std::atexit(writeCount);
  armed = true;
  return realMain(argc, argv, environment);
}

}  // namespace

extern "C" {

using StartMain = int (*)(Main, int, char **, void (*)(), void (*)(), void (*)(), void *);

int __libc_start_main(Main main, int argc, char **argv, void (*init)(), void (*fini)(),
                      void (*loaderFini)(), void *stack) {
  realMain = main;
  const auto start = reinterpret_cast<StartMain>(dlsym(RTLD_NEXT, "__libc_start_main"));
  return start(shimmedMain, argc, argv, init, fini, loaderFini, stack);
}

}  // extern "C"

void *operator new(std::size_t size) {
  return allocate(size, true);
}
void *operator new[](std::size_t size) {
  return allocate(size, true);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  return allocate(size, false);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  return allocate(size, false);
}
void operator delete(void *memory) noexcept {
  std::free(memory);
}
void operator delete[](void *memory) noexcept {
  std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept {
  std::free(memory);
}
