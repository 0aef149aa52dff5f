/*
 * Drives an object's flash by name instead of through its class: FindFlash picks the component,
 * and the other functions call its operations or read its field.
 */
#include "game/combat/hit_flash.h"

#include "engine/scene/component.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

Component* FindFlash(const Object& object) {
    for (const auto& component : object.Components()) {
        // Climbs the base types, so a class derived from Flash is found too.
        for (const TypeInfo* type = &component->GetType(); type; type = type->base) {
            if (type->name == "Flash") return component.get();
        }
    }
    return nullptr;
}

void Call(Object& object, std::string_view operation) {
    Component* flash = FindFlash(object);
    if (!flash || !flash->IsLive()) return;
    // The operation may come from a base type, so the pointer is cast to the declaring type before
    // the call.
    const auto [found, declarer] = flash->GetType().FindOperation(operation);
    if (found && found->call) found->call(declarer->cast(flash), found->method);
}

}  // namespace

void StartFlash(Object& object) {
    Call(object, "StartFlash");
}

void EndFlash(Object& object) {
    Call(object, "Spawn");
}

float FlashTime(const Object& object) {
    Component* flash = FindFlash(object);
    if (!flash) return 0;
    Ref<FloatVariable>* time = flash->FindField<Ref<FloatVariable>>("flashTime");
    return time && *time ? (*time)->Value : 0;
}

}  // namespace Tarnwick
