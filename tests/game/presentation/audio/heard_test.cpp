#include <cmath>
#include <fstream>
#include <numeric>

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/first_generation/player_old.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

/// The game's own events at the default volume, each measured on its own.
class HeardTest : public testing::Test {
protected:
    HeardTest() {
        for (const char* bus : {"bus:/Music", "bus:/SFX"}) audio.FindBus(bus)->SetVolume(DecibelsToGain(10));
        // Detuning would blur the pitch that is measured.
        for (AudioEvent* event : world.GetContent().FindAll<AudioEvent>()) event->variation = 0;
    }

    float Seconds(std::string_view event) { return world.GetAsset<AudioEvent>(event).clip->Seconds(); }

    TestWorld world{ShippedContent()};
    MixRecorder mix{world};
    AudioSystem& audio = Use<AudioSystem>();
};

/// The loudness of the mid channel in steps of 2.5 ms.
std::vector<float> Envelope(std::span<const float> tape) {
    constexpr std::size_t kStep = 2 * Mixer::kSampleRate / 400;
    std::vector<float> envelope;
    for (std::size_t start = 0; start + kStep <= tape.size(); start += kStep) {
        double power = 0;
        for (std::size_t i = start; i < start + kStep; i += 2) power += std::pow(tape[i] + tape[i + 1], 2);
        envelope.push_back(static_cast<float>(std::sqrt(power)));
    }
    return envelope;
}

float Correlation(std::span<const float> a, std::span<const float> b) {
    const auto mean = [](std::span<const float> x) {
        return std::accumulate(x.begin(), x.end(), 0.0) / x.size();
    };
    const double meanA = mean(a), meanB = mean(b);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return static_cast<float>(ab / std::sqrt(aa * bb + 1e-30));
}

/// How much faster `after` plays the sound of `before`, between no change and a little beyond `expected`:
/// with the pitch goes the speed, so the factor by which the envelope of one must be squeezed to match the
/// other's. Beyond that range a rhythm could match itself a bar later.
float Speedup(std::span<const float> before, std::span<const float> after, float expected) {
    const std::vector<float> slow = Envelope(before), fast = Envelope(after);
    float best = 0, bestCorrelation = -1;
    for (float factor = std::min(expected, 1.0f) / 1.3f; factor < std::max(expected, 1.0f) * 1.3f;
         factor += 0.005f) {
        if ((slow.size() - 1) / factor >= fast.size() - 1) continue;
        std::vector<float> squeezed(slow.size());
        for (std::size_t i = 0; i < slow.size(); ++i) {
            const float at = i / factor;
            const auto below = static_cast<std::size_t>(at);
            squeezed[i] = std::lerp(fast[below], fast[std::min(below + 1, fast.size() - 1)], at - below);
        }
        if (const float correlation = Correlation(slow, squeezed); correlation > bestCorrelation) {
            bestCorrelation = correlation;
            best = factor;
        }
    }
    return best;
}

/// A parameter of the mix or of one sound, set to two values in turn.
struct Change {
    const char* name;
    const char* event;
    const char* parameter;
    bool ofInstance;
    float from;
    float to;
    float seconds;  ///< Of the sound, heard at the first value.
    float pitch;    ///< The factor by which the second value should raise the pitch and the speed.
    float peak;     ///< The decibels by which it should raise the peak.
    float treble;   ///< If below 0, the decibels by which it should lower the highest frequencies.
};

TEST_F(HeardTest, EveryParameterChangesWhatIsHeard) {
    const float explosion = Seconds("event:/Impacts/ExplosionPlayer") + 0.3f;
    const float charge = Seconds("event:/Enemies/BeamCharge") + 0.1f;
    const Change changes[] = {
        // name, event, parameter, of the instance, from, to, seconds, pitch, peak, treble
        {"energylow_music", "event:/Music/Slingshot", "energylow", false, 0, 1, 6, 1, 0, -20},
        {"energylow_world", "event:/Impacts/ExplosionPlayer", "energylow", false, 0, 1, explosion, 1, 0, -5},
        {"slowmo_music", "event:/Music/Slingshot", "slowmo", false, 0, 1, 6, 0.75f, 0, 0},
        {"slowmo_world", "event:/Impacts/ExplosionPlayer", "slowmo", false, 0, 1, explosion, 0.65f, 0, 0},
        {"menuspeed", "event:/Music/HarbourLights", "menuspeed", true, 1, 0.5f, 6, 0.5f, 0, 0},
        {"beam_warmup", "event:/Enemies/BeamCharge", "Laser Pitch", true, 0, 1, charge, 2, 0, 0},
        {"drone_near", "event:/Enemies/BomberDrone", "dronedistance", true, 1, 0, 4, 1.6f, 14, 0},
        {"mine_near", "event:/Enemies/MineBeep", "Parameter 1", true, 200, 0, 2.4f, 2.4f, 8, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::array<MixLevels, 2> heard{};
        std::array<std::vector<float>, 2> tapes;
        for (const int side : {0, 1}) {
            const float value = side == 0 ? change.from : change.to;
            if (!change.ofInstance) {
                audio.SetParameter(change.parameter, value);
                mix.Record(1);  // for the mix to follow
            }
            AudioInstance sound = audio.CreateInstance(change.event);
            if (change.ofInstance) sound.SetParameter(change.parameter, value);
            sound.Start();
            mix.StartTape();
            // At least the same stretch of the sound each time, however fast it plays.
            heard[side] = mix.Record(change.seconds / std::min(side == 0 ? 1 : change.pitch, 1.0f));
            tapes[side].assign(mix.Tape().begin(), mix.Tape().end());
            mix.SaveTape(fmt::format("{}_{}", change.name, side == 0 ? "before" : "after"));
            sound.Stop();
            sound.Release();
            if (!change.ofInstance) audio.SetParameter(change.parameter, change.from);
            mix.Record(1);
        }
        EXPECT_GT(heard[0].level, -55);
        EXPECT_NEAR(Speedup(tapes[0], tapes[1], change.pitch), change.pitch, change.pitch * 0.05f);
        EXPECT_NEAR(heard[1].peak - heard[0].peak, change.peak, 2.5f);
        if (change.treble < 0) {
            EXPECT_LT(heard[1].treble - heard[0].treble, change.treble);
        }
    }
}

TEST_F(HeardTest, DamageDipsTheMusicAndComesBackByItself) {
    // The same stretch of music each time, half a second before the hit and two after, a tenth at a time.
    const auto take = [&](const char* damage) {
        AudioInstance music = audio.CreateInstance("event:/Music/Slingshot");
        music.Start();
        mix.Record(0.5f);
        mix.StartTape();
        std::vector<float> levels;
        for (int tenth = 0; tenth < 25; ++tenth) {
            if (tenth == 5 && damage) audio.SetParameter(damage, 1);
            levels.push_back(mix.Record(0.1f).level);
        }
        mix.SaveTape(damage ? damage : "damage_none");
        music.Stop();
        mix.Record(0.2f);
        return levels;
    };
    const std::vector<float> calm = take(nullptr);
    for (const char* damage : {"damage_small", "damage_large"}) {
        SCOPED_TRACE(damage);
        const std::vector<float> hit = take(damage);
        float deepest = 0;
        float back = 0;
        for (std::size_t tenth = 0; tenth < calm.size(); ++tenth) {
            const float dip = hit[tenth] - calm[tenth];
            deepest = std::min(deepest, dip);
            if (dip < -3) back = static_cast<float>(tenth + 1 - 5) / 10;
        }
        EXPECT_LT(deepest, -4);
        EXPECT_GT(back, 0.1f);
        EXPECT_LT(back, 1.2f);
        // A sag in pitch leaves the music a little behind, so the last second is compared as a whole.
        const auto lastSecond = [](const std::vector<float>& levels) {
            return std::accumulate(levels.end() - 10, levels.end(), 0.0f) / 10;
        };
        EXPECT_NEAR(lastSecond(hit), lastSecond(calm), 1);
    }
}

TEST_F(HeardTest, EverySoundIsHeardThroughNoMoreThanItsVoices) {
    std::ofstream table;
    if (const auto folder = MixRecorder::TapeFolder()) table.open(*folder / "voices.tsv");
    for (AudioEvent* event : world.GetContent().FindAll<AudioEvent>()) {
        SCOPED_TRACE(event->name);
        std::vector<AudioInstance> copies(static_cast<std::size_t>(event->voices) + 3);
        int most = 0;
        // One-shots follow one another just beyond their gap, loops start together.
        const int apart = event->loop ? 0 : static_cast<int>(std::ceil(event->gap / TestWorld::kFrame)) + 1;
        for (AudioInstance& copy : copies) {
            copy = audio.CreateInstance(event->name);
            copy.Start();
            for (int frame = 0; frame < std::max(apart, 1); ++frame) {
                mix.Record(TestWorld::kFrame);
                most = std::max<int>(
                    most, static_cast<int>(std::ranges::count_if(copies, &AudioInstance::IsHeard)));
            }
        }
        mix.Record(0.1f);
        const auto nowHeard = std::ranges::count_if(copies, &AudioInstance::IsHeard);
        EXPECT_LE(most, event->voices);
        if (event->loop) {
            EXPECT_EQ(nowHeard, event->voices);
        }
        if (table.is_open()) table << event->name << '\t' << event->voices << '\t' << most << '\n';
        for (AudioInstance& copy : copies) {
            copy.Stop();
            copy.Release();
        }
        mix.Record(0.1f);
    }
}

TEST_F(HeardTest, NothingClicksAsASoundStartsPausesResumesOrStops) {
    // Steady tones, in which a jump of the waveform would stand out at once.
    AudioInstance tones = audio.CreateInstance("event:/Ship/Recharging");
    const auto largestBend = [&](float seconds) {
        mix.Record(seconds);
        float bend = 0;
        const std::span<const float> tape = mix.Tape();
        for (std::size_t i = 4; i < tape.size(); ++i)
            bend = std::max(bend, std::abs(tape[i] - 2 * tape[i - 2] + tape[i - 4]));
        return bend;
    };
    mix.StartTape();
    mix.Record(0.2f);
    tones.Start();
    mix.Record(0.3f);
    tones.SetPaused(true);
    mix.Record(0.3f);
    tones.SetPaused(false);
    mix.Record(0.3f);
    tones.Stop();
    const float withTransitions = largestBend(0.3f);
    mix.SaveTape("transitions");

    tones.Release();
    AudioInstance steady = audio.CreateInstance("event:/Ship/Recharging");
    steady.Start();
    mix.Record(0.5f);
    mix.StartTape();
    const float alone = largestBend(1.1f);
    mix.SaveTape("transitions_steady");
    EXPECT_GT(alone, 0);
    EXPECT_LT(withTransitions, 1.5f * alone);
    steady.Stop();
    steady.Release();
}

TEST(FirstGenerationSound, TheMusicAndTheEnginesPlay) {
    std::ifstream file(ShippedContent().folder / "scenes/first_generation.yaml");
    TestWorld world(
        ShippedContent({{"scenes/test.yaml", std::string(std::istreambuf_iterator<char>(file), {})}}));
    MixRecorder mix(world);
    EXPECT_GT(mix.Record(1).level, -40);

    const auto& ship = world.Get<PlayerControllerOldOld>("Player");
    ASSERT_EQ(ship.audioSource.size(), 3u);
    Use<Input>().Feed(Key::Space, true);
    mix.Record(0.05f);
    EXPECT_TRUE(ship.audioSource[0]->IsPlaying());
    mix.Record(0.5f);
    EXPECT_TRUE(ship.audioSource[1]->IsPlaying());
    EXPECT_EQ(ship.audioSource[1]->clip, ship.rocketLoop);
    Use<Input>().Feed(Key::Space, false);
    mix.Record(0.1f);
    EXPECT_FALSE(ship.audioSource[1]->IsPlaying());
    EXPECT_TRUE(ship.audioSource[2]->IsPlaying());

    // Each enemy's engine is its own, and louder the nearer it is.
    const auto& enemy = world.Get<EnemyPrototype>("Enemy Group/Enemy A");
    ASSERT_EQ(enemy.audioSource.size(), 3u);
    EXPECT_EQ(enemy.audioSource[1]->clip, enemy.rocketLoop);
    EXPECT_NE(enemy.rocketLoop, ship.rocketLoop);
    EXPECT_GT(enemy.audioSource[1]->volume, 0);
}

}  // namespace
}  // namespace Tarnwick
