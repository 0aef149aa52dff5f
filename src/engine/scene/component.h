#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class Collider;
struct Collision;

/// A piece of behaviour on an object. The world calls its hooks at fixed moments, and a hook may create,
/// deactivate or destroy anything, its own object included: nothing is freed before the frame ends.
class Component : public Described {
public:
    static void Describe(Type<Component>& type);

    ~Component() override;

    /// The object that this component sits on.
    Object& Owner() const { return *object; }

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, and on an object that is active in the scene.
    bool IsLive() const { return live; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// Runs a routine up to its first wait. It ends when the object is deactivated, and does not start on
    /// an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the object is first active. All components of the same copy or scene exist by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first step or frame hook.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The program is about to end in an orderly way.
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// A renderer on the same object came into, or left, the view of all cameras.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}

    /// A camera on the same object is about to draw, or has drawn.
    virtual void OnBeforeRender() {}
    virtual void OnAfterRender() {}

    /// A particle effect on the same object has played out.
    virtual void OnParticlesStopped() {}

    /// The interface's event system made this object the selected one, or moved the selection away.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// The pointer, or a finger, came over the object or one below it, or left; went down on the object,
    /// came up again, or did both on it.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

    /// The player chose, or backed out of, the selected object.
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

private:
    friend class Object;
    friend class Task;
    friend class Ticker;

    void EnsureCreated();

    /// Runs the enable or disable hook if `live` no longer matches the switches.
    void Settle();

    Object* object = nullptr;
    Task* firstTask = nullptr;
    std::array<int, kTickCount> tickSlots{-1, -1, -1};
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool doomed = false;
};

template <class T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
void Object::CollectInChildren(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children) {
        if (child->activeSelf) child->CollectInChildren(found);
    }
}

template <class... Parameters, class... Arguments>
void Object::Notify(void (Component::*hook)(Parameters...), Arguments&&... arguments) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->live) (components[i].get()->*hook)(arguments...);
    }
}

}  // namespace Tarnwick
