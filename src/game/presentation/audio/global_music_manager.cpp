/*
 * Controls music through an index into the track list, with the playing state held by the tracks
 * themselves. Each call looks the index up afresh through Current, so stopping, pausing and
 * resuming act on the track selected at that moment. Selecting a track alone neither starts nor
 * stops a sound.
 */
#include "game/presentation/audio/global_music_manager.h"

#include "engine/content/type.h"
#include "engine/core/log.h"

namespace Tarnwick {

void GlobalMusicManager::Describe(Type<GlobalMusicManager>& type) {
    type.Field("musicList", &GlobalMusicManager::musicList, Required)
        .Field("currentTrack", &GlobalMusicManager::currentTrack)
        .Operation("PlayMusic", &GlobalMusicManager::PlayMusic)
        .Operation("StopMusic", &GlobalMusicManager::StopMusic)
        .Operation("PauseMusic", &GlobalMusicManager::PauseMusic)
        .Operation("ResumeMusic", &GlobalMusicManager::ResumeMusic)
        .Operation("SetCurrentTrack", &GlobalMusicManager::SetCurrentTrack)
        .Operation("ChangeTrack", &GlobalMusicManager::ChangeTrack);
}

void GlobalMusicManager::PlayMusic() {
    MusicObject* track = Current();
    // These tests come before the loop below, so a missing or silent track leaves the music that
    // is playing alone. A paused track also returns here and stays paused; ResumeMusic is the way
    // to continue it.
    if (!track || track->IsPlaying() || track->sound.empty()) return;

    // Scenes set `currentTrack` without stopping the track before, which would otherwise play on underneath.
    for (MusicObject* other : musicList->tracks) other->Stop();
    Log::Info("Now Playing {}", track->musicTag->musicName);
    track->Play();
}

void GlobalMusicManager::StopMusic() {
    if (!IsPlaying()) return;
    Log::Info("Stop the music");
    Current()->Stop();
}

void GlobalMusicManager::PauseMusic() {
    if (!IsPlaying()) return;
    Log::Info("Pause the music");
    Current()->Pause();
}

void GlobalMusicManager::ResumeMusic() {
    // This lets a paused track through, because paused counts as playing; a stopped one needs
    // PlayMusic.
    if (!IsPlaying()) return;
    Log::Info("Resume the music");
    Current()->Resume();
}

bool GlobalMusicManager::IsPlaying() const {
    const MusicObject* track = Current();
    return track && track->IsPlaying();
}

void GlobalMusicManager::ChangeTrack(int trackNum) {
    // Stop before the index changes, since StopMusic finds its track through currentTrack. If
    // trackNum is out of range, the old track still stops and nothing follows it.
    StopMusic();
    currentTrack = trackNum;
    PlayMusic();
}

MusicObject* GlobalMusicManager::Current() const {
    const auto& tracks = musicList->tracks;
    // With three tracks, 0 to 2 are valid, while -1 and 3 give null.
    return currentTrack >= 0 && currentTrack < std::ssize(tracks) ? tracks[currentTrack].Get() : nullptr;
}

}  // namespace Tarnwick
