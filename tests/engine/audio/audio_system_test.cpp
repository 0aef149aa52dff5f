/*
 * Plays two small events and a sound source over real sound files, and checks them in two ways.
 * Some tests ask the handles whether an instance is alive, playing or heard; the others record the
 * mix and compare its levels in decibels. Playing and heard are separate: an instance without a
 * voice still runs its time. The fixture gives each test a fresh world over a temporary folder
 * that holds just the effects and two YAML files.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_bus.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_source.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

// Levels below this, in decibels, count as silence.
constexpr float kSilent = -120;

// The shot lasts a second, and the hum is a loop of two.
constexpr auto kAssets = R"(
AudioParameter:
  speed: {value: 1}
  jolt: {fallTime: 0.5}
AudioBus:
  master: {}
  effects:
    parent: master
    effects: [{parameter: jolt, volume: [[0, 0], [1, -40]]}]
AudioEvent:
  shot:
    clip: audio/effects/explosion_medium.ogg
    bus: effects
    voices: 2
    effects: [{parameter: speed, pitch: [[0, 0], [4, 4]]}]
  hum: {clip: audio/effects/beam_fire.ogg, bus: effects, loop: true, voices: 2, range: [10, 50]}
)";

constexpr auto kScene = R"(
- name: Ear
  components:
    AudioListener: {}
- name: Radio
  components:
    SoundSource: {clip: audio/effects/beam_fire.ogg, loop: true}
    LowPassFilter: {cutoffFrequency: 22000}
)";

class AudioTest : public testing::Test {
protected:
    // Members are built in the order of their declaration, so folder must stay above world: the
    // files are in place before the world gets the path, and are removed only after the world is
    // gone. The audio reference comes last because it is looked up once the world exists.
    AudioTest() : world({folder.path, {{"assets/test.yaml", kAssets}, {"scenes/test.yaml", kScene}}}) {}

    // Starts the event at the position, by default the ear's own place. An unknown event gives a
    // handle that is not playing. Dropping the handle does not stop the sound.
    AudioInstance Play(std::string_view event, Vec3 position = kZero) {
        AudioInstance instance = audio.CreateInstance(event);
        instance.Start();
        instance.SetPosition(position);
        return instance;
    }

    /// The game's sound files without the rest of its content.
    struct SoundsOnly : TemporaryFolder {
        SoundsOnly() { std::filesystem::copy(ShippedContent().folder / "audio/effects", Effects()); }

        std::filesystem::path Effects() const {
            // The parents must exist first, as std::filesystem::copy creates no more than the last
            // folder of its target.
            std::filesystem::create_directories(path / "audio/effects");
            return path / "audio/effects";
        }
    };

    SoundsOnly folder;
    TestWorld world;
    AudioSystem& audio = Use<AudioSystem>();
};

TEST_F(AudioTest, OneShotsEndByTheRealClockTheirPitchAndTheirPauses) {
    // The game's clock stands still throughout, so whatever ends here ends by real time.
    world.clock.scale = 0;
    AudioInstance plain = Play("shot"), fast = Play("shot"), paused = Play("shot"), loop = Play("hum");
    // The pitch curve runs from (0, 0) to (4, 4), so speed 2 plays at pitch 2 and the one-second
    // shot is over after 0.5 seconds, before the check at 0.7. The other shots keep the default
    // speed of 1.
    fast.SetParameter("speed", 2);
    paused.SetPaused(true);

    world.RunSeconds(0.7f);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());

    world.RunSeconds(5);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(paused.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    paused.SetPaused(false);
    // The pause held the shot at its start, so it still needs its whole second.
    world.RunSeconds(1.1f);
    EXPECT_FALSE(paused.IsPlaying());
}

TEST_F(AudioTest, AStaleHandleDoesNotReachTheInstanceThatTookItsPlace) {
    AudioInstance old = Play("shot");
    // A released one-shot plays to its end, and only then does its handle turn false.
    old.Release();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(old.IsPlaying());
    world.RunSeconds(1);
    EXPECT_FALSE(old);

    const AudioInstance next = Play("hum");
    // The old handle must do nothing here, even if the hum now uses the place that the shot had.
    old.Stop();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(Play("no such event").IsPlaying());
}

TEST_F(AudioTest, NothingReleasedGoesOnForEver) {
    // Three cases that could linger: a loop already under way, a paused shot, and a loop released
    // before its first frame.
    AudioInstance running = Play("hum"), paused = Play("shot");
    world.RunFrames();
    AudioInstance fresh = Play("hum");
    paused.SetPaused(true);
    for (AudioInstance* instance : {&running, &paused, &fresh}) instance->Release();
    EXPECT_TRUE(fresh.IsPlaying());

    // Longer than one round of the two-second loop and than the one-second shot.
    world.RunSeconds(2.5f);
    EXPECT_FALSE(running || paused || fresh);
}

TEST_F(AudioTest, TheNewestOneShotsAreHeardAndTwinsAreNot) {
    // Both start in the same frame, so they would sound as one louder shot; only the first gets a
    // voice.
    const AudioInstance first = Play("shot"), twin = Play("shot");
    world.RunSeconds(0.1f);
    EXPECT_TRUE(first.IsHeard());
    EXPECT_FALSE(twin.IsHeard());

    const AudioInstance second = Play("shot");
    world.RunSeconds(0.1f);
    const AudioInstance third = Play("shot");
    world.RunFrames();
    // With two voices, the shots begun at about 0.1 and 0.2 seconds push out the oldest, which
    // plays on unheard.
    EXPECT_FALSE(first.IsHeard());
    EXPECT_TRUE(second.IsHeard() && third.IsHeard());
    EXPECT_TRUE(first.IsPlaying());
}

TEST_F(AudioTest, TheNearestLoopsAreHeard) {
    // Distances from the ear at the origin are 40, 0 and 30, so the two voices go to the middle
    // and the right.
    const AudioInstance left = Play("hum", {-40, 0, 0}), middle = Play("hum"),
                        right = Play("hum", {30, 0, 0});
    world.RunFrames();
    EXPECT_TRUE(!left.IsHeard() && middle.IsHeard() && right.IsHeard());
    EXPECT_TRUE(left.IsPlaying());

    // The order is now middle, left, right: 15, 25 and 45 along x, or about 62, 65 and 75 in full.
    world.At("Ear").SetPosition({-15, 0, -60});
    world.RunFrames();
    EXPECT_TRUE(left.IsHeard() && middle.IsHeard() && !right.IsHeard());
}

TEST_F(AudioTest, ABusAtZeroPausingAndStoppingEachSilenceTheMix) {
    MixRecorder mix(world);
    AudioInstance hum = Play("hum");
    const auto settledLevel = [&] {
        // This first recording is thrown away so that a change can settle. The second lasts one
        // whole round of the hum, so its level does not depend on where in the loop it begins.
        mix.Record(0.1f);
        return mix.Record(2).level;
    };
    const float full = settledLevel();
    EXPECT_GT(full, -30);

    audio.FindBus("master")->SetVolume(0);
    EXPECT_LT(settledLevel(), kSilent);
    // SetVolume takes a gain, not decibels: 0 is silence and 1 leaves the level as it is.
    audio.FindBus("master")->SetVolume(DecibelsToGain(10));
    EXPECT_NEAR(settledLevel(), full + 10, 0.5);
    audio.FindBus("master")->SetVolume(1);

    hum.SetPaused(true);
    EXPECT_LT(settledLevel(), kSilent);
    hum.SetPaused(false);
    EXPECT_NEAR(settledLevel(), full, 0.5);
    hum.Stop();
    EXPECT_LT(settledLevel(), kSilent);
}

TEST_F(AudioTest, APlacedSoundIsPannedAndFades) {
    MixRecorder mix(world);
    AudioInstance hum = Play("hum");
    const MixLevels near = mix.Record(2);
    EXPECT_NEAR(near.left, near.right, 0.1);

    // 30 lies midway in the hum's range of 10 to 50: quieter, but still to be heard.
    hum.SetPosition({30, 0, 0});
    const MixLevels aside = mix.Record(2);
    EXPECT_GT(aside.right, aside.left + 6);
    EXPECT_LT(aside.level, near.level - 3);
}

TEST_F(AudioTest, AFallingParameterDipsTheMixAndComesBack) {
    MixRecorder mix(world);
    Play("hum");
    const float full = mix.Record(2).level;

    audio.SetParameter("jolt", 1);
    mix.Record(0.05f);
    // At 1, jolt lowers the effects bus by 40 decibels. If it falls evenly over 0.5 seconds, it
    // goes from 0.9 to 0.6 during this recording, a dip of 36 to 24 decibels.
    EXPECT_LT(mix.Record(0.15f).level, full - 15);
    mix.Record(0.4f);
    // 0.6 seconds have passed, more than the fall time, and the parameter must be exactly 0, not
    // merely near it.
    EXPECT_EQ(audio.Parameter("jolt"), 0);
    EXPECT_NEAR(mix.Record(2).level, full, 0.5);
}

TEST_F(AudioTest, VoicesComeBackAfterUse) {
    MixRecorder mix(world);
    mix.Record(10, [&] { Play("shot").Release(); });
    // Outlasts the last shot, so the mix must be silent. The next shot can then be heard only if
    // the voices were given back.
    mix.Record(1.2f);
    EXPECT_LT(mix.Record(0.1f).level, kSilent);
    Play("shot");
    EXPECT_GT(mix.Record(0.3f).level, -30);
}

TEST_F(AudioTest, ASoundSourceFollowsItsVolumeItsFilterAndItsObject) {
    MixRecorder mix(world);
    auto& source = world.Get<SoundSource>("Radio");
    source.Play();
    const MixLevels open = mix.Record(2);

    source.volume = 0.5f;
    // Halving the gain takes off about 6 decibels.
    EXPECT_NEAR(mix.Record(2).level, open.level - 6, 0.5);
    world.Get<LowPassFilter>("Radio").cutoffFrequency = 600;
    mix.Record(0.1f);
    EXPECT_LT(mix.Record(1).treble, open.treble - 25);

    world.At("Radio").SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundFileTest, ALoopedReadGoesFromTheLastSampleToTheFirst) {
    SoundFile file(ShippedContent().folder / "audio/effects/thrust.ogg");
    ASSERT_TRUE(file);
    std::vector<float> twice(2 * static_cast<std::size_t>(file.Frames()));
    // The buffer holds two rounds at one sample a frame, so a looped read must fill it and both
    // halves must match.
    ASSERT_EQ(file.Read(twice, true), twice.size());
    const auto middle = twice.begin() + file.Frames();
    EXPECT_TRUE(std::equal(twice.begin(), middle, middle));
    // The looped read stopped exactly at the end of the file, so a read without looping finds
    // nothing left.
    EXPECT_EQ(file.Read(twice, false), 0u);

    EXPECT_FALSE(SoundFile(ShippedContent().folder / "assets/sounds.yaml"));
}

}  // namespace
}  // namespace Tarnwick
