#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class ImpulseSource;
class Object;

/// Sends the source's shake along the way that the main camera looks.
void ShakeCamera(ImpulseSource& source);

/// A turn about z by 0, 90, 180, 270 or 360 degrees: a uniform angle rounded to the nearest quarter.
Quat RandomQuarterTurn();

/// The length of a physics step in real seconds.
float UnscaledStepLength();

/// The time scale of play, by which forces are divided or multiplied.
float GameplayTimeScale();

/// This object or the nearest parent that carries a `T`.
template <class T>
Object* ObjectWithAbove(Object* object) {
    for (; object; object = object->Parent()) {
        if (object->Get<T>()) return object;
    }
    return nullptr;
}

}  // namespace Tarnwick
