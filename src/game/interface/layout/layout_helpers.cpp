/*
 * Helps panels to report, refresh and recompute their layout, and spins a loading icon.
 * PreferLayoutGroup passes on the sizes of the row or column beside it, RefreshUI switches objects
 * off and on across a frame, and ContentFitterRefresh lays out a branch from its leaves upwards.
 * The classes do not call one another and share no state.
 */
#include "game/interface/layout/layout_helpers.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {

void PreferLayoutGroup::Describe(Type<PreferLayoutGroup>& type) {
    type.Field("layoutGroup", &PreferLayoutGroup::layoutGroup);
}

// The group is looked up on first use and kept. The const_cast is there because the size getters
// are const. When the object has no group the field stays empty, so the next call looks again.
LinearLayoutGroup* PreferLayoutGroup::Group() const {
    if (!layoutGroup) const_cast<PreferLayoutGroup*>(this)->layoutGroup = Owner().Get<LinearLayoutGroup>();
    return layoutGroup.Get();
}

// This and the five getters below ask the group afresh on each call, and give -1 without one,
// since 0 would be a size in its own right.
float PreferLayoutGroup::MinWidth() const {
    return Group() ? Group()->MinWidth() : -1;
}
float PreferLayoutGroup::PreferredWidth() const {
    return Group() ? Group()->PreferredWidth() : -1;
}
float PreferLayoutGroup::FlexibleWidth() const {
    return Group() ? Group()->FlexibleWidth() : -1;
}
float PreferLayoutGroup::MinHeight() const {
    return Group() ? Group()->MinHeight() : -1;
}
float PreferLayoutGroup::PreferredHeight() const {
    return Group() ? Group()->PreferredHeight() : -1;
}
float PreferLayoutGroup::FlexibleHeight() const {
    return Group() ? Group()->FlexibleHeight() : -1;
}

// Called on both enable and disable, because the sizes this source offers come and go with it. An
// object without a RectTransform is left alone.
void PreferLayoutGroup::MarkForRebuild() {
    if (RectTransform* rect = Owner().Get<RectTransform>()) Layout::MarkForRebuild(*rect);
}

void PreferLayoutGroup::OnEnable() {
    MarkForRebuild();
}

void PreferLayoutGroup::OnDisable() {
    MarkForRebuild();
}

void RefreshUI::Describe(Type<RefreshUI>& type) {
    type.Field("activateItemsOnStart", &RefreshUI::activateItemsOnStart)
        .Field("delayStart", &RefreshUI::delayStart)
        .Field("gameObjectsToActivate", &RefreshUI::gameObjectsToActivate)
        .Operation("Refresh", &RefreshUI::Refresh, Wired("the page that lays itself out again"));
}

void RefreshUI::OnStart() {
    StartRoutine(StartUp());
}

void RefreshUI::Refresh() {
    StartRoutine(Refreshing());
}

Routine RefreshUI::StartUp() {
    if (!activateItemsOnStart) co_return;
    if (delayStart) co_await Toolbox::WaitForSecondsRealtime(0.1f);
    // Walks a copy of the list, so code that runs when an object is switched on may change
    // gameObjectsToActivate without upsetting the loop.
    for (const Ref<Object>& object : std::vector(gameObjectsToActivate)) {
        if (object) object->SetActive(true);
    }
    co_await NextFrame();
}

// The wait between the two loops leaves the objects off for a frame. The list is copied again
// after it, so an object added meanwhile is switched on too. Objects that were off before the
// refresh also end up on.
Routine RefreshUI::Refreshing() {
    for (const Ref<Object>& object : std::vector(gameObjectsToActivate)) {
        if (object) object->SetActive(false);
    }
    co_await NextFrame();
    for (const Ref<Object>& object : std::vector(gameObjectsToActivate)) {
        if (object) object->SetActive(true);
    }
}

void ContentFitterRefresh::Describe([[maybe_unused]] Type<ContentFitterRefresh>& type) {}

void ContentFitterRefresh::RefreshContentFitters() {
    RefreshContentFitter(Owner().Get<RectTransform>());
}

// An inactive object ends the walk for its whole branch. A child without a RectTransform is passed
// over together with everything below it.
void ContentFitterRefresh::RefreshContentFitter(RectTransform* rect) {
    if (!rect || !rect->Owner().IsActiveSelf()) return;
    // Children come first, so that a parent's sizes are worked out from panels that are already
    // laid out.
    for (Object* child : std::vector(rect->Owner().Children())) {
        if (RectTransform* childRect = child->Get<RectTransform>()) RefreshContentFitter(childRect);
    }
    if (LinearLayoutGroup* group = rect->Owner().Get<LinearLayoutGroup>()) {
        // Axis 0 is finished before axis 1 is calculated, as a height can depend on the width just
        // given, for instance with wrapped text.
        Layout::CalculateInputs(rect->Owner(), 0);
        group->SetHorizontalLayout();
        Layout::CalculateInputs(rect->Owner(), 1);
        group->SetVerticalLayout();
    }
    if (rect->Owner().Get<ContentSizeFitter>() && rect->ParentRect()) Layout::RebuildNow(*rect);
}

void LoadingIconSpin::Describe(Type<LoadingIconSpin>& type) {
    type.Field("speed", &LoadingIconSpin::speed);
}

void LoadingIconSpin::OnCreate() {
    rectTransform = Owner().Get<RectTransform>();
}

void LoadingIconSpin::OnFrame() {
    // speed is in degrees per unit of Time().Delta(), so the spin does not depend on the frame
    // rate. With speed 2 and a frame of 0.5 the icon turns by -1 degree.
    const float degrees = -(Time().Delta() * speed);
    Owner().SetLocalRotation(Owner().LocalRotation() * glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1}));
}

}  // namespace Tarnwick
