/*
 * Reports tracked objects that enter or leave the detection sphere to the mine's controller. Both
 * trigger callbacks filter through Tracks, then add to or remove from the controller's target
 * list. The controller supplies tags and the collider radius from its own OnCreate.
 */
#include "game/combat/mines/proxy_mine_detection.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/combat/mines/proxy_mine_controller.h"
#include "game/combat/shared.h"
#include "game/framework/object_details.h"

namespace Tarnwick {

void ProxyMineDetection::Describe(Type<ProxyMineDetection>& type) {
    type.Field("mine", &ProxyMineDetection::mine)
        .Field("tagsToTrack", &ProxyMineDetection::tagsToTrack)
        .Field("radius", &ProxyMineDetection::radius)
        .Field("sphereCollider", &ProxyMineDetection::sphereCollider, Required);
}

void ProxyMineDetection::OnCreate() {
    // A mine that is already set wins; otherwise the controller on the parent is used.
    if (!mine && Owner().Parent()) mine = Owner().Parent()->Get<ProxyMineController>();
}

void ProxyMineDetection::SetTagsToTrack(ObjectTag* tag) {
    tagsToTrack.push_back(tag);
}

void ProxyMineDetection::SetColliderRadius(float value) {
    if (sphereCollider) sphereCollider->radius = value;
}

// An empty list tracks nothing. Matching is by identity: the object type found for the collider
// must itself be one of the listed tags.
bool ProxyMineDetection::Tracks(const Collider& other) const {
    if (tagsToTrack.empty()) return false;
    Object* identified = ObjectWithAbove<ObjectDetails>(&other.Owner());
    const ObjectType* kind = identified ? identified->Get<ObjectDetails>()->objectType.Get() : nullptr;
    if (!kind) return false;
    return std::ranges::any_of(tagsToTrack, [kind](const Ref<ObjectTag>& tag) { return tag == kind; });
}

void ProxyMineDetection::OnTriggerEnter(Collider& other) {
    if (!mine || !Tracks(other)) return;
    Log::Info("Adding {} to the detection list.", other.Owner().name);
    mine->AddToTargetList(&other.Owner());
}

void ProxyMineDetection::OnTriggerExit(Collider& other) {
    if (!mine || !Tracks(other)) return;
    Log::Info("Removing {} from the detection list.", other.Owner().name);
    // Passes the same object as the enter callback, since the controller's list holds the
    // collider's owner, not the object with the details.
    mine->RemoveFromTargetList(&other.Owner());
}

}  // namespace Tarnwick
