#include "engine/core/ref.h"

#include <cstdlib>
#include <deque>

#include "engine/core/log.h"

namespace Tarnwick {

const Referable::Slot UntypedRef::kNoSlot;

Referable::Referable() {
    // Slots are reused but never freed, so a stale handle can always look at its own.
    static std::deque<Slot> slots;
    slot = firstFree ? firstFree : &slots.emplace_back();
    firstFree = slot->nextFree;
}

Referable::~Referable() {
    ++slot->generation;
    slot->nextFree = firstFree;
    firstFree = slot;
}

void UntypedRef::FailEmpty() {
    Log::Error("An empty reference was used.");
    std::abort();
}

}  // namespace Tarnwick
