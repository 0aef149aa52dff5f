/*
 * Adds the sound types to the registry in one call, with AudioObject registered before MusicObject
 * names it as its base.
 */
#include "game/presentation/audio/sound_types.h"

#include "engine/content/type.h"
#include "game/presentation/audio/audio_handler.h"
#include "game/presentation/audio/audio_list.h"
#include "game/presentation/audio/music_manager.h"

namespace Tarnwick {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<AudioObject>().Add<AudioList>().Add<AudioHandler>();
    types.Add<MusicTag, ObjectTag>().Add<MusicObject, AudioObject>().Add<MusicList>();
    types.Add<GlobalMusicManager>().Add<MusicManager>();
}

}  // namespace Tarnwick
