/*
 * Keeps the scene tree's activation, hooks and placement in step. A change of switch or parent
 * first updates the `active` flags of the whole branch and only then runs creation, enable or
 * disable hooks, so these see a settled tree. Placement is lazy: setters store local values and
 * mark the branch as moved, and the next read works out world values from the parent's. Destroy
 * only queues the object with the world; Retire runs its last hooks.
 */
#include "engine/scene/object.h"

#include "engine/content/type.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// Divides per axis; an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

void Object::Describe(Type<Object>& type) {
    type.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::Destroy);
}

// Defined here because the header only declares Component, and both this and the destructor need
// the full type to destroy the unique_ptr members.
Object::Object() = default;

Object::~Object() {
    // Children go before this object's own components, which are freed after the body. The
    // parent's list is left untouched.
    for (Object* child : children) delete child;
}

// Hooks may add components and add or move children, so this goes by index and looks again after each.
template <class Visit>
void Object::VisitComponents(const Visit& visit) {
    for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
    for (std::size_t i = 0; i < children.size();) {
        Object* child = children[i];
        child->VisitComponents(visit);
        // If a hook moved this child away, the next one has slid into its index: with A, B, C and
        // A gone, index 0 now holds B.
        if (i < children.size() && children[i] == child) ++i;
    }
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Refresh();
}

void Object::Refresh() {
    const bool wasActive = active;
    PropagateActive();
    // Switching on an object below an inactive parent ends here, with no hook run.
    if (active == wasActive) return;
    if (active) VisitComponents([](Component& component) { component.EnsureCreated(); });
    VisitComponents([](Component& component) { component.Settle(); });
}

void Object::WakeTogether(const std::vector<Object*>& branches) {
    // Each pass covers every branch before the next begins, so a creation hook in the first branch
    // already finds the flags of the last one set.
    for (Object* branch : branches) branch->PropagateActive();
    for (Object* branch : branches) branch->VisitComponents([](Component& each) { each.EnsureCreated(); });
    for (Object* branch : branches) branch->VisitComponents([](Component& each) { each.Settle(); });
}

void Object::PropagateActive() {
    const bool shouldBeActive = activeSelf && !retired && (!parent || parent->active);
    // With this flag unchanged, nothing below changes either: a child that is switched off keeps
    // its branch inactive when the parent comes on.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    if (!active) {
        // Comes before Settle runs the disable hooks, so those find the routines already over.
        for (const auto& component : components) component->StopAllRoutines();
    }
    for (Object* child : children) child->PropagateActive();
}

void Object::Destroy() {
    TheWorld().doomedObjects.emplace_back(this);
}

void Object::Retire() {
    // Holds `active` at false from now on, even if a hook calls SetActive(true).
    retired = true;
    Refresh();
    VisitComponents([](Component& component) {
        // The doomed mark keeps the destroy hook from running twice; a component that was never
        // created gets none.
        if (!std::exchange(component.doomed, true) && component.created) component.OnDestroy();
    });
}

std::vector<Object*>& Object::Siblings() {
    return parent ? parent->children : TheWorld().roots;
}

void Object::SetParent(Object* newParent, bool keepWorldPlacement) {
    // A copy, taken under the old parent: Placed() returns a reference to the cache, which is
    // worked out anew after the move.
    const Placement before = Placed();
    // Siblings() goes by `parent`, so it gives the old list here and the new one after the
    // assignment.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPlacement) {
        SetPositionAndRotation(before.position, before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(parent ? Unscale(before.scale, parent->Scale()) : before.scale);
    }
    Refresh();
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return parent ? parent->Find(rest) : TheWorld().FindPath(rest);
    for (Object* child : children) {
        // The first child of that name decides: if the rest of the path fails below it, a later
        // namesake is not tried.
        if (child->name == first) return child->Find(rest);
    }
    return nullptr;
}

Object* Object::FindTaggedAbove(std::string_view wantedTag) {
    Object* object = this;
    while (object && object->tag != wantedTag) object = object->parent;
    return object;
}

Component& Object::Attach(const TypeInfo& componentType) {
    Component& component = *components.emplace_back(static_cast<Component*>(componentType.Make()));
    component.object = this;
    return component;
}

Component& Object::AddByName(std::string_view typeName) {
    Component& component = Attach(TheWorld().Types().Get(typeName));
    component.EnsureCreated();
    component.Settle();
    return component;
}

void Object::Remove(Component& component) {
    // Marked before the hooks run, so a second call, even from within them, returns at once.
    if (std::exchange(component.doomed, true)) return;
    component.Settle();
    if (component.created) component.OnDestroy();
    std::erase_if(components, [&](const auto& own) { return own.get() == &component; });
}

bool Object::Send(std::string_view message) {
    bool answered = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        const auto [operation, declarer] = component->GetType().FindOperation(message);
        // Having been created is enough: a disabled component still answers.
        if (!operation || !operation->call || !component->created) continue;
        operation->call(declarer->cast(component), operation->method);
        answered = true;
    }
    return answered;
}

void Object::Broadcast(std::string_view message) {
    if (!active) return;
    Send(message);
    // Each child checks its own flag, so if a handler switches this object off, the children stay
    // silent.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Broadcast(message);
}

void Object::MarkMoved() {
    // A child is placed only after its parent, so below a moved object everything is marked already.
    if (moved) return;
    moved = true;
    for (Object* child : children) child->MarkMoved();
}

void Object::Place() const {
    if (parent) {
        const Placement& above = parent->Placed();
        // Scale, then rotate, then shift: local x 3 under an unrotated parent at x 10 with scale 2
        // lands at 16.
        placement = {above.position + above.rotation * (above.scale * localPosition),
                     above.rotation * localRotation, above.scale * localScale};
    } else {
        placement = {localPosition, localRotation, localScale};
    }
    moved = false;
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return Position() + Rotation() * (Scale() * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes ToWorld in reverse order: with position 10, scale 2 and no rotation, 16 gives 3.
    return Unscale(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale());
}

Mat4 Object::Matrix() const {
    const Placement& placed = Placed();
    Mat4 matrix = glm::mat4_cast(placed.rotation);
    // Scales the columns, which are the object's own axes, so the matrix agrees with ToWorld.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= placed.scale[axis];
    matrix[3] = Vec4(placed.position, 1);
    return matrix;
}

}  // namespace Tarnwick
