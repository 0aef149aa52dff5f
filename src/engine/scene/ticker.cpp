/*
 * Runs the step, frame and after-frame hooks, type by type in run order. A newly enabled component
 * waits in `pending` until the next Run starts it and enlists it in its type's groups. Removal
 * only empties a slot, since a walk may be under way; the gap is closed before that group is next
 * walked.
 */
#include "engine/scene/ticker.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/component.h"

namespace Tarnwick {

Ticker::Ticker(const TypeRegistry& types) {
    const auto& all = types.All();
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        groups[tick].resize(all.size());
        for (const auto& type : all) {
            if (type->ticks[tick]) runOrder[tick].push_back(type->index);
        }
        // Stable, so types of equal run order keep the registry's order.
        std::ranges::stable_sort(runOrder[tick], {}, [&](int index) { return all[index]->runOrder; });
    }
}

void Ticker::Add(Component& component) {
    if (component.started) return Enlist(component);

    // Kept in run order as it grows; equal ones start in the order in which they were enabled.
    auto place = pending.end();
    // With orders 0, 5 waiting, a new 0 goes between them and a new 5 to the end. An empty entry
    // has no type to compare and is stepped over.
    const int order = component.GetType().runOrder;
    while (place != pending.begin() && (!place[-1] || place[-1]->GetType().runOrder > order)) --place;
    pending.emplace(place, &component);
}

void Ticker::Enlist(Component& component) {
    const TypeInfo& type = component.GetType();
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        if (!type.ticks[tick]) continue;
        auto& members = groups[tick][type.index].members;
        component.tickSlots[tick] = static_cast<int>(members.size());
        members.push_back(&component);
    }
}

void Ticker::Remove(Component& component) {
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        const int slot = std::exchange(component.tickSlots[tick], -1);
        // A component that has not started yet holds no slot.
        if (slot < 0) continue;
        Group& group = groups[tick][component.GetType().index];
        group.members[slot] = nullptr;
        group.hasGaps = true;
    }
}

void Ticker::StartPending() {
    while (!pending.empty()) {
        // Start hooks may enable more components; those gather in the emptied `pending` for
        // another round.
        starting.swap(pending);
        for (Component* component : starting) {
            if (!component || !component->live || component->started) continue;
            // Marked and enlisted before the hook, so a Remove during OnStart finds the slots.
            component->started = true;
            Enlist(*component);
            component->OnStart();
        }
        starting.clear();
    }
}

void Ticker::CloseGaps(Group& group, std::size_t tick) {
    std::erase(group.members, nullptr);
    // A, null, C becomes A, C, and C's slot drops from 2 to 1.
    for (int slot = 0; Component * member : group.members) member->tickSlots[tick] = slot++;
    group.hasGaps = false;
}

void Ticker::Run(Tick tick) {
    static constexpr std::array kHooks{&Component::OnStep, &Component::OnFrame, &Component::OnAfterFrame};
    const auto which = static_cast<std::size_t>(tick);

    StartPending();
    for (const int typeIndex : runOrder[which]) {
        Group& group = groups[which][typeIndex];
        if (group.hasGaps) CloseGaps(group, which);
        // The count is fixed up front: members that hooks add to this group wait for the next Run.
        for (std::size_t i = 0, count = group.members.size(); i < count; ++i) {
            if (Component* member = group.members[i]) (member->*kHooks[which])();
        }
    }
}

}  // namespace Tarnwick
