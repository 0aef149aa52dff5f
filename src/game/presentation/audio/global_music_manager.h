#pragma once

#include "game/presentation/audio/music_list.h"

namespace Tarnwick {

/// Plays one track at a time. It is an asset, so the music goes on from scene to scene.
class GlobalMusicManager : public Asset {
public:
    static void Describe(Type<GlobalMusicManager>& type);

    /// Starts the current track unless it is playing already.
    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    /// A paused track counts as playing.
    bool IsPlaying() const;

    void SetCurrentTrack(int trackNum) { currentTrack = trackNum; }
    void ChangeTrack(int trackNum);

    Ref<MusicList> musicList;
    int currentTrack = 0;

private:
    /// Null if the list has no such track.
    MusicObject* Current() const;
};

}  // namespace Tarnwick
