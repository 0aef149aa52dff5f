#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/object.h"
#include "engine/scene/responses.h"

namespace Tarnwick {

class Component;

/// One property of an object, driven over time. Without a `component` it is position, rotation, scale or
/// active; with one, a described number, switch, vector or colour of that component.
class AnimationTrack {
public:
    static void Describe(Type<AnimationTrack>& type);

    /// False if the target has no such property.
    bool CanBind(Object& owner) const;

    /// Moves the property `weight` of the way from where it is to its value at `time`.
    void Apply(Object& owner, float time, float weight) const;

    Ref<Object> target;  ///< The animator's own object, unless set.
    std::string component;
    std::string property;
    Curve curve;  ///< Drives every axis that has no curve of its own. An axis without either is left alone.
    Curve x, y, z, w;

private:
    Component* FindComponent(Object& object) const;
};

struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    Responses responses;
};

/// One state of an animator: what moves while it is in that state, and what happens when.
struct AnimationClip {
    static void Describe(Type<AnimationClip>& type);

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;  ///< The state that follows its end; without one it holds its last pose.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Tarnwick
