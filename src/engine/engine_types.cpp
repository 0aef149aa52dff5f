#include "engine/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/content/type.h"

namespace Tarnwick {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
}

}  // namespace Tarnwick
