#include "game/presentation/presentation_types.h"

#include "engine/content/type.h"
#include "game/presentation/audio/sound_types.h"

namespace Tarnwick {

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterSoundTypes(types);
}

}  // namespace Tarnwick
