#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/layer.h"
#include "engine/scene/type_info.h"

namespace Tarnwick {

class Component;

/// A named node of the scene tree: a place in space, and the components that give it behaviour.
/// The world makes and owns objects. Include component.h to use the templates below.
class Object : public Described {
public:
    static void Describe(Type<Object>& type);

    Object();
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer;

    // Activation

    /// Active in the scene: its own switch is on, and so are those of all its parents.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// Removes this object and all below it at the end of the frame.
    void Destroy();

    // The tree

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }

    /// Makes this the last child of `newParent`, or a root if that is null.
    void SetParent(Object* newParent, bool keepWorldPlacement = true);

    /// Follows a path such as "Panel/Label" or "../Sibling", through inactive objects too.
    Object* Find(std::string_view path);

    /// This object or the nearest parent with the tag.
    Object* FindTaggedAbove(std::string_view wantedTag);

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const;

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Looks on this object, then depth first through the children that are switched on.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : children) {
            if (T* found = child->activeSelf ? child->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    /// Appends every `T` that `GetInChildren` would come across.
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found) const;

    /// Adds a component of a registered type. On an active object its hooks run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddByName(TypeName<T>()));
    }

    /// Calls the operation of that name on every component that describes one; false if none does.
    bool Send(std::string_view message);

    /// Sends to this object and every active one below it.
    void Broadcast(std::string_view message);

    /// Calls a hook on every live component.
    template <class... Parameters, class... Arguments>
    void Notify(void (Component::*hook)(Parameters...), Arguments&&... arguments);

    // Placement

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Placed().position; }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 Scale() const { return Placed().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 Matrix() const;

private:
    friend class World;
    friend class ObjectBuilder;

    struct Placement {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Placement& Placed() const {
        if (moved) Place();
        return placement;
    }

    void Place() const;
    void MarkMoved();

    Component& AddByName(std::string_view typeName);
    Component& Attach(const TypeInfo& componentType);
    void Remove(Component& component);
    std::vector<Object*>& Siblings();

    /// Brings `active`, and with it the components of this whole branch, in line with the switches.
    void Refresh();
    void PropagateActive();

    /// Activates new branches as one: every creation hook runs before the first enable hook.
    static void WakeTogether(const std::vector<Object*>& branches);

    template <class Visit>
    void VisitComponents(const Visit& visit);

    /// Runs the disable and destroy hooks of this whole branch.
    void Retire();

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Placement placement;
    mutable bool moved = true;

    bool activeSelf = true;
    bool active = false;
    bool survivesScenes = false;
    bool retired = false;
};

}  // namespace Tarnwick
