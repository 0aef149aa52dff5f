/*
 * Moves the background asteroids and shifts their colours with their place on the screen. Adding
 * an asteroid to the manager finds its renderer and sets up its material; the set-background event
 * can run that setup again. From then on the manager's frame step advances a blend between two
 * screen points held by each asteroid. When a blend is complete, the second point becomes the
 * first and the present position becomes the second.
 */
#include "game/presentation/background/background_asteroids.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/framework/records/themes.h"

namespace Tarnwick {

void BackgroudObject::Describe(Type<BackgroudObject>& type) {
    type.Field("moveSpeed", &BackgroudObject::moveSpeed)
        .Field("theme", &BackgroudObject::theme, Required)
        .Field("mesh", &BackgroudObject::mesh, Required)
        .Field("speed", &BackgroudObject::speed)
        .Operation("UpdateBackground", &BackgroudObject::UpdateBackground,
                   Wired("the answer to the backdrop's set-background event"));
}

void BackgroudObject::OnCreate() {
    target = &Owner();
    mainCam = Camera::Main();
    randomDirection = {Rng().Float(-1, 1), Rng().Float(-1, 1), 0};
}

void BackgroudObject::UpdateBackground() {
    // With no theme chosen yet, mat stays as it was, possibly null; SetGradientPoints and OnFrame
    // both test for that.
    if (!theme->currentTheme) return;
    const ThemeObject& current = *theme->currentTheme;
    // Placed with the scene rather than handed to the manager, it finds its renderer itself.
    if (!meshRenderer) meshRenderer = Owner().GetInChildren<MeshRenderer>();
    if (meshRenderer) meshRenderer->SetMaterial(current.backgroundAsteroidMaterial);
    // Fetched after SetMaterial, so that if mesh is the renderer just changed, the blend drives
    // its new material.
    mat = mesh->OwnMaterial();
    if (!mat) return;
    // Both points start at the same place, so there is no distance to blend across until OnFrame
    // renews the second one.
    pointOnGradient01 = pointOnGradient02 = GetNormalizedPoint();
    // The image is read now, so a picture captured later is taken up only when this method runs
    // again.
    if (current.backgroundTexture) mat->SetTexture("_Background", current.backgroundTexture->image);
    SetGradientPoints();
}

Vec2 BackgroudObject::GetNormalizedPoint() const {
    // The main camera may come to life after this asteroid was created.
    const Camera* camera = mainCam ? mainCam.Get() : Camera::Main();
    // Without a camera the result is the bottom left corner.
    if (!camera) return Vec2{0};
    const Vec2 screen = camera->WorldToScreen(Owner().Position());
    const Vec2 size = camera->PixelSize();
    // On a screen 1920 wide, x = 480 gives 0.25, and x = 2400, beyond the right edge, is held at
    // 1. The size tests prevent a division by zero.
    return {size.x > 0 ? Clamp01(screen.x / size.x) : 0, size.y > 0 ? Clamp01(screen.y / size.y) : 0};
}

void BackgroudObject::SetGradientPoints() {
    if (!mat) return;
    mat->SetVector("PointOnGradient_01", {pointOnGradient01, 0, 0});
    mat->SetVector("PointOnGradient_02", {pointOnGradient02, 0, 0});
}

void BackgroundAsteroidManager::Describe(Type<BackgroundAsteroidManager>& type) {
    type.CarriedBy("game", "to which the stage builder hands the background asteroids");
}

void BackgroundAsteroidManager::OnFrame() {
    // Splits the work over two frames: even indices are handled on even frames and odd indices on
    // odd ones.
    const std::int64_t parity = Time().Frame() % 2;
    for (std::size_t i = 0; i < spawnedBgAsteroids.size(); ++i) {
        if (static_cast<std::int64_t>(i % 2) != parity) continue;
        BackgroundAsteroid& record = spawnedBgAsteroids[i];
        BackgroudObject* asteroid = record.backgroundObject.Get();
        // A record that has lost its object or component is skipped and not erased, so the others
        // keep their index and their turn.
        if (!asteroid || !record.gameObject) continue;

        float blend = 0;
        if (asteroid->t < 1) {
            asteroid->t += asteroid->speed * Time().Delta();
            // The last step may carry t past 1, for example to 1.003; the material then gets 1,
            // and the next visit starts a new blend.
            blend = Clamp01(asteroid->t);
        } else {
            asteroid->t = 0;
            // The old end becomes the new start as the blend falls from 1 to 0, so the colour
            // carries on without a jump. The copy must come before the second point is
            // overwritten.
            asteroid->pointOnGradient01 = asteroid->pointOnGradient02;
            asteroid->pointOnGradient02 = asteroid->GetNormalizedPoint();
            asteroid->SetGradientPoints();
        }
        if (asteroid->mat) asteroid->mat->SetFloat("Lerp_Value", blend);
        Object& moved = *record.gameObject;
        // Direction and speed come from the record, not from the component's fields of the same
        // names.
        moved.SetPosition(moved.Position() + record.randomDirection * record.moveSpeed * Time().Delta());
    }
}

void BackgroundAsteroidManager::addToSpawnedBgAsteroidsList(const BackgroundAsteroid& bgAsteroid) {
    spawnedBgAsteroids.push_back(bgAsteroid);
    // A record without a component is still stored, but OnFrame passes over it.
    if (bgAsteroid.backgroundObject) UpdateBackgroundObject(*bgAsteroid.backgroundObject);
}

void BackgroundAsteroidManager::UpdateBackgroundObject(BackgroudObject& bgObject) {
    // Set before UpdateBackground, which searches for a renderer only when this is null.
    bgObject.meshRenderer = bgObject.Owner().GetInChildren<MeshRenderer>();
    Log::Info("----> background object mesh renderer ={}",
              bgObject.meshRenderer ? bgObject.meshRenderer->Owner().name : "none");
    bgObject.UpdateBackground();
}

}  // namespace Tarnwick
