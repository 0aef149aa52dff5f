#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class Death;
class FloatVariable;
class ObjectType;
class Renderer;

/// Damages what it runs into and dies of it, as a mine does. It is solid only while it can be seen.
class DestroyOnCollision : public Component {
public:
    static void Describe(Type<DestroyOnCollision>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnVisible() override;
    void OnInvisible() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<FloatVariable> damage;
    std::vector<Ref<ObjectType>> collidableObjects;

private:
    Ref<Death> deathScript;
    Ref<Collider> collider;
    std::vector<Ref<Renderer>> renderers;
    bool isOctomine = false;
};

}  // namespace Tarnwick
