#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Camera;
class GlDevice;
class Light;
class PostVolume;
class Renderer;

/// What surrounds everything in the scene.
struct Environment {
    Color ambientLight{0.55f, 0.55f, 0.55f, 1};
    bool fog = false;
    Color fogColor = kBlack;
    float fogDensity = 0.01f;
    Ref<Material> sky;  ///< For the cameras that have none of their own.
};

/// Knows the live cameras and renderers, works out what is in view and, if the `Screen` has a window, draws.
class Graphics : public Service {
public:
    Graphics();
    ~Graphics() override;

    /// Drawn over the finished picture.
    DrawList overlay;
    Environment environment;

    /// The picture of the last frame; empty without a window.
    Bitmap Capture();

    /// What the window shows of the last frame, the picture scaled to it; empty without a window.
    Bitmap CaptureWindow();

    /// Saves the picture of the last frame as a PNG, making the folder if need be.
    bool SaveScreenshot(const std::filesystem::path& path);

    /// Of the last frame.
    int DrawCalls() const;

    /// Draws every live camera and the overlay again, at the world's present screen size, into a picture
    /// that is not shown, and gives it. Empty without a window.
    Bitmap DrawPicture();

    /// Draws a camera that has a target texture at once, between frames or inside one. False without a
    /// window.
    bool Render(const Camera& camera);

    /// The pixels of a texture that a camera draws into; empty without a window.
    Bitmap ReadTexture(const Texture& target);

    void UpdateVisibility() override;
    void Present() override;

private:
    friend class Camera;
    friend class Light;
    friend class PostVolume;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Draw();
    bool EnsureDevice();
    void DrawCamera(const Camera& camera);

    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<PostVolume*> volumes;
    std::vector<Light*> lights;

    std::vector<Ref<Renderer>> changed;
    std::vector<std::pair<LayerMask, Camera::Frustum>>
        views;  ///< Of the cameras, while visibility is worked out.
    std::vector<Ref<Camera>> drawOrder;
    std::unique_ptr<GlDevice> device;
};

}  // namespace Tarnwick
