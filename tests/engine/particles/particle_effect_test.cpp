/*
 * Tests particle effects by count, position, life and drawn picture. Most tests run the effects of
 * one shared scene for a known time and compare with numbers worked out from rates, speeds and
 * lifetimes. The two drawing tests render a small scene and compare colours and draw calls with a
 * background or with a picture taken before. StopCounter shows how often an effect reports its end
 * to its object.
 */
#include "engine/particles/particle_effect.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// Counts the times that an effect on its object played out.
struct StopCounter : Component {
    int stops = 0;

    void OnParticlesStopped() override { ++stops; }
};

// Built once and shared, because each world here needs the engine's types with StopCounter added.
const TypeRegistry& Types() {
    static const TypeRegistry types = [] {
        TypeRegistry made = MakeAllTypes();
        made.Add<StopCounter>();
        return made;
    }();
    return types;
}

// The values are chosen to make the sums easy. Burst emits at 0 and 0.5 seconds and its particles
// live at most 2, so it is empty after 2.5 seconds. Trail emits only when moved, and its particles
// stay where they are born.
const char* const kEffects = R"(
- name: Stream
  components: {ParticleEffect: {rateOverTime: 20, startLifetime: 0.5, startSpeed: 2}}
- name: Burst
  components:
    ParticleEffect:
      looping: false
      duration: 1
      rateOverTime: 0
      startLifetime: [1.5, 2]
      bursts: [{time: 0, count: 30}, {time: 0.5, count: 20}]
    StopCounter: {}
- name: Trail
  components: {ParticleEffect: {rateOverTime: 0, rateOverDistance: 4, space: World, startSpeed: 0}}
- name: Real
  components: {ParticleEffect: {rateOverTime: 10, unscaledTime: true, startSpeed: 3, startLifetime: 5}}
- name: Parent
  components: {ParticleEffect: {rateOverTime: 50}, StopCounter: {}}
  children: [{name: Child, components: {ParticleEffect: {rateOverTime: 50}}}]
)";

TEST(Particles, EmitOverTimeDistanceAndInBurstsAndLiveTheirLifetime) {
    TestWorld world(kEffects, "", Types());
    auto& stream = world.Get<ParticleEffect>("Stream");
    auto& burst = world.Get<ParticleEffect>("Burst");
    world.RunFrames();
    EXPECT_EQ(burst.ParticleCount(), 30);
    world.RunSeconds(0.5f);
    // The second burst has come, and the first still lives, as its shortest lifetime is 1.5
    // seconds: 30 + 20 = 50.
    EXPECT_EQ(burst.ParticleCount(), 50);

    // Twenty a second that live half a second each.
    world.RunSeconds(1);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    for (const Particle& particle : stream.GetParticles()) {
        EXPECT_GT(particle.remainingLifetime, 0);
        EXPECT_LE(particle.remainingLifetime, particle.startLifetime);
        // The age is 0.5 less what remains, and the speed is 2. A particle with 0.2 seconds left
        // has flown 0.3 * 2 = 0.6 units from the middle.
        EXPECT_NEAR(glm::length(particle.position), (0.5f - particle.remainingLifetime) * 2, 0.05f);
    }

    // This brings the clock to about 2.7 seconds, past the 2.5 at which the last particle of Burst
    // can die.
    world.RunSeconds(1.2f);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_FALSE(burst.IsAlive());

    // A cycle cut short under way starts over, and emits on at its rate.
    EXPECT_GT(stream.Time(), 2);
    // The cycle's time is already past the new duration. It has to wrap back below 0.5, and not
    // stay beyond the end and stop emitting.
    stream.duration = 0.5f;
    world.RunSeconds(1);
    EXPECT_LT(stream.Time(), 0.5f);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);

    // Four to the unit along the way it went, spread over that way.
    auto& trail = world.Get<ParticleEffect>("Trail");
    // One unit a frame for ten frames, at four particles a unit, gives 40.
    for (int i = 1; i <= 10; ++i) {
        trail.Owner().SetPosition({i * 1.0f, 0, 0});
        world.RunFrames();
    }
    EXPECT_NEAR(trail.ParticleCount(), 40, 1);
    float lowest = 10, highest = 0;
    for (const Particle& particle : trail.GetParticles()) {
        lowest = std::min(lowest, particle.position.x);
        highest = std::max(highest, particle.position.x);
    }
    // If each frame dropped its particles where the object ended up, the lowest would lie at 1. A
    // value under 0.5 shows that they are spread along the step.
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 9.5f);
}

TEST(Particles, UnscaledTimeRunsOnThroughAStoppedClock) {
    TestWorld world(kEffects, "", Types());
    // Scaled time stands still, so Stream must emit nothing while Real keeps to its rate of ten a
    // second.
    world.clock.scale = 0;
    world.RunSeconds(1);
    EXPECT_EQ(world.Get<ParticleEffect>("Stream").ParticleCount(), 0);
    auto& real = world.Get<ParticleEffect>("Real");
    EXPECT_NEAR(real.ParticleCount(), 10, 1);
    // The first is born a tenth of a second in.
    EXPECT_NEAR(real.GetParticles().front().position.y, 2.7f, 0.1f);
    EXPECT_NEAR(real.Time(), 1, 0.02f);

    // A pause stops movement and ageing as well as emission, so count and position must be the
    // same a second later.
    real.Pause();
    world.RunSeconds(1);
    EXPECT_NEAR(real.ParticleCount(), 10, 1);
    EXPECT_NEAR(real.GetParticles().front().position.y, 2.7f, 0.1f);
}

TEST(Particles, TellTheirObjectOnceWhenPlayedOutOrStopped) {
    TestWorld world(kEffects, "", Types());
    auto& burst = world.Get<ParticleEffect>("Burst");
    // The cycle of one second is over, so the effect no longer plays. Particles of the second
    // burst live until 2.0 seconds at least, so it is still alive and must not have reported its
    // end.
    world.RunSeconds(1.5f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(burst.IsAlive());
    EXPECT_EQ(world.Get<StopCounter>("Burst").stops, 0);
    world.RunSeconds(2);
    EXPECT_EQ(world.Get<StopCounter>("Burst").stops, 1);
    // Another second without particles must not report the same end again.
    world.RunSeconds(1);
    EXPECT_EQ(world.Get<StopCounter>("Burst").stops, 1);

    // Playing again starts a new run with its own report. Three seconds cover the 2.5 that it can
    // last.
    burst.Play();
    world.RunSeconds(3);
    EXPECT_EQ(world.Get<StopCounter>("Burst").stops, 2);

    // Stopping with the children and clearing ends the family at once.
    auto& parent = world.Get<ParticleEffect>("Parent");
    auto& child = world.Get<ParticleEffect>("Parent/Child");
    EXPECT_GT(child.ParticleCount(), 0);
    // The first argument takes in the children, the second removes the living particles. Both
    // counts must be zero at once, before another frame runs.
    parent.Stop(true, true);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
    EXPECT_FALSE(child.IsEmitting());
    // Several frames, to show that the report comes once and the child does not start emitting
    // again.
    world.RunFrames(3);
    EXPECT_EQ(world.Get<StopCounter>("Parent").stops, 1);
    EXPECT_EQ(child.ParticleCount(), 0);

    // Without the children the child plays on.
    parent.Play();
    // Play has started the child again along with the parent. Stopping with false must end only
    // the parent's emission.
    parent.Stop(false);
    world.RunFrames();
    EXPECT_TRUE(child.IsEmitting());
    EXPECT_FALSE(parent.IsEmitting());
}

TEST(Particles, SetByCodeComeBackAsTheyWereGivenWithoutNewMemory) {
    TestWorld world(kEffects, "", Types());
    // Trail suits this test because it has no rate over time and does not move here, so it adds no
    // particles of its own to those set by code.
    auto& effect = world.Get<ParticleEffect>("Trail");
    std::vector<Particle> stars(600);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i].position = {static_cast<float>(i), 1, 2};
        stars[i].color = {0.5f, 0.25f, 1, 0.75f};
        stars[i].size = 0.35f;
    }
    effect.SetParticles(stars);
    ASSERT_EQ(effect.ParticleCount(), 600);
    EXPECT_EQ(effect.GetParticles()[599].position, stars[599].position);
    EXPECT_EQ(effect.GetParticles()[7].color, stars[7].color);
    EXPECT_EQ(effect.GetParticles()[7].size, 0.35f);

    // Setting the same number of particles each frame must reuse the buffer. The address would
    // change if the effect took new memory for them.
    const Particle* memory = effect.GetParticles().data();
    for (int frame = 0; frame < 5; ++frame) {
        world.RunFrames();
        effect.SetParticles(stars);
    }
    EXPECT_EQ(effect.GetParticles().data(), memory);
    EXPECT_EQ(effect.ParticleCount(), 600);

    // The limit applies to particles set by code too: of 600 only 100 are taken.
    effect.maxParticles = 100;
    effect.SetParticles(stars);
    EXPECT_EQ(effect.ParticleCount(), 100);
}

TEST(Particles, ABurstIsDrawnInOneCallAndOnlyWhereItIs) {
    // playOnAwake is off so that the first picture shows the scene without sparks and can serve as
    // the baseline.
    DrawnWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Camera
  position: [0, 0, -10]
  components: {Camera: {backgroundColor: "#101018"}}
- name: Sparks
  components:
    ParticleEffect:
      looping: false
      playOnAwake: false
      rateOverTime: 0
      shape: Sphere
      radius: 0.5
      startSpeed: [2, 6]
      startSize: [0.3, 0.6]
      startLifetime: [0.8, 1.2]
      startColor: "#ffb040"
      startColorAlternative: "#ff4020"
      bursts: [{time: 0, count: 120}]
      colorOverLifetime: [[0, "#ffffff"], [1, "#ffffff00"]]
      stretch: 0.05
      texture: art/effects/spark.svg
)"}}));
    const Bitmap empty = world.Draw();
    // The number of calls without sparks, against which the later draws are measured.
    const int calls = Use<Graphics>().DrawCalls();
    auto& sparks = world.Get<ParticleEffect>("Sparks");
    sparks.Play();
    // Long enough for the sparks to spread, and well short of the shortest lifetime of 0.8
    // seconds, so all 120 are there to be drawn.
    world.RunSeconds(0.15f);
    const Bitmap burst = world.Draw();
    // One call more than the empty scene, whatever the number of sparks.
    EXPECT_EQ(Use<Graphics>().DrawCalls(), calls + 1);
    EXPECT_TRUE(sparks.IsVisible());

    // Lit around the middle, warm, and dark at the corners.
    const Color middle = ColorAt(burst, {0.5f, 0.5f}, 20);
    EXPECT_GT(Brightness(middle), Brightness(ColorAt(empty, {0.5f, 0.5f}, 20)) + 0.1f);
    // Both start colours have full red and little blue, so red must lead clearly in the middle.
    EXPECT_GT(middle.r, middle.b + 0.1f);
    EXPECT_EQ(ColorAt(burst, {0.02f, 0.02f}), ColorAt(empty, {0.02f, 0.02f}));

    // Far outside the camera's view. The effect must then cost no draw call at all, which brings
    // the count back to the baseline.
    sparks.Owner().SetPosition({100, 0, 0});
    world.Draw();
    world.Draw();
    EXPECT_FALSE(sparks.IsVisible());
    EXPECT_EQ(Use<Graphics>().DrawCalls(), calls);
}

TEST(Particles, TheShippedEffectsBurstAndTrailBehindAShip) {
    DrawnWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Camera
  position: [0, 0, -22]
  components: {Camera: {backgroundColor: "#141a33"}}
- {template: effects/blast_off, position: [4, 0, 0]}
- name: Ship
  position: [-6, -4, 0]
  children: [{template: effects/exhaust}]
)"}}));
    world.RunFrames();
    // The effects sit on the children of the template's root, so each is started by itself.
    for (Object* child : world.At("Blast Off").Children()) child->Get<ParticleEffect>()->Play();
    Object& ship = world.At("Ship");
    // Twenty steps of 0.2 carry the ship up by 4 units, from y = -4 to 0, so that the exhaust has
    // a path to trail along.
    for (int frame = 0; frame < 20; ++frame) {
        ship.SetPosition(ship.Position() + Vec3{0, 0.2f, 0});
        world.RunFrames();
    }
    const Bitmap picture = world.Draw();
    const Camera& camera = world.Get<Camera>("Camera");
    // Takes a point in the world and gives the picture's colour around it, so the checks below can
    // be written in scene coordinates.
    const auto at = [&](Vec3 point, int radius) {
        return ColorAt(picture, camera.WorldToViewport(point), radius);
    };
    // A spot away from both the blast at x = 4 and the ship at x = -6, to compare the others with.
    const Color background = at({-12, 8, 0}, 4);

    const Color blast = at({4, 0, 0}, 12);
    EXPECT_GT(Brightness(blast), Brightness(background) + 0.2f);
    EXPECT_GT(blast.r, blast.b);
    // The plume lies behind the nose, not ahead of it.
    const Vec3 nose = ship.Position();
    // The ship flew upwards, so a point below it must be lit and a point above it must be as dark
    // as the background.
    EXPECT_GT(Brightness(at(nose - Vec3{0, 1.2f, 0}, 2)), Brightness(background) + 0.15f);
    EXPECT_LT(Brightness(at(nose + Vec3{0, 1.5f, 0}, 2)), Brightness(background) + 0.05f);
}

}  // namespace
}  // namespace Tarnwick
