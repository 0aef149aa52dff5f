/*
 * Describes a track and its shown name to content, and passes a speed on to the track's audio
 * event.
 */
#include "game/presentation/audio/music_object.h"

#include "engine/content/type.h"

namespace Tarnwick {

void MusicTag::Describe(Type<MusicTag>& type) {
    type.Field("musicName", &MusicTag::musicName);
}

void MusicObject::Describe(Type<MusicObject>& type) {
    type.Field("musicTag", &MusicObject::musicTag, Required)
        .Field("includeInPlaylist", &MusicObject::includeInPlaylist)
        .Operation("ChangeMusicSpeed", &MusicObject::ChangeMusicSpeed);
}

void MusicObject::ChangeMusicSpeed(float speed) {
    // The value goes to the present instance alone, so it has to be set again after each Play.
    instance.SetParameter("menuspeed", speed);
}

}  // namespace Tarnwick
