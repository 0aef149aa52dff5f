#pragma once

#include <cstdint>

namespace Tarnwick {

/// How many times the heap has been asked for memory, by any thread, since the program started.
std::uint64_t HeapAllocations();

/// Writes the call stack of each allocation to the standard error while on.
void TraceAllocations(bool on);

}  // namespace Tarnwick
