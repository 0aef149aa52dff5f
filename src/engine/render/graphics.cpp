/*
 * Keeps the lists of cameras, renderers, volumes and lights, and turns them into frames through
 * one `GlDevice`, made once there is a window to draw on. `Present` sorts the cameras into
 * `drawOrder`, `Draw` runs their hooks and submits what each one sees, and the overlay and
 * backdrops are then emptied. `UpdateVisibility` works apart from this and tells objects when they
 * come into view or leave it. Hooks may remove cameras and renderers, so those waiting their turn
 * are held as `Ref` and checked before use.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/light.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace Tarnwick {

namespace {

constexpr float kLongestFocalLength = 300;

/// How far a picture element spreads at the longest focal length, as a share of the picture's height.
constexpr float kWidestBlur = 0.025f;

// Beyond these an effect no longer reads as a stronger one.
constexpr float kStrongestVignette = 10;
constexpr float kStrongestAberration = 5;

bool Sees(const Camera& camera, const Renderer& renderer, const BoundingSphere& bounds) {
    return camera.cullingMask.Contains(renderer.Owner().layer) && camera.Sees(bounds.centre, bounds.radius);
}

// Volumes do not add up: for each effect the strongest one wins, and the vignette takes its colour
// from the winner. Intensity is clamped before the weight is applied, so a vignette of 20 at
// weight 0.5 counts as 10 * 0.5 = 5.
PostEffects StrongestEffects(const std::vector<PostVolume*>& volumes) {
    PostEffects effects;
    for (const PostVolume* volume : volumes) {
        if (!volume->AppliedProfile()) continue;
        const PostProfile& profile = *volume->AppliedProfile();
        if (const auto& vignette = profile.vignette; vignette && vignette->active) {
            const float strength = std::clamp(vignette->intensity, 0.0f, kStrongestVignette) * volume->weight;
            if (strength > effects.vignette.a) effects.vignette = vignette->color.WithAlpha(strength);
        }
        if (const auto& aberration = profile.chromaticAberration; aberration && aberration->active) {
            effects.aberration =
                std::max(effects.aberration,
                         std::clamp(aberration->intensity, 0.0f, kStrongestAberration) * volume->weight);
        }
        if (const auto& focus = profile.depthOfField; focus && focus->active) {
            // A longer lens spreads each point wider; the root keeps the short lenses visibly soft.
            const float reach = std::sqrt(InverseLerp(1, kLongestFocalLength, focus->focalLength));
            // A focal length of 75.75 is a quarter of the way from 1 to 300; its root is 0.5, so
            // at full weight the blur is 0.0125.
            effects.blur = std::max(effects.blur, reach * kWidestBlur * volume->weight);
        }
    }
    return effects;
}

}  // namespace

// Both are defined here because the header only declares `GlDevice`, and destroying the
// `unique_ptr` needs the whole type.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Bitmap Graphics::Capture() {
    return device ? device->ReadPicture() : Bitmap{};
}

Bitmap Graphics::CaptureWindow() {
    return device ? device->ReadWindow(Use<Screen>().DrawableSize()) : Bitmap{};
}

bool Graphics::SaveScreenshot(const std::filesystem::path& path) {
    const Bitmap picture = Capture();
    if (picture.pixels.empty()) return false;
    std::error_code ignored;  // Saving then fails too.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return picture.SavePng(path);
}

int Graphics::DrawCalls() const {
    return device ? device->DrawCalls() : 0;
}

// Uses the order that the last `Present` worked out. No hooks run and the window is not swapped.
Bitmap Graphics::DrawPicture() {
    if (!EnsureDevice()) return {};
    device->BeginFrame(TheWorld().screenSize, environment, lights.empty() ? nullptr : lights.back());
    for (const Ref<Camera>& camera : drawOrder) {
        if (camera && camera->IsLive()) DrawCamera(*camera);
    }
    device->EndFrame(StrongestEffects(volumes), overlay, Use<Screen>().DrawableSize());
    return device->ReadPicture();
}

bool Graphics::Render(const Camera& camera) {
    if (!camera.target || !EnsureDevice()) return false;
    // Set here because this may run between frames, with no `BeginFrame` before it.
    device->SetLighting(environment, lights.empty() ? nullptr : lights.back());
    DrawCamera(camera);
    return true;
}

Bitmap Graphics::ReadTexture(const Texture& target) {
    return EnsureDevice() ? device->ReadTexture(target) : Bitmap{};
}

// A minimised window is enough here, while `Draw` skips its drawing for one.
bool Graphics::EnsureDevice() {
    const Screen* screen = TheWorld().FindService<Screen>();
    if (!screen || !screen->HasWindow()) return false;
    if (!device) device = std::make_unique<GlDevice>();
    return true;
}

void Graphics::DrawCamera(const Camera& camera) {
    RenderQueue& queue = device->BeginCamera(camera, camera.sky ? camera.sky : environment.sky);
    for (const Renderer* renderer : renderers) {
        if (Sees(camera, *renderer, renderer->Bounds())) renderer->Submit(queue);
    }
    device->EndCamera();
}

void Graphics::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

// Moves the last renderer into the gap, so nothing else shifts: removing slot 1 of four puts slot
// 3's renderer there. The list therefore keeps no order. The slot is set to -1 last because the
// renderer may itself be the last one; a second call then does nothing.
void Graphics::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    renderers.back()->slot = renderer.slot;
    renderers[static_cast<std::size_t>(renderer.slot)] = renderers.back();
    renderers.pop_back();
    renderer.slot = -1;
}

void Graphics::UpdateVisibility() {
    changed.clear();
    views.clear();
    // Each frustum is worked out once here and not again for each renderer.
    for (const Camera* camera : cameras) views.emplace_back(camera->cullingMask, camera->CurrentFrustum());
    for (Renderer* renderer : renderers) {
        const BoundingSphere bounds = renderer->Bounds();
        const Layer layer = renderer->Owner().layer;
        const bool seen = std::ranges::any_of(views, [&](const auto& view) {
            return view.first.Contains(layer) && view.second.Sees(bounds.centre, bounds.radius);
        });
        if (seen != renderer->visible) changed.emplace_back(renderer);
    }
    // Only now, because the hooks may switch renderers on and off.
    for (Renderer* renderer : changed) {
        if (!renderer || !renderer->IsLive()) continue;
        // Only renderers whose state differs are in `changed`, so flipping the flag gives the new
        // state.
        renderer->visible = !renderer->visible;
        renderer->Owner().Notify(renderer->visible ? &Component::OnVisible : &Component::OnInvisible);
    }
}

void Graphics::Present() {
    drawOrder.clear();
    for (Camera* camera : cameras) {
        // Goes in before the first camera of a higher order, so equals keep their sequence: orders
        // 0, 5, 0 become first, third, second.
        const auto later =
            std::ranges::find_if(drawOrder, [&](Camera* other) { return other->order > camera->order; });
        drawOrder.emplace(later, camera);
    }
    Draw();
    // Done even if nothing was drawn, or the lists would keep growing while the window is
    // minimised.
    overlay.Clear();
    for (Camera* camera : cameras) camera->backdrop.Clear();
}

void Graphics::Draw() {
    Screen* screen = TheWorld().FindService<Screen>();
    const bool draws = screen && screen->HasWindow() && !screen->IsMinimised();
    if (draws && !device) device = std::make_unique<GlDevice>();
    if (draws)
        device->BeginFrame(TheWorld().screenSize, environment, lights.empty() ? nullptr : lights.back());

    // The cameras' hooks run whether or not there is anything to draw on.
    for (const Ref<Camera>& camera : drawOrder) {
        // A hook of an earlier camera may have removed this one or switched it off.
        if (!camera || !camera->IsLive()) continue;
        camera->Owner().Notify(&Component::OnBeforeRender);
        if (draws) DrawCamera(*camera);
        camera->Owner().Notify(&Component::OnAfterRender);
    }

    if (!draws) return;
    PostEffects effects = StrongestEffects(volumes);
    // One live camera that draws to the picture and wants smoothing is enough. A camera without
    // `CameraSettings` counts as wanting it; one with a target texture has no say.
    effects.antiAliasing = std::ranges::any_of(drawOrder, [](const Ref<Camera>& camera) {
        if (!camera || !camera->IsLive() || camera->target) return false;
        const CameraSettings* settings = camera->Owner().Get<CameraSettings>();
        return !settings || settings->antiAliasing;
    });
    device->EndFrame(effects, overlay, screen->DrawableSize());
    screen->Swap();
}

}  // namespace Tarnwick
