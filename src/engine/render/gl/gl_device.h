#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/render_queue.h"

namespace Tarnwick {

class Camera;
struct Environment;
class Light;

/// The strength of each effect: 1 is full, and more is stronger still.
struct PostEffects {
    Color vignette{0, 0, 0, 0};  ///< Its alpha is the strength.
    float aberration = 0;
    float blur = 0;  ///< The spread of a point, as a share of the picture's height.
    bool antiAliasing = true;
};

/// Draws frames with OpenGL ES: the cameras into a scene texture, that through one pass of anti-aliasing and
/// effects into the picture, the overlay on top, and the picture into the window.
class GlDevice {
public:
    GlDevice();

    void BeginFrame(IVec2 size, const Environment& environment, const Light* light);
    void SetLighting(const Environment& environment, const Light* light);

    /// Clears, and draws sky and backdrop. What is then submitted to the queue is drawn by `EndCamera`.
    RenderQueue& BeginCamera(const Camera& camera, const Material* sky);
    void EndCamera();
    void EndFrame(const PostEffects& effects, const DrawList& overlay, IVec2 windowSize);

    Bitmap ReadPicture();
    /// The window's own pixels, of which there are `size`.
    Bitmap ReadWindow(IVec2 size);
    Bitmap ReadTexture(const Texture& texture);
    int DrawCalls() const { return drawCalls; }

private:
    /// The uniform block of the same name in the shaders.
    struct View {
        Mat4 viewProjection{1};
        Vec4 eye{0};
        Vec4 screenAndTime{0};
        Vec4 lightDirection{0};
        Vec4 lightColor{0};
        Vec4 ambient{0};
        Vec4 fog{0};
    };

    void SetView(const Mat4& viewProjection, IVec2 size);
    void ClearScene();

    /// Copies the sky into the target from a picture of it that is drawn again only when the sky's values or
    /// the target's size change. False, having drawn nothing, for a sky that may change on its own: one
    /// that reads the clock or a texture.
    bool DrawSky(const Material& sky, const GlTarget& target);
    static Vec4 UniformValue(const Material& material, const GlProgram::Uniform& uniform);

    /// `mainTexture`, unless 0, stands in for the material's own; `defines` pick the shader's variant, as in
    /// `GlResources::Get`. False if the shader cannot be used.
    bool Apply(const Material& material, GLuint mainTexture, std::string_view defines = {});
    GLuint TextureId(const Texture* texture);

    void StreamVertices(std::span<const Vertex> vertices);
    void DrawTriangles(int first, int count);
    void DrawMeshes(std::span<const RenderQueue::Item> items);
    void DrawFlat(const DrawList& list, IVec2 size);
    void FillTarget(const Material& material, GLuint mainTexture, IVec2 size, std::string_view defines = {});
    /// Has the driver prepare the post pass with every effect, before an effect first needs it.
    void PrepareEffects();
    GLuint BlurScene(float spread);

    GlResources resources;
    Texture white{IVec2{1, 1}};
    Material sprite, ui, blur, post, copy;
    GlTarget scene, picture, blurred, halfBlurred, warmUp, skyCache;
    bool sceneCleared = false;
    GLuint skyProgram = 0;  ///< With `keptSkyValues`, what the kept sky was drawn with.
    std::vector<Vec4> skyValues, keptSkyValues;
    GLuint vertexBuffer = 0, instanceBuffer = 0, viewBuffer = 0;

    View view;
    RenderQueue queue;
    std::vector<Vertex> sortedVertices;
    std::vector<Mat4> matrices;
    int drawCalls = 0;
    int framesDrawn = 0;
};

}  // namespace Tarnwick
