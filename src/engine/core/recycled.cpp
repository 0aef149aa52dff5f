/*
 * Hands out small blocks from free lists, one for each 64-byte step in size, and carves a new
 * chunk of 128 blocks when a list is empty. Freed blocks return to the front of their list, while
 * chunks stay allocated until the program ends.
 */
#include "engine/core/recycled.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace Tarnwick {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kGrain = 64;
constexpr std::size_t kBlocksPerChunk = 128;
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestRecycled = 0;  // Recycling would hide a use after free.
#else
constexpr std::size_t kLargestRecycled = 1024;
#endif

std::array<FreeBlock*, kLargestRecycled / kGrain + 1> freeBlocks{};
std::vector<std::unique_ptr<std::byte[]>> chunks;

std::size_t GrainsFor(std::size_t size) {
    // Rounds up: 1 to 64 bytes give 1, 65 give 2 and 1024 give 16, the last index.
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* Recycled::operator new(std::size_t size) {
    if (size > kLargestRecycled) return ::operator new(size);

    FreeBlock*& first = freeBlocks[GrainsFor(size)];
    if (!first) {
        const std::size_t blockSize = GrainsFor(size) * kGrain;
        std::byte* chunk = chunks.emplace_back(new std::byte[blockSize * kBlocksPerChunk]).get();
        for (std::size_t i = 0; i < kBlocksPerChunk; ++i)
            first = new (chunk + i * blockSize) FreeBlock{first};
    }
    FreeBlock* block = first;
    first = block->next;
    return block;
}

void Recycled::operator delete(void* memory, std::size_t size) {
    // The size picks the list, so it must round to the same grain count as at allocation.
    if (size > kLargestRecycled) return ::operator delete(memory);

    FreeBlock*& first = freeBlocks[GrainsFor(size)];
    first = new (memory) FreeBlock{first};
}

}  // namespace Tarnwick
