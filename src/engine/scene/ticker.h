#pragma once

#include <array>
#include <vector>

#include "engine/scene/type_info.h"

namespace Tarnwick {

class Component;
class TypeRegistry;

/// Runs the start hook of new components and the recurring hooks of live ones: type by type, and within a
/// type in the order in which they were enabled.
class Ticker {
public:
    explicit Ticker(const TypeRegistry& types);

    void Add(Component& component);
    void Remove(Component& component);

    void StartPending();
    void Run(Tick tick);

private:
    struct Group {
        std::vector<Component*> members;  ///< With gaps where one was removed since the last run.
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    static void CloseGaps(Group& group, std::size_t tick);

    std::array<std::vector<Group>, kTickCount> groups;  ///< By the type's index.
    std::array<std::vector<int>, kTickCount> runOrder;
    std::vector<Ref<Component>> pending;
    std::vector<Ref<Component>> starting;
};

}  // namespace Tarnwick
