// Memory that the module keeps allocated but no record owns any longer (a
// freed marker's room inside a larger block) is marked for AddressSanitizer,
// so that a use of it is still reported; other builds mark nothing.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TALLYMARKER_POISONS_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYMARKER_POISONS_MEMORY 1
#endif
#endif

#ifdef TALLYMARKER_POISONS_MEMORY
extern "C" void __asan_poison_memory_region(void const volatile *addr, std::size_t size);
extern "C" void __asan_unpoison_memory_region(void const volatile *addr, std::size_t size);
#endif

namespace tallymarker {

inline void poisonMemory([[maybe_unused]] const void *memory, [[maybe_unused]] std::size_t size) {
#ifdef TALLYMARKER_POISONS_MEMORY
  __asan_poison_memory_region(memory, size);
#endif
}

inline void unpoisonMemory([[maybe_unused]] const void *memory, [[maybe_unused]] std::size_t size) {
#ifdef TALLYMARKER_POISONS_MEMORY
  __asan_unpoison_memory_region(memory, size);
#endif
}

}  // namespace tallymarker
