/*
 * Counts the heap requests made through C++ new by replacing the global operators for the whole
 * program. Each form of new leads to Allocate or AllocateAligned, which raise one shared counter
 * and take the memory from the C library; each delete hands it back with free. Direct calls to
 * malloc are not counted.
 */
#include "allocation_count.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace Tarnwick {
namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> tracing{false};

/// With tracing on, tells where each allocation comes from, without allocating for it.
void Trace() {
    // Taking the flag down while testing it stops an allocation made inside backtrace from tracing
    // itself without end. Until it is raised again below, allocations of other threads go untraced
    // too.
    if (!tracing.exchange(false)) return;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    write(STDERR_FILENO, "allocation:\n", 12);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    tracing = true;
}

void* Allocate(std::size_t size) {
    // Relaxed order is enough: the count must lose no increment, but it orders no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc may answer a request for 0 bytes with null, which would pass for exhausted memory
    // here, while new must return a real pointer.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment, so the size is rounded up: 100 bytes
    // aligned to 64 become 163 / 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void TraceAllocations(bool on) {
    tracing = on;
}

std::uint64_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace Tarnwick

// Every allocation through new, in our code and in the libraries' C++, passes here.
void* operator new(std::size_t size) {
    return Tarnwick::Allocate(size);
}
void* operator new[](std::size_t size) {
    return Tarnwick::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Tarnwick::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Tarnwick::AllocateAligned(size, alignment);
}
// This form promises null instead of an exception, and an exception leaving a noexcept function
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Tarnwick::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Tarnwick::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// Memory from aligned_alloc is released by plain free, so the aligned forms need nothing of their
// own.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
