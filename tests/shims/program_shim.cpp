// Loaded into a program under test with LD_PRELOAD, it plays what the test
// cannot arrange from outside:
//   TALLYMARKER_SHIM_FAIL_NEW=K   allocation K by operator new after main
//                                 begins (counted from 1) fails
//   TALLYMARKER_SHIM_COUNT_NEW=FILE  the count of those allocations is
//                                 written to FILE at exit
//   TALLYMARKER_SHIM_CHANGE=FILE  once, as the program first creates a
//                                 file, another program saves FILE (a
//                                 line is added to it)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Allocations made before main, such as those of static constructors, pass through uncounted; once
// set, the flag stays set, so allocations during exit count too.
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};
long failing = 0;
const char *countFile = nullptr;
const char *changed = nullptr;
std::atomic<bool> changeDone{false};

void *allocate(std::size_t size, bool throwing) {
  // The counter advances only while armed and is incremented before the comparison: with K=3 the
  // third allocation fails and the fourth succeeds again. The default of 0 matches no count, since
  // the first is 1.
  if (armed && ++allocations == failing) {
    if (throwing) throw std::bad_alloc();
    return nullptr;
  }
  // malloc(0) may return null, which callers of operator new would take for a failure, so an empty
  // request asks for one byte.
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

// Runs in place of the program's main. The settings are read before arming, so the first counted
// allocation already meets the right K.
int shimmedMain(int argc, char **argv, char **environment) {
  if (const char *text = std::getenv("TALLYMARKER_SHIM_FAIL_NEW")) failing = std::atol(text);
  countFile = std::getenv("TALLYMARKER_SHIM_COUNT_NEW");
  changed = std::getenv("TALLYMARKER_SHIM_CHANGE");
  // Exit handlers run in reverse order of registration, so this one runs after those the program's
  // main registers and its count includes their allocations.
  if (countFile != nullptr) std::atexit(writeCount);
  armed = true;
  return realMain(argc, argv, environment);
}

using Open = int (*)(const char *, int, ...);

// RTLD_NEXT looks past this library to the next definition; a plain call to open would come back
// to the wrapper below.
const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
const Open realOpen64 = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));

void changeOnFirstCreation(int flags) {
  // The exchange comes last, so that opens without O_CREAT do not use up the single change; being
  // atomic, it lets one thread through.
  if (changed == nullptr || (flags & O_CREAT) == 0 || changeDone.exchange(true)) return;
  const int file = realOpen(changed, O_WRONLY | O_APPEND);
  if (file < 0) return;
  const char line[] = "Comment saved by another program\n";
  (void)!::write(file, line, sizeof line - 1);
  ::close(file);
}

// The mode argument is taken only with O_CREAT, as callers may leave it out otherwise. The change
// is made before the requested file is opened.
int openAfterChange(Open open, const char *path, int flags, va_list arguments) {
  const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
  changeOnFirstCreation(flags);
  return open(path, flags, mode);
}

}  // namespace

extern "C" {

using StartMain = int (*)(Main, int, char **, void (*)(), void (*)(), void (*)(), void *);

// The C runtime's startup code hands main's address to this function; keeping it and passing
// shimmedMain on puts the shim between startup and the program.
int __libc_start_main(Main main, int argc, char **argv, void (*init)(), void (*fini)(),
                      void (*loaderFini)(), void *stack) {
  realMain = main;
  const auto start = reinterpret_cast<StartMain>(dlsym(RTLD_NEXT, "__libc_start_main"));
  return start(shimmedMain, argc, argv, init, fini, loaderFini, stack);
}

int open(const char *path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int file = openAfterChange(realOpen, path, flags, arguments);
  va_end(arguments);
  return file;
}

int open64(const char *path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int file = openAfterChange(realOpen64, path, flags, arguments);
  va_end(arguments);
  return file;
}

}  // extern "C"

void *operator new(std::size_t size) {
  return allocate(size, true);
}
void *operator new[](std::size_t size) {
  return allocate(size, true);
}
// The nothrow forms report failure by null, as an exception leaving a noexcept function would end
// the program.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  return allocate(size, false);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  return allocate(size, false);
}
// Memory comes from malloc in allocate, so every form of delete must give it back with free.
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
