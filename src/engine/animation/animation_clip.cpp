/*
 * Describes clips, tracks and events to the content system, and writes a track's value onto an
 * object. CanBind is the test made in advance and Apply the work of each frame. Both resolve the
 * target and the component in the same way, so a property type added to one has to be added to the
 * other. Apply starts from the value that the property has now, so tracks applied one after the
 * other blend in layers.
 */
#include "engine/animation/animation_clip.h"

#include "engine/content/type.h"

namespace Tarnwick {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target)
        .Field("component", &AnimationTrack::component)
        .Field("property", &AnimationTrack::property, Required)
        .Field("curve", &AnimationTrack::curve)
        .Field("x", &AnimationTrack::x)
        .Field("y", &AnimationTrack::y)
        .Field("z", &AnimationTrack::z)
        .Field("w", &AnimationTrack::w);
}

bool AnimationTrack::CanBind(Object& owner) const {
    if (component.empty())
        return property == "position" || property == "rotation" || property == "scale" ||
               property == "active";
    // With a component named, the four built-in names above lose their meaning, and the property
    // has to be "enabled" or a described field of one of these types.
    Component* found = FindComponent(target ? *target : owner);
    return found && (property == "enabled" || found->FindField<float>(property) ||
                     found->FindField<bool>(property) || found->FindField<Vec2>(property) ||
                     found->FindField<Vec3>(property) || found->FindField<Color>(property));
}

void AnimationTrack::Apply(Object& owner, float time, float weight) const {
    // An axis uses its own curve, else the shared one, else keeps its value. With a current value
    // of 2, a curve value of 6 and a weight of 0.25, the result is 3.
    const auto axis = [&](const Curve& own, float current) {
        const Curve& used = own.Empty() ? curve : own;
        return used.Empty() ? current : Lerp(current, used.Evaluate(time), weight);
    };
    const auto vector = [&](Vec3 now) { return Vec3(axis(x, now.x), axis(y, now.y), axis(z, now.z)); };
    // A switch cannot be partly on, so the weight plays no part: it takes the incoming clip's
    // value from the first frame of a fade.
    const bool on = curve.Evaluate(time) >= 0.5f;

    Object& object = target ? *target : owner;
    if (component.empty()) {
        if (property == "position") object.SetLocalPosition(vector(object.LocalPosition()));
        if (property == "scale") object.SetLocalScale(vector(object.LocalScale()));
        // Each Euler angle is blended by itself, and an axis without a curve gets back the angle
        // that was read from the object.
        if (property == "rotation")
            object.SetLocalRotation(FromEuler(vector(ToEuler(object.LocalRotation()))));
        if (property == "active") object.SetActive(on);
        return;
    }

    Component* found = FindComponent(object);
    if (!found) return;
    // The first type that matches decides. A Vec2 passes through a Vec3 whose z is dropped again.
    // For a colour, x, y, z and w stand for red, green, blue and alpha, so a track with only the
    // shared curve drives alpha too.
    if (property == "enabled") {
        found->SetEnabled(on);
    } else if (auto* number = found->FindField<float>(property)) {
        *number = axis(x, *number);
    } else if (auto* flag = found->FindField<bool>(property)) {
        *flag = on;
    } else if (auto* pair = found->FindField<Vec2>(property)) {
        *pair = vector(Vec3(*pair, 0));
    } else if (auto* triple = found->FindField<Vec3>(property)) {
        *triple = vector(*triple);
    } else if (auto* color = found->FindField<Color>(property)) {
        *color = {axis(x, color->r), axis(y, color->g), axis(z, color->b), axis(w, color->a)};
    }
}

// Takes the first component whose described type name matches exactly. Null if there is none, in
// which case Apply does nothing and CanBind is false.
Component* AnimationTrack::FindComponent(Object& object) const {
    for (const auto& candidate : object.Components()) {
        if (candidate->GetType().name == component) return candidate.get();
    }
    return nullptr;
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Field("responses", &AnimationEvent::responses);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name, Required)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("next", &AnimationClip::next)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

}  // namespace Tarnwick
