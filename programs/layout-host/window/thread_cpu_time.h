// The processor time the calling thread has used: what a piece of work
// costs, apart from the time other programs had the processor meanwhile.
#pragma once

#include <chrono>

namespace layouthost {

std::chrono::nanoseconds threadCpuTime();

}  // namespace layouthost
