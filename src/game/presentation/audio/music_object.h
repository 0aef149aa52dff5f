#pragma once

#include "game/framework/object_details.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

/// The name under which a track is shown.
class MusicTag : public ObjectTag {
public:
    static void Describe(Type<MusicTag>& type);

    std::string musicName;
};

/// A track of music.
class MusicObject : public AudioObject {
public:
    static void Describe(Type<MusicObject>& type);

    /// Acts on the instance that is playing, and only if its event follows "menuspeed".
    void ChangeMusicSpeed(float speed);

    Ref<MusicTag> musicTag;
    bool includeInPlaylist = true;
};

}  // namespace Tarnwick
