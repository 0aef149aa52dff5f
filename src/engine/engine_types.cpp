/*
 * Passes one registry through ten registration functions in turn, from physics to the user
 * interface, so that a single call covers them all. A further engine module with types of its own
 * needs its header and its call added here.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/content/type.h"
#include "engine/input/input_types.h"
#include "engine/localisation/localisation_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"

namespace Tarnwick {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterParticleTypes(types);
    RegisterCameraTypes(types);
    RegisterAudioTypes(types);
    RegisterTextTypes(types);
    RegisterLocalisationTypes(types);
    RegisterInputTypes(types);
    RegisterAnimationTypes(types);
    RegisterUiTypes(types);
}

}  // namespace Tarnwick
