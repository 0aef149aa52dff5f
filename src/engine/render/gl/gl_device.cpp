/*
 * Draws a frame with OpenGL, in a fixed order of calls. BeginFrame sizes the targets and sets the
 * light. For each camera, BeginCamera clears the target, draws sky and backdrop and hands out the
 * queue, which is filled before EndCamera sorts and draws it. EndFrame runs the post pass into the
 * picture, adds the overlay and copies the result to the window. Each draw first goes through
 * Apply, which binds a shader and its uniforms. All steps share one view block and the GL state
 * that the step before left, so their order matters.
 */
#include "engine/render/gl/gl_device.h"

#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"

namespace Tarnwick {

namespace {

using Item = RenderQueue::Item;

/// The first of the four attributes that hold the model matrix.
constexpr GLuint kModelAttribute = 4;
// Rows in the blurred copy of the scene. Blur is measured against the picture's height, so it
// looks alike at any resolution.
constexpr int kBlurredHeight = 180;
constexpr Vec3 kDefaultLightDirection{0.45f, -0.6f, 0.66f};
/// The post pass that only smooths edges, for frames without aberration or vignette.
constexpr std::string_view kPlainPost = "#define PLAIN\n";
/// Drawing a shader first makes the software renderer build its code, which takes a tenth of a second or
/// so: the post pass with its effects is built this many frames in, not when the first effect shows.
constexpr int kFramesBeforeEffectsArePrepared = 2;

// Replaces the buffer's whole store, so the driver need not wait for draws that still read the old
// one. The buffer stays bound afterwards, which DrawMeshes relies on.
template <class T>
void Stream(GLenum kind, GLuint buffer, std::span<const T> data) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

// The attribute reads from whichever buffer is bound to GL_ARRAY_BUFFER at this moment, so bind
// that first.
void PointAttribute(GLuint attribute, GLint floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

void PointAtVertices(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, normal));
}

// A missing shader is logged and leaves the material without one; Apply then returns false and its
// draws are skipped.
void SetUp(Material& material, std::string_view shader, Blend blend) {
    material.shader = TheWorld().GetContent().OpenFile<Shader>(shader);
    material.blend = blend;
    if (!material.shader) Log::Error("The shader {} is missing.", shader);
}

// The source factor is one, so shaders must put out colours already multiplied by their alpha.
// Blended things are tested against the depth but do not write it.
void SetBlend(Blend blend) {
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

GlDevice::GlDevice() {
    // A single white pixel, bound by Apply to samplers for which the material has no texture.
    white.SetPixel(0, 0, {255, 255, 255, 255});
    SetUp(sprite, "shaders/sprite.glsl", Blend::Alpha);
    SetUp(ui, "shaders/ui.glsl", Blend::Alpha);
    SetUp(blur, "shaders/blur.glsl", Blend::Opaque);
    SetUp(post, "shaders/post.glsl", Blend::Opaque);
    SetUp(copy, "shaders/copy.glsl", Blend::Opaque);
    for (GLuint* buffer : {&vertexBuffer, &instanceBuffer, &viewBuffer}) glGenBuffers(1, buffer);
    // Streaming new data keeps the same buffer object, so this binding holds for good.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    // The model matrix advances once for each instance, not for each vertex.
    for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(kModelAttribute + column, 1);
    glFrontFace(GL_CW);  // With z away from the camera, the models' counter-clockwise looks clockwise.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlDevice::BeginFrame(IVec2 size, const Environment& environment, const Light* light) {
    drawCalls = 0;
    resources.Sweep();
    // BlurScene divides by the scene's height, which therefore must not be zero.
    size = glm::max(size, 1);
    scene.Resize(size);
    picture.Resize(size);
    // Cleared by the first camera that draws into it, or else before the post pass.
    sceneCleared = false;
    SetLighting(environment, light);
}

void GlDevice::ClearScene() {
    scene.Bind(true);
    // Clearing obeys the depth mask, which a blended draw may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sceneCleared = true;
}

// Fills only the shared view block; the values reach the shaders with the next SetView. Without a
// light, a fixed direction and plain white stand in.
void GlDevice::SetLighting(const Environment& environment, const Light* light) {
    view.lightDirection = {light ? light->Owner().Forward() : kDefaultLightDirection, 0};
    view.lightColor = light ? light->color.ToVec4() * light->intensity : Vec4{1};
    view.ambient = environment.ambientLight.ToVec4();
    // The density travels in the colour's alpha, where 0 means no fog.
    view.fog = environment.fogColor.WithAlpha(environment.fog ? environment.fogDensity : 0).ToVec4();
}

RenderQueue& GlDevice::BeginCamera(const Camera& camera, const Material* sky) {
    GlTarget& target = camera.target ? resources.Get(*camera.target) : scene;
    // A camera that keeps the colours would otherwise draw over what the last frame left. One that
    // clears to a colour does so itself below.
    if (&target == &scene && !sceneCleared && camera.clear != CameraClear::Color) ClearScene();
    if (&target == &scene) sceneCleared = true;
    target.Bind(true);
    const Object& eye = camera.Owner();
    view.eye = {eye.Position(), 1};

    const Color colour = camera.backgroundColor;
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    // A kept sky covers every pixel, so only the depth is left to clear under it.
    const bool skyKept = camera.clear == CameraClear::Color && sky && DrawSky(*sky, target);
    if (skyKept || camera.clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClear::Color) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The depth test is off outside EndCamera, so neither the sky nor the backdrop writes
        // depth, and both stay behind all that is queued.
        if (sky) FillTarget(*sky, 0, target.size);
    }
    DrawFlat(camera.backdrop, target.size);
    // Must follow the sky and the backdrop, which replace the view with their own. EndCamera draws
    // with the matrix that is set here.
    SetView(camera.ViewProjection(), target.size);

    queue.Clear();
    queue.eye = eye.Position();
    queue.right = eye.Right();
    queue.up = eye.Up();
    queue.forward = eye.Forward();
    return queue;
}

void GlDevice::EndCamera() {
    queue.Sort();
    // Vertices are copied in sorted order so that those of neighbouring items lie side by side.
    // Three items of 6, 6 and 12 vertices with the same material and texture then become one draw
    // of 24.
    sortedVertices.clear();
    for (const Item& item : queue.Items()) {
        const auto first = queue.Vertices().begin() + item.first;
        sortedVertices.insert(sortedVertices.end(), first, first + item.count);
    }
    StreamVertices(sortedVertices);

    glEnable(GL_DEPTH_TEST);
    int firstVertex = 0;
    for (auto run = queue.Items().begin(); run != queue.Items().end();) {
        const auto end = std::find_if(run, queue.Items().end(), [&](const Item& item) {
            return item.material != run->material || item.mesh != run->mesh || item.texture != run->texture;
        });
        int count = 0;
        for (auto item = run; item != end; ++item) count += item->count;
        // An empty run is dropped before any shader is bound for it.
        if ((run->mesh || count > 0) &&
            Apply(run->material ? *run->material : sprite, TextureId(run->texture))) {
            if (run->mesh) {
                DrawMeshes({run, end});
            } else {
                DrawTriangles(firstVertex, count);
            }
        }
        // Advances even when the run was not drawn, or later runs would start at the wrong vertex.
        firstVertex += count;
        run = end;
    }
    glDisable(GL_DEPTH_TEST);
}

void GlDevice::EndFrame(const PostEffects& effects, const DrawList& overlay, IVec2 windowSize) {
    // A slight blur fades in over the sharp scene, which the coarse copy could not match.
    constexpr float kFadeInRate = 1.0f / (0.5f / kBlurredHeight);
    // The rate comes to 360: a blur of 0.001 gives a share of 0.36, and from about 0.0028 on the
    // blurred copy hides the sharp scene altogether.
    const float blurShare = Clamp01(effects.blur * kFadeInRate);
    // If no camera drew into the scene, it still holds the last frame.
    if (!sceneCleared) ClearScene();
    // Has to come before the picture is bound, as its passes bind targets of their own.
    const GLuint blurredScene = blurShare > 0 ? BlurScene(effects.blur) : 0;

    picture.Bind(false);
    post.SetColor("_Vignette", effects.vignette);
    post.SetFloat("_Aberration", effects.aberration);
    const bool plain = effects.vignette.a <= 0 && effects.aberration <= 0 && effects.antiAliasing;
    // The smoothing reads the pixels about each one, so it only suits a source of the picture's size; the
    // blurred copy has no edges to smooth anyway.
    const auto finish = [&](GLuint source, float opacity, bool smoothed) {
        post.SetFloat("_Opacity", opacity);
        post.SetFloat("_Smoothing", smoothed ? 1.0f : 0.0f);
        post.blend = opacity < 1 ? Blend::Alpha : Blend::Opaque;
        FillTarget(post, source, picture.size, plain && smoothed ? kPlainPost : std::string_view{});
    };
    // At a share of 0.36 the sharp scene is laid down in full and the blurred one goes over it at
    // that opacity; at 1 the sharp pass is saved.
    if (blurShare < 1) finish(scene.texture, 1, effects.antiAliasing);
    if (blurShare > 0) finish(blurredScene, blurShare, false);
    DrawFlat(overlay, picture.size);

    // Only the draw side moves to the window: the blit takes its source from the read side, which
    // has to be the picture still.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, windowSize.x, windowSize.y,
                      GL_COLOR_BUFFER_BIT, picture.size == windowSize ? GL_NEAREST : GL_LINEAR);
    if (++framesDrawn == kFramesBeforeEffectsArePrepared) PrepareEffects();
}

// Draws one pixel out of sight with the full variant of the post shader. The values do not matter,
// since EndFrame sets them again before its own passes.
void GlDevice::PrepareEffects() {
    warmUp.Resize({1, 1});
    warmUp.Bind(false);
    post.SetColor("_Vignette", kBlack.WithAlpha(0));
    post.SetFloat("_Aberration", 0);
    post.SetFloat("_Opacity", 1);
    post.blend = Blend::Opaque;
    const int shown = drawCalls;  // The frame's count is of what it shows.
    FillTarget(post, scene.texture, warmUp.size);
    drawCalls = shown;
}

// Waits for the graphics card to finish, so it is too slow for every frame. Rows come bottom
// first, as in the other two readers.
Bitmap GlDevice::ReadTexture(const Texture& texture) {
    GlTarget& target = resources.Get(texture);
    target.Bind(false);
    Bitmap bitmap{target.size, std::vector<Rgba>(static_cast<std::size_t>(target.size.x * target.size.y))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// The picture at its own size, before it is scaled to the window. Whatever alpha the passes left
// is replaced, so the bitmap is opaque.
Bitmap GlDevice::ReadPicture() {
    Bitmap bitmap{picture.size, std::vector<Rgba>(static_cast<std::size_t>(picture.size.x * picture.size.y))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

// Call it after EndFrame and before the buffers are swapped, since a swap leaves the back buffer's
// contents undefined.
Bitmap GlDevice::ReadWindow(IVec2 size) {
    Bitmap bitmap{size, std::vector<Rgba>(static_cast<std::size_t>(size.x * size.y))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

// Uploads the whole block, so changes to light, fog or eye made since the last call go along with
// the matrix.
void GlDevice::SetView(const Mat4& viewProjection, IVec2 size) {
    view.viewProjection = viewProjection;
    view.screenAndTime = {Vec2(size), static_cast<float>(Time().Now()), static_cast<float>(Time().RealNow())};
    Stream<View>(GL_UNIFORM_BUFFER, viewBuffer, {&view, 1});
}

// Returns 0 for no texture, which tells Apply to use the material's own.
GLuint GlDevice::TextureId(const Texture* texture) {
    return texture ? resources.Get(*texture).texture : 0;
}

// Keeps the drawn sky in a texture while size, program and values stay the same. On false nothing
// was drawn, and BeginCamera clears and fills the target itself. There is one such texture, so two
// cameras with different skies or sizes make it anew in turn.
bool GlDevice::DrawSky(const Material& sky, const GlTarget& target) {
    if (!sky.shader) return false;
    const GlProgram& program = resources.Get(*sky.shader);
    if (!program.id || !program.still) return false;
    skyValues.clear();
    for (const GlProgram::Uniform& uniform : program.uniforms)
        skyValues.push_back(UniformValue(sky, uniform));
    if (skyCache.size != target.size || skyProgram != program.id || skyValues != keptSkyValues) {
        skyCache.Resize(target.size);
        skyCache.Bind(false);
        FillTarget(sky, 0, skyCache.size);
        skyProgram = program.id;
        keptSkyValues = skyValues;
    }
    // Drawn in rather than blitted: a blit would wait for the frame before, which still reads the target.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Binding a framebuffer does not change the viewport, which may still be that of the cache.
    glViewport(0, 0, target.size.x, target.size.y);
    // The copy is opaque, so it also turns the depth mask back on for the depth clear in
    // BeginCamera, even after a blended sky.
    FillTarget(copy, skyCache.texture, target.size);
    return true;
}

// A property that the material does not set falls back to the shader's own value.
Vec4 GlDevice::UniformValue(const Material& material, const GlProgram::Uniform& uniform) {
    const auto* property = material.Find(uniform.name);
    return !property ? uniform.fallback : uniform.isTiling ? property->tilingAndOffset : property->value;
}

// On false no usable program is bound and the caller must not draw. A mainTexture other than 0
// takes the place of the material's "_MainTex".
bool GlDevice::Apply(const Material& material, GLuint mainTexture, std::string_view defines) {
    if (!material.shader) return false;
    const GlProgram& program = resources.Get(*material.shader, defines);
    if (!program.id) return false;
    glUseProgram(program.id);
    SetBlend(material.blend);

    GLint unit = 0;
    for (const GlProgram::Uniform& uniform : program.uniforms) {
        const auto* property = material.Find(uniform.name);
        const Vec4 value = UniformValue(material, uniform);
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1f(uniform.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(uniform.location, 1, &value.x);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.location, 1, &value.x);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, &value.x);
                break;
            case GL_SAMPLER_2D: {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                const Texture* own = property && property->texture ? property->texture.Get() : &white;
                glBindTexture(GL_TEXTURE_2D,
                              mainTexture && uniform.name == "_MainTex" ? mainTexture : TextureId(own));
                // Samplers take texture units in the order of the program's uniforms, from 0 up.
                glUniform1i(uniform.location, unit++);
                break;
            }
            default:
                // Whole numbers are stored as floats, so 0.9999 has to count as 1.
                glUniform1i(uniform.location, RoundToInt(value.x));
        }
    }
    return true;
}

void GlDevice::StreamVertices(std::span<const Vertex> vertices) {
    Stream(GL_ARRAY_BUFFER, vertexBuffer, vertices);
}

// Takes vertices already in world or pixel space. With its arrays disabled, the matrix attribute
// reads one constant, here the identity, so the same shaders serve meshes and loose triangles.
void GlDevice::DrawTriangles(int first, int count) {
    PointAtVertices(vertexBuffer);
    const Mat4 identity{1};
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(kModelAttribute + column);
        glVertexAttrib4fv(kModelAttribute + column, &identity[static_cast<int>(column)].x);
    }
    glDrawArrays(GL_TRIANGLES, first, count);
    ++drawCalls;
}

// Draws a run of items that share one mesh in a single call: 50 items stream 50 matrices and count
// as one draw.
void GlDevice::DrawMeshes(std::span<const Item> items) {
    const Mesh& mesh = *items.front().mesh;
    PointAtVertices(resources.Get(mesh));
    matrices.clear();
    for (const Item& item : items) matrices.push_back(item.matrix);
    Stream<Mat4>(GL_ARRAY_BUFFER, instanceBuffer, matrices);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix fills four attributes, one for each column, 16 bytes apart. They read from the
        // instance buffer, which Stream has just left bound.
        PointAttribute(kModelAttribute + column, 4, sizeof(Mat4), column * sizeof(Vec4));
    }
    // Culling is on for meshes alone. FillTarget's triangle runs counter-clockwise, which counts
    // as a back face here, and would vanish.
    glEnable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.Vertices().size()),
                          static_cast<GLsizei>(items.size()));
    glDisable(GL_CULL_FACE);
    ++drawCalls;
}

void GlDevice::DrawFlat(const DrawList& list, IVec2 size) {
    if (list.Batches().empty()) return;
    SetView(glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)), size);
    StreamVertices(list.Vertices());
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.Batches()) {
        // Clamping turns the list's huge default clip into the target's size, such as 0, 0, 1280,
        // 720. A clip turned inside out gets a size of 0 below, since GL rejects a negative one.
        const glm::ivec4 clip = glm::round(glm::clamp(batch.clip, Vec4{0}, Vec4{size, size}));
        glScissor(clip.x, clip.y, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
        if (Apply(batch.material ? *batch.material : ui, TextureId(batch.texture)))
            DrawTriangles(batch.first, batch.count);
    }
    // Left on, it would also cut later clears and the blit to the window.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::FillTarget(const Material& material, GLuint mainTexture, IVec2 size,
                          std::string_view defines) {
    // Reaches from -1 to 3, so the visible square from -1 to 1 lies wholly inside it, with texture
    // coordinates from 0 to 1 across that square.
    static const std::array<Vertex, 3> kCoveringTriangle{
        {{{-1, -1, 0}, {0, 0}}, {{3, -1, 0}, {2, 0}}, {{-1, 3, 0}, {0, 2}}}};
    // Replaces the current view, so a camera's matrix must be set again afterwards. The caller
    // binds the target beforehand.
    SetView(Mat4{1}, size);
    StreamVertices(kCoveringTriangle);
    if (Apply(material, mainTexture, defines)) DrawTriangles(0, 3);
}

GLuint GlDevice::BlurScene(float spread) {
    // One pass spreads a point by about 1.64 of its steps; steps further apart than 1.6 texels leave gaps.
    constexpr float kSpreadPerStep = 1.64f, kWidestStep = 1.6f;
    constexpr int kMostRounds = 3;
    // A scene of 1920 by 1080 becomes 320 by 180; a very narrow one keeps at least one column.
    const IVec2 size{std::max(scene.size.x * kBlurredHeight / scene.size.y, 1), kBlurredHeight};
    blurred.Resize(size);
    halfBlurred.Resize(size);
    const auto pass = [&](const GlTarget& from, GlTarget& to, Vec2 texels) {
        to.Bind(false);
        // The step is given in texels and turned into texture coordinates.
        blur.SetVector("_Step", {texels / Vec2(size), 0, 0});
        FillTarget(blur, from.texture, size);
    };
    // The first two passes smooth away the shimmer of shrinking; the rounds after them add up to the spread.
    pass(scene, halfBlurred, {0.3f, 0});
    pass(halfBlurred, blurred, {0, 0.4f});
    const float texels = spread * kBlurredHeight / kSpreadPerStep;
    // Repeated blurs add up by their squares. A spread of 0.02 needs 0.02 * 180 / 1.64, about 2.2
    // texels; (2.2 / 1.6)² is about 1.9, so two rounds run with steps of about 1.55. The limit on
    // rounds bounds the cost, and wider spreads take longer steps instead.
    const int rounds =
        std::clamp(static_cast<int>(std::ceil(std::pow(texels / kWidestStep, 2.0f))), 1, kMostRounds);
    const float step = texels / std::sqrt(static_cast<float>(rounds));
    for (int round = 0; round < rounds; ++round) {
        // Each round goes across and then up, and ends in the target that it began from, so the
        // result is in the same texture after any number of rounds.
        pass(blurred, halfBlurred, {step, 0});
        pass(halfBlurred, blurred, {0, step});
    }
    return blurred.texture;
}

}  // namespace Tarnwick
