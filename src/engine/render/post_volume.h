#pragma once

#include <memory>
#include <optional>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// Darkens the picture towards its corners.
struct Vignette {
    static void Describe(Type<Vignette>& type);

    bool active = true;
    float intensity = 0;  ///< 1 is full; more darkens further in, up to 10.
    Color color = kBlack;
};

/// Parts the colours towards the edges of the picture.
struct ChromaticAberration {
    static void Describe(Type<ChromaticAberration>& type);

    bool active = true;
    float intensity = 0;  ///< 1 is full; more parts them wider, up to 5.
};

/// Puts the whole scene out of focus, though not the interface over it.
struct DepthOfField {
    static void Describe(Type<DepthOfField>& type);

    bool active = true;
    float focalLength = 1;  ///< From 1, which is sharp, to 300; the longer, the softer.
};

/// A set of effects, each of which may be missing.
class PostProfile : public Asset {
public:
    static void Describe(Type<PostProfile>& type);

    std::optional<Vignette> vignette;
    std::optional<ChromaticAberration> chromaticAberration;
    std::optional<DepthOfField> depthOfField;
};

/// Applies a profile to the picture while it is live. Of several volumes, the strongest of each effect wins.
class PostVolume : public Component {
public:
    static void Describe(Type<PostVolume>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Its own copy of the profile, made on first use, which it applies from then on. Code that changes the
    /// effects changes this, so that the shared profile and the next scene are left as they were.
    PostProfile* OwnProfile();

    /// What it applies: its own copy, or else the shared profile.
    const PostProfile* AppliedProfile() const { return instance ? instance.get() : profile.Get(); }

    Ref<PostProfile> profile;
    float weight = 1;

private:
    std::unique_ptr<PostProfile> instance;
};

}  // namespace Tarnwick
