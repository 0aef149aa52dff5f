/*
 * Plays the shipped events in a test world and judges the mix by its measured levels in decibels.
 * The tests of low energy and damage record the same opening stretch of music before and after a
 * change, so their main limits are differences between two takes. The others hold one recording
 * against a fixed limit or against an earlier stretch of the same sound. Time passes for the
 * sounds through the recorder, so even a plain wait is a recording whose result is dropped.
 */
#include "engine/audio/audio_event.h"
#include "engine/audio/audio_system.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

/// The game's own events, at the default volume.
class MixTest : public testing::Test {
protected:
    MixTest() {
        // 10 dB is a gain of 10^(10/20), about 3.16.
        for (const char* bus : {"bus:/Music", "bus:/SFX"}) audio.FindBus(bus)->SetVolume(DecibelsToGain(10));
    }

    AudioInstance Play(std::string_view event) {
        AudioInstance instance = audio.CreateInstance(event);
        instance.Start();
        return instance;
    }

    /// The same few bars each time.
    MixLevels RecordMusic(float seconds, const std::function<void()>& eachFrame = {}) {
        AudioInstance music = Play("event:/Music/Slingshot");
        const MixLevels levels = mix.Record(seconds, eachFrame);
        music.Stop();
        // Lets the stopped music die away, so that its end does not run into the next take.
        mix.Record(0.2f);
        return levels;
    }

    // The order matters: members are initialised from top to bottom, and the recorder takes the
    // world by reference.
    TestWorld world{ShippedContent()};
    MixRecorder mix{world};
    AudioSystem& audio = Use<AudioSystem>();
};

TEST_F(MixTest, LowEnergyTakesTheTrebleOutOfTheMusic) {
    const MixLevels open = RecordMusic(4);
    EXPECT_GT(open.level, -30);

    audio.SetParameter("energylow", 1);
    // Gives the mix a second to follow the parameter before the second take starts.
    mix.Record(1);
    const MixLevels muffled = RecordMusic(4);
    EXPECT_LT(muffled.treble, open.treble - 20);
    EXPECT_GT(muffled.level, open.level - 4);
}

TEST_F(MixTest, DamageDipsTheMusicAndFallsBack) {
    const float undisturbed = RecordMusic(0.25f).level;
    for (const char* damage : {"damage_small", "damage_large"}) {
        // The parameter is not set back to 0 here, so the recovery a second later has to come from
        // the mix itself.
        audio.SetParameter(damage, 1);
        EXPECT_LT(RecordMusic(0.25f).level, undisturbed - 3) << damage;
        mix.Record(1);
        EXPECT_NEAR(RecordMusic(0.25f).level, undisturbed, 0.1) << damage;
    }
}

TEST_F(MixTest, SlowMotionDrawsOutWhatHappensInSpace) {
    const float length = world.GetAsset<AudioEvent>("event:/Impacts/ExplosionPlayer").clip->Seconds();
    audio.SetParameter("slowmo", 1);
    const AudioInstance explosion = Play("event:/Impacts/ExplosionPlayer");
    // At normal speed the explosion would be over after 1.0 of its length. Slowed to a factor of
    // 0.65 it lasts 1 / 0.65, about 1.54 lengths, so at 1.3 it must still be playing.
    EXPECT_GT(mix.Record(length * 1.3f).level, -50);
    EXPECT_TRUE(explosion.IsPlaying());
}

TEST_F(MixTest, MusicGoesOnAfterAPauseAndAfterAStall) {
    AudioInstance music = Play("event:/Music/Slingshot");
    const float level = mix.Record(4).level;

    music.SetPaused(true);
    mix.Record(0.1f);
    EXPECT_LT(mix.Record(3).level, -120);
    music.SetPaused(false);
    EXPECT_NEAR(mix.Record(2).level, level, 3);

    // Interleaved stereo, so 250,000 sample pairs are rendered in one call with no frame of the
    // world in between.
    std::vector<float> withoutAFrame(500'000);
    audio.Render(withoutAFrame);
    EXPECT_NEAR(mix.Record(2).level, level, 4);
}

TEST_F(MixTest, ACrowdedStageStaysBelowFullScaleWithoutTheLimiter) {
    // Everything is at the listener's own place, which is as loud as it gets.
    for (const char* loop : {"Enemies/BeamFire", "Enemies/BomberDrone", "Enemies/MineBeep"}) {
        for (int i = 0; i < 6; ++i) Play(fmt::format("event:/{}", loop));
    }
    audio.SetParameter("dronedistance", 0);
    audio.SetParameter("Parameter 1", 0);
    Play("event:/Ship/Thrust");

    const std::pair<const char*, float> timesASecond[] = {
        {"Weapons/ShotDouble", 12},      {"Enemies/ShotEnemyLight", 15},   {"Enemies/ShotEnemyHeavy", 6},
        {"Enemies/ShotEnemyTurret", 15}, {"Enemies/BeamCharge", 3},        {"Impacts/HitPlayer", 2},
        {"Impacts/HitEnemy", 8},         {"Impacts/HitAsteroid", 8},       {"Impacts/HitMine", 2},
        {"Impacts/ExplosionSmall", 2},   {"Impacts/ExplosionPredator", 1}, {"Impacts/ExplosionMedium", 1},
        {"Impacts/ExplosionBomber", 1},  {"Impacts/ExplosionLarge", 0.5f}, {"Impacts/ExplosionAsteroid", 2},
        {"Impacts/ExplosionMine", 1},    {"Impacts/ExplosionOctomine", 1}, {"Ship/StardustPickup", 10},
        {"Abilities/Charge", 0.3f},      {"Progress/WaveAlert", 0.2f}};
    Random random(1);
    mix.StartTape();
    const MixLevels crowded = RecordMusic(30, [&] {
        for (const auto& [event, rate] : timesASecond) {
            // The rate times the frame's length is the chance of a shot in this frame: over the 30
            // seconds, a rate of 12 gives about 360 shots and 0.2 about 6. The fixed seed makes
            // the draws repeat from run to run.
            if (random.Value() >= rate * TestWorld::kFrame) continue;
            AudioInstance shot = Play(fmt::format("event:/{}", event));
            // A failure here leaves just this callback, not the test, so the recording still runs
            // to its end.
            ASSERT_TRUE(shot) << event;
            shot.Release();
        }
    });
    mix.SaveTape("crowded_stage");
    RecordProperty("peak", fmt::format("{:.1f}", crowded.peak));
    EXPECT_LT(crowded.peak, 0);
    // Without a lower limit, a silent stage would pass the check of the peak.
    EXPECT_GT(crowded.level, -20);
}

}  // namespace
}  // namespace Tarnwick
