/*
 * Keeps a component's live state in step with its flags and its object. EnsureCreated runs
 * OnCreate once, when the object is active; Settle acts only if the wanted state differs from the
 * current one. Destroy merely queues the component with the world.
 */
#include "engine/scene/component.h"

#include "engine/content/type.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/ticker.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Operation("SetEnabled", &Component::SetEnabled);
}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

void Component::Destroy() {
    TheWorld().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || doomed) return {};
    return TheWorld().scheduler->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    while (firstTask) firstTask->Stop();
}

void Component::EnsureCreated() {
    if (created || doomed || !object->IsActive()) return;
    created = true;
    OnCreate();
}

void Component::Settle() {
    const bool shouldLive = created && enabled && !doomed && object->IsActive();
    if (live == shouldLive) return;
    // Set before the hooks run, so a hook that calls SetEnabled compares against the new state and
    // does not repeat this change.
    live = shouldLive;
    if (live) {
        TheWorld().ticker->Add(*this);
        OnEnable();
    } else {
        TheWorld().ticker->Remove(*this);
        OnDisable();
    }
}

}  // namespace Tarnwick
