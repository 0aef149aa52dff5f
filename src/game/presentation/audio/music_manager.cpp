/*
 * Connects a scene to the shared music and to the music and effects buses. At the start it finds
 * the buses, may start the music, and then applies the stored switches, the muffle and the title
 * speed. The volume switches both set a bus and record the choice in the player preferences, so a
 * later scene starts with the same choice. Track control is passed on to the global music manager,
 * with the next or random index worked out here.
 */
#include "game/presentation/audio/music_manager.h"

#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_system.h"
#include "engine/content/type.h"
#include "game/framework/save/player_preferences.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// Passed to the title track as "menuspeed" when slowMusicOnStart is set; otherwise the speed is 1.
constexpr float kSlowTitleSpeed = 0.5f;

// Returns a reference, so the switches below write to the shared preferences and not to a copy.
PlayerPreferences& Settings() {
    return PlayerPrefsHandler::Instance().playerPrefs;
}

}  // namespace

void MusicManager::Describe(Type<MusicManager>& type) {
    type.Field("globalMusicManager", &MusicManager::globalMusicManager, Required)
        .Field("sfxBusVol", &MusicManager::sfxBusVol, Required)
        .Field("slowMusicOnStart", &MusicManager::slowMusicOnStart)
        .Field("playMusicOnStart", &MusicManager::playMusicOnStart)
        .Operation("MusicVolumeOn", &MusicManager::MusicVolumeOn,
                   Wired("the answer to the audio page's music-on event"))
        .Operation("MusicVolumeOff", &MusicManager::MusicVolumeOff,
                   Wired("the answer to the audio page's music-off event"))
        .Operation("SFXVolumeOn", &MusicManager::SFXVolumeOn,
                   Wired("the answer to the audio page's sound-on event"))
        .Operation("SFXVolumeOff", &MusicManager::SFXVolumeOff,
                   Wired("the answer to the audio page's sound-off event"))
        .Operation("MuffleMusic", &MusicManager::MuffleMusic, MayBeWired("a response that muffles the music"))
        .Operation("UnmuffleMusic", &MusicManager::UnmuffleMusic,
                   MayBeWired("a response that lifts the muffle"))
        .Operation("SetTitleMusicSpeed", &MusicManager::SetTitleMusicSpeed,
                   MayBeWired("a response that slows the title music"))
        .Operation("PlayMusic", &MusicManager::PlayMusic, Wired("the answer to the intro's play-music event"))
        .Operation("PauseMusic", &MusicManager::PauseMusic, MayBeWired("a response that pauses the music"))
        .Operation("ResumeMusic", &MusicManager::ResumeMusic, MayBeWired("a response that resumes the music"))
        .Operation("StopMusic", &MusicManager::StopMusic, MayBeWired("a response that stops the music"))
        .Operation("ChangeTrack", &MusicManager::ChangeTrack,
                   MayBeWired("a menu or debug button that picks a track"))
        .Operation("ChangeTrackToNext", &MusicManager::ChangeTrackToNext,
                   MayBeWired("a menu or debug button that picks a track"))
        .Operation("ChangeTrackToRandom", &MusicManager::ChangeTrackToRandom,
                   MayBeWired("a menu or debug button that picks a track"))
        .Operation("SetTrackNum", &MusicManager::SetTrackNum,
                   MayBeWired("a menu or debug button that picks a track"))
        .Operation("SetTrackNumToNext", &MusicManager::SetTrackNumToNext,
                   MayBeWired("a menu or debug button that picks a track"))
        .Operation("SetTrackNumToRandom", &MusicManager::SetTrackNumToRandom,
                   MayBeWired("a menu or debug button that picks a track"))
        .CarriedBy("intro", "which plays the intro's music")
        .CarriedBy("title", "which applies the music and sound switches as the title starts")
        .CarriedBy("game", "which applies the music and sound switches as the round starts");
}

void MusicManager::OnStart() {
    AudioSystem& audio = Use<AudioSystem>();
    musicBus = audio.FindBus("bus:/Music");
    // Only a bus that was found is added, which lets SetSFXBuses use each entry without a null
    // test.
    if (AudioBus* bus = audio.FindBus("bus:/SFX")) sfxBuses.emplace_back(bus);

    // Music starts before the speed is set at the end of this method, because Play creates a new
    // instance and a speed set earlier would not reach it.
    if (playMusicOnStart) PlayMusic();
    // The buses must have been looked up by now, or the switches would have nothing to act on.
    // Each switch writes back the same value that chose it, so the preferences stay as they were.
    Settings().musicOn ? MusicVolumeOn() : MusicVolumeOff();
    Settings().sfxOn ? SFXVolumeOn() : SFXVolumeOff();
    if (audio.Parameter("energylow") > 0) UnmuffleMusic();
    if (audio.Parameter("slowmo") > 0) audio.SetParameter("slowmo", 0);
    // The speed is set in both cases, so a title track that is still playing slowly from an
    // earlier scene returns to 1.
    SetTitleMusicSpeed(slowMusicOnStart ? kSlowTitleSpeed : 1);
}

void MusicManager::MusicVolumeOn() {
    // The music level is in decibels and comes from the preferences, unlike the effects level,
    // which comes from sfxBusVol. A level of 0 dB gives a gain of 1.
    musicVolume = DecibelsToGain(Settings().musicBusVolume);
    if (musicBus) musicBus->SetVolume(musicVolume);
    Settings().musicOn = true;
}

void MusicManager::MusicVolumeOff() {
    // Only the bus is silenced: the track runs on, and musicVolume keeps the gain last switched
    // on.
    if (musicBus) musicBus->SetVolume(0);
    Settings().musicOn = false;
}

void MusicManager::SFXVolumeOn() {
    // The variable is read at each switch-on, so a level changed while the effects are on is not
    // heard until this runs again.
    sfxVolume = DecibelsToGain(sfxBusVol->Value);
    SetSFXBuses(sfxVolume);
    Settings().sfxOn = true;
    Log::Info("Turned SFX On");
}

void MusicManager::SFXVolumeOff() {
    Settings().sfxOn = false;
    SetSFXBuses(0);
    Log::Info("Turned SFX Off");
}

void MusicManager::MuffleMusic() {
    Use<AudioSystem>().SetParameter("energylow", 1);
}

void MusicManager::UnmuffleMusic() {
    Use<AudioSystem>().SetParameter("energylow", 0);
}

void MusicManager::SetTitleMusicSpeed(float speed) {
    // Acts on the first track, which is the title track, whatever currentTrack says. An empty list
    // has no front, so the list must hold at least one track.
    globalMusicManager->musicList->tracks.front()->ChangeMusicSpeed(speed);
}

void MusicManager::SetSFXBuses(float gain) {
    for (AudioBus* bus : sfxBuses) bus->SetVolume(gain);
}

int MusicManager::LastTrack() const {
    // The cast comes before the subtraction, so an empty list gives -1 and not a wrapped unsigned
    // number.
    return static_cast<int>(globalMusicManager->musicList->tracks.size()) - 1;
}

int MusicManager::NextTrack() const {
    const int current = globalMusicManager->currentTrack;
    // With five tracks LastTrack is 4, so 2 leads to 3, while 3 and 4 both lead to 0. A list of
    // one track stays at 0.
    return current < LastTrack() - 1 ? current + 1 : 0;
}

int MusicManager::RandomTrack() const {
    // The upper bound is exclusive: five tracks give 0 to 3. The draw ignores includeInPlaylist
    // and may return the current track, which ChangeTrack then starts again.
    return Rng().Int(0, LastTrack());
}

}  // namespace Tarnwick
