#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class Camera;
class Material;
class MeshRenderer;
class Renderer;
class Texture;
class TextureSO;
class ThemeData;

/// The material state of one background asteroid, which takes its colour from the backdrop behind it.
class BackgroudObject : public Component {
public:
    static void Describe(Type<BackgroudObject>& type);

    void OnCreate() override;

    /// Puts the theme's background-asteroid material on it, pointed at the captured backdrop under it.
    void UpdateBackground();

    /// Where it is on the screen, from (0, 0) at the bottom left to (1, 1).
    Vec2 GetNormalizedPoint() const;

    /// Writes both points into the material.
    void SetGradientPoints();

    float moveSpeed = 0;
    Vec3 randomDirection{0};
    Ref<ThemeData> theme;
    Ref<Renderer> obj;
    Ref<MeshRenderer> mesh;  ///< The renderer whose own material is driven.
    Ref<Material> mat;
    Ref<Object> target;
    Ref<Camera> mainCam;
    Color c1, c2, c3, lastColor;
    Ref<Texture> tex;
    Ref<TextureSO> backgroundTexture;
    Ref<MeshRenderer> meshRenderer;
    float speed = 0.2f;  ///< Blend progress a second.
    float t = 0;
    Vec2 pointOnGradient01{0};
    Vec2 pointOnGradient02{0};
};

/// One asteroid of the backdrop, as the stage builder places it.
struct BackgroundAsteroid {
    Ref<Object> gameObject;
    float moveSpeed = 0;
    Vec3 randomDirection{0};
    Ref<BackgroudObject> backgroundObject;
};

/// Drifts the background asteroids and, every other frame for each, blends its colour from the backdrop
/// where it was towards the backdrop where it is.
class BackgroundAsteroidManager : public Component {
public:
    static void Describe(Type<BackgroundAsteroidManager>& type);

    void OnFrame() override;

    void addToSpawnedBgAsteroidsList(const BackgroundAsteroid& bgAsteroid);
    void UpdateBackgroundObject(BackgroudObject& bgObject);

    std::vector<BackgroundAsteroid> spawnedBgAsteroids;
};

}  // namespace Tarnwick
