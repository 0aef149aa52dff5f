#include "game/presentation/audio/sound_types.h"

#include "engine/content/type.h"
#include "game/presentation/audio/audio_handler.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<AudioObject>().Add<AudioHandler>();
}

}  // namespace Tarnwick
