// The functions the host and the toolkit hand to a module (globals,
// services, callbacks, control and drawing tables) are entered from C
// frames that cannot pass a C++ exception on.  `guarded<&f>` is f behind a
// wall: whatever f throws (a std::bad_alloc, say) is caught and the module
// gets the interface's failure value, zero or none unless another is given.
#pragma once

#include <type_traits>

namespace tallyhost {

template <auto Function, auto Failure>
struct Guard;

template <typename Result, typename... Arguments, Result (*Function)(Arguments...), auto Failure>
struct Guard<Function, Failure> {
  static Result call(Arguments... arguments) noexcept {
    try {
      return Function(arguments...);
    } catch (...) {
      if constexpr (std::is_pointer_v<Result>)
        return nullptr;
      else if constexpr (!std::is_void_v<Result>)
        return static_cast<Result>(Failure);
    }
  }
};

template <auto Function, auto Failure = 0>
constexpr auto guarded = &Guard<Function, Failure>::call;

}  // namespace tallyhost
