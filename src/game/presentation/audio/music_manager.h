#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"
#include "game/presentation/audio/global_music_manager.h"

namespace Tarnwick {

class AudioBus;
class FloatVariable;

/// A scene's hold on the mix. It applies the sound settings to the buses, undoes a muffle or slow motion
/// left over from the scene before, and offers the music's controls for wiring.
class MusicManager : public Component, public ISaveSystem {
public:
    static void Describe(Type<MusicManager>& type);

    void OnStart() override;

    void MusicVolumeOn();
    void MusicVolumeOff();
    void SFXVolumeOn();
    void SFXVolumeOff();

    void MuffleMusic();
    void UnmuffleMusic();
    void SetTitleMusicSpeed(float speed);

    void PlayMusic() { globalMusicManager->PlayMusic(); }
    void PauseMusic() { globalMusicManager->PauseMusic(); }
    void ResumeMusic() { globalMusicManager->ResumeMusic(); }
    void StopMusic() { globalMusicManager->StopMusic(); }

    // "Next" and "random" never choose the last track of the list.
    void ChangeTrack(int num) { globalMusicManager->ChangeTrack(num); }
    void ChangeTrackToNext() { ChangeTrack(NextTrack()); }
    void ChangeTrackToRandom() { ChangeTrack(RandomTrack()); }
    void SetTrackNum(int num) { globalMusicManager->SetCurrentTrack(num); }
    void SetTrackNumToNext() { SetTrackNum(NextTrack()); }
    void SetTrackNumToRandom() { SetTrackNum(RandomTrack()); }

    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    Ref<GlobalMusicManager> globalMusicManager;
    Ref<FloatVariable> sfxBusVol;  ///< Decibels.
    bool slowMusicOnStart = false;
    bool playMusicOnStart = true;

    Ref<AudioBus> musicBus;
    std::vector<Ref<AudioBus>> sfxBuses;

    // The linear gains last switched on.
    float musicVolume = 0;
    float sfxVolume = 0;

private:
    void SetSFXBuses(float gain);
    int LastTrack() const;
    int NextTrack() const;
    int RandomTrack() const;
};

}  // namespace Tarnwick
