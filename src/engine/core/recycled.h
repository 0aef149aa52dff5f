#pragma once

#include <cstddef>

namespace Tarnwick {

/// Base for small things that come and go all through play. Their memory is kept for the next one of the
/// same size, so a steady frame never reaches the heap.
struct Recycled {
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

}  // namespace Tarnwick
