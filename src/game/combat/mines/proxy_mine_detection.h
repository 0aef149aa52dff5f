#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class Collider;
class ObjectTag;
class ObjectType;
class ProxyMineController;
class SphereCollider;

/// A mine's detection sphere: tells the mine of tracked objects that come in and go out.
class ProxyMineDetection : public Component {
public:
    static void Describe(Type<ProxyMineDetection>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetTagsToTrack(ObjectTag* tag);
    void SetColliderRadius(float value);

    Ref<ProxyMineController> mine;
    std::vector<Ref<ObjectTag>> tagsToTrack;
    float radius = 2;
    Ref<SphereCollider> sphereCollider;

private:
    /// The object type of whatever the collider belongs to, if it is one that we track.
    bool Tracks(const Collider& other) const;
};

}  // namespace Tarnwick
