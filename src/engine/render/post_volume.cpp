/*
 * Describes the post effects to the content system and keeps the list of live volumes in Graphics.
 * A volume adds itself when enabled and takes itself out when disabled, so the list holds plain
 * pointers to live volumes only. The profile stays shared until OwnProfile copies it.
 */
#include "engine/render/post_volume.h"

#include "engine/content/type.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Vignette::Describe(Type<Vignette>& type) {
    type.Field("active", &Vignette::active)
        .Field("intensity", &Vignette::intensity)
        .Field("color", &Vignette::color);
}

void ChromaticAberration::Describe(Type<ChromaticAberration>& type) {
    type.Field("active", &ChromaticAberration::active).Field("intensity", &ChromaticAberration::intensity);
}

void DepthOfField::Describe(Type<DepthOfField>& type) {
    type.Field("active", &DepthOfField::active).Field("focalLength", &DepthOfField::focalLength);
}

void PostProfile::Describe(Type<PostProfile>& type) {
    type.Field("vignette", &PostProfile::vignette)
        .Field("chromaticAberration", &PostProfile::chromaticAberration)
        .Field("depthOfField", &PostProfile::depthOfField);
}

void PostVolume::Describe(Type<PostVolume>& type) {
    type.Field("profile", &PostVolume::profile).Field("weight", &PostVolume::weight);
}

void PostVolume::OnEnable() {
    Use<Graphics>().volumes.push_back(this);
}

void PostVolume::OnDisable() {
    std::erase(Use<Graphics>().volumes, this);
}

PostProfile* PostVolume::OwnProfile() {
    // Without a profile this returns null and tries again on the next call. Once the copy exists,
    // assigning another profile does not replace it.
    if (!instance && profile) {
        instance = std::make_unique<PostProfile>();
        instance->name = profile->name;
        // Copied field by field, so an effect that the profile lacks stays missing in the copy
        // too.
        instance->vignette = profile->vignette;
        instance->chromaticAberration = profile->chromaticAberration;
        instance->depthOfField = profile->depthOfField;
    }
    return instance.get();
}

}  // namespace Tarnwick
