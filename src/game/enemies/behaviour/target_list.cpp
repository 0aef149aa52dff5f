/*
 * Measures, every few frames, how far its object is from each shared position, and keeps each
 * result at the same index in distances.
 */
#include "game/enemies/behaviour/target_list.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void TargetList::Describe(Type<TargetList>& type) {
    type.Field("frameInterval", &TargetList::frameInterval)
        .Field("targetPositions", &TargetList::targetPositions)
        .Field("distances", &TargetList::distances);
}

void TargetList::OnStart() {
    thisTransform = &Owner();
    distances.resize(distances.size() + targetPositions.size(), 0);
}

void TargetList::OnFrame() {
    // An interval of 5 measures on frames 5, 10, 15 and so on; the max keeps 0 from becoming a
    // division by zero.
    if (Time().Frame() % std::max(frameInterval, 1) != 0) return;
    const Vec3 here = Owner().Position();
    for (std::size_t i = 0; i < targetPositions.size() && i < distances.size(); ++i) {
        if (targetPositions[i]) distances[i] = glm::distance(here, targetPositions[i]->Value);
    }
}

}  // namespace Tarnwick
