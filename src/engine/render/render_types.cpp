/*
 * Enters the rendering assets and then the component types into the registry it is given. Renderer
 * goes in ahead of the types that name it as their second argument, and RibbonRenderer ahead of
 * the line and trail renderers.
 */
#include "engine/render/render_types.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace Tarnwick {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Texture>().Add<Mesh>().Add<Shader>().Add<Material>().Add<PostProfile>();
    types.Add<Camera>().Add<CameraSettings>().Add<Light>().Add<PostVolume>();
    types.Add<Renderer>().Add<MeshRenderer, Renderer>().Add<SpriteRenderer, Renderer>();
    types.Add<RibbonRenderer, Renderer>()
        .Add<LineRenderer, RibbonRenderer>()
        .Add<TrailRenderer, RibbonRenderer>();
}

}  // namespace Tarnwick
