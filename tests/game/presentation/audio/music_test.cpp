/*
 * Drives the music manager and its track list directly, and checks which tracks play, in what
 * order, and what a scene start does to the settings and the mix. Most checks read the state of
 * the tracks or count lines in the world's log; the scene start is also measured by ear through a
 * recorder. The last test leaves the manager aside and follows single audio objects through replay
 * and destruction.
 */
#include <algorithm>
#include <set>

#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_system.h"
#include "game/framework/save/player_preferences.h"
#include "game/presentation/audio/music_manager.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

// The scene holds just the manager's template. The list is reached through the manager, so the
// three members must stay in this order.
class MusicTest : public testing::Test {
protected:
    // Returns indices rather than a count, so that one comparison shows both which track plays and
    // that no other does.
    std::vector<int> Playing() const {
        std::vector<int> playing;
        for (int index = 0; index < std::ssize(list.tracks); ++index) {
            if (list.tracks[index]->IsPlaying()) playing.push_back(index);
        }
        return playing;
    }

    TestWorld world{ShippedContent({{"scenes/test.yaml", "- template: audio/music_manager"}})};
    MusicManager& manager = world.Get<MusicManager>("MusicManager");
    MusicList& list = *manager.globalMusicManager->musicList;
};

TEST_F(MusicTest, ThePlaylistDealsEveryPlayTrackOnceBeforeAnyAgain) {
    for (int round = 1; round <= 3; ++round) {
        std::set<int> dealt;
        for (int i = 0; i < 4; ++i) dealt.insert(list.GetNextTrack());
        // Four draws that fill a set of four cannot contain a repeat. The log line comes once a
        // round, so after eight draws it has been counted twice.
        EXPECT_EQ(dealt, (std::set{1, 2, 3, 4}));
        EXPECT_EQ(world.log.Count("Roscoe's Dope Playlist:"), round);
    }
    for (MusicObject* track : list.tracks) track->includeInPlaylist = false;
    // With no track left to deal, the list falls back to track 0.
    EXPECT_EQ(list.GetNextTrack(), 0);
}

TEST_F(MusicTest, SteppingPassesOverTheLastTrack) {
    // From track 0 the steps go 1, 2, 3 and back to 0; track 4 is left out, although the playlist
    // deals it.
    for (const int expected : {1, 2, 3, 0}) {
        manager.ChangeTrackToNext();
        EXPECT_EQ(Playing(), std::vector{expected});
    }
    std::set<int> drawn;
    // If the four tracks are equally likely, the chance that 100 draws miss one is about one in a
    // trillion.
    for (int i = 0; i < 100; ++i) {
        manager.SetTrackNumToRandom();
        drawn.insert(manager.globalMusicManager->currentTrack);
    }
    EXPECT_EQ(drawn, (std::set{0, 1, 2, 3}));
}

TEST_F(MusicTest, OnlyOneTrackPlaysAndAPausedOneIsNotRestarted) {
    manager.ChangeTrack(4);
    manager.PauseMusic();
    manager.PlayMusic();
    // A second line would mean that the paused track had been started afresh.
    EXPECT_EQ(world.log.Count("Now Playing Seven Moons"), 1);

    manager.SetTrackNum(0);
    manager.PlayMusic();
    EXPECT_EQ(Playing(), std::vector{0});

    // An index beyond the list stops the current track and starts none.
    manager.ChangeTrack(99);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MusicTest, ASceneStartAppliesTheSettingsAndUndoesLeftovers) {
    MixRecorder mix(world);
    AudioSystem& audio = Use<AudioSystem>();
    PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
    // Set before the first frame runs, so that the scene start within the recording below finds
    // them.
    settings.musicOn = false;
    settings.musicBusVolume = 0;
    audio.SetParameter("energylow", 1);
    audio.SetParameter("slowmo", 1);

    EXPECT_LT(mix.Record(1).level, -120);
    EXPECT_EQ(Playing(), std::vector{0});
    EXPECT_EQ(audio.Parameter("energylow") + audio.Parameter("slowmo"), 0);
    EXPECT_NEAR(audio.FindBus("bus:/SFX")->Volume(), 3.16, 0.01);

    manager.MusicVolumeOn();
    EXPECT_TRUE(settings.musicOn);
    EXPECT_EQ(manager.musicVolume, 1);
    EXPECT_GT(mix.Record(1).level, -50);
}

TEST_F(MusicTest, CopiesOfALoopAreIndependentAndEndWithTheirOwner) {
    AudioObject kept;
    auto dropped = std::make_unique<AudioObject>();
    kept.sound = dropped->sound = world.GetAsset<AudioObject>("MineBeepSound").sound;
    EXPECT_FALSE(kept.IsPlaying());

    kept.Play();
    // Keeps a handle on the first instance, since the next Play puts another in its place.
    const AudioInstance replaced = kept.instance;
    kept.Play();
    dropped->Play();
    // Copied out before the owner is destroyed, so that the instance can still be asked
    // afterwards.
    const AudioInstance orphan = dropped->instance;
    dropped.reset();
    EXPECT_FALSE(replaced.IsPlaying() || orphan.IsPlaying());

    world.RunSeconds(2);
    EXPECT_TRUE(kept.IsPlaying());
    kept.Stop();
    EXPECT_FALSE(kept.IsPlaying());
}

}  // namespace
}  // namespace Tarnwick
