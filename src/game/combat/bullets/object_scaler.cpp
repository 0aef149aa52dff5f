/*
 * Sets an object's scale each frame to scaler times the scale it had at creation, so the factor
 * never compounds.
 */
#include "game/combat/bullets/object_scaler.h"

#include "engine/content/type.h"

namespace Tarnwick {

void ObjectScaler::Describe(Type<ObjectScaler>& type) {
    type.Field("scaler", &ObjectScaler::scaler);
}

void ObjectScaler::OnCreate() {
    originalScale = Owner().LocalScale();
}

void ObjectScaler::OnFrame() {
    Owner().SetLocalScale(scaler * originalScale);
}

}  // namespace Tarnwick
