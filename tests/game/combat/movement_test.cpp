/*
 * Checks the parts that move objects: thrust, the speed cap, turning and wrapping at the stage
 * edges. The first three share one mover whose heading lives on a child object, so the body itself
 * does not turn. Some tests call a component's step directly to count exact steps, and others run
 * whole frames so that physics and the other components take part. The wrap tests place objects on
 * or beyond the bounds and look at where they, their trails and the camera end up.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/combat_world.h"
#include "game/combat/movement/screen_wrap.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship_no_phys.h"
#include "game/combat/movement/velocity_handler.h"

namespace Tarnwick {
namespace {

// The Direction child carries the heading: Thrust pushes along it and TurnShipNoPhys turns it.
// Tests reach it as Mover/Direction.
const char* const kMover = R"(
- name: Mover
  components:
    RigidBody: {}
    ObjectDetails: {objectType: Enemy_Tag}
    Thrust: {objectDirection: Direction, thrustSettings: TestThrust}
    VelocityHandler: {decreaseVelocityPercentage: VelocityDecay}
    TurnShipNoPhys: {objectToTurn: Direction, maxTurnSpeed: 200, maxSpinAmount: 5}
  children: [{name: Direction}]
)";

// Both drags are zero, so the speed depends on the push and the cap alone. Steps of 2 up to 20
// reach the maximum in ten steps.
const char* const kMoverSettings = R"(
ThrustSettings:
  TestThrust:
    {maxSpeed: 10, thrustMax: 20, thrustIncrement: 2, thrustDragVariable: {Value: 0}, driftDragVariable: {Value: 0}}
)";

TEST(Thrust, RampsByStepsUpToItsMaximumAndStartsOverAfterARelease) {
    CombatWorld world(kMover, kMoverSettings);
    world.RunFrames();
    auto& thrust = world.Get<Thrust>("Mover");
    thrust.thrusting = true;
    // The eleventh value repeats 20: the ramp stops at its maximum.
    for (const float expected : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20}) {
        thrust.OnStep();
        EXPECT_FLOAT_EQ(thrust.thrust, expected);
    }
    thrust.thrusting = false;
    // A single step without thrust is enough to lose the ramp; the next push begins at 2 and not
    // at 20.
    thrust.OnStep();
    thrust.thrusting = true;
    thrust.OnStep();
    EXPECT_FLOAT_EQ(thrust.thrust, 2);
}

TEST(Thrust, PushesAlongTheFacingUpToTheSpeedCap) {
    CombatWorld world(kMover, kMoverSettings);
    world.RunFrames();
    // A quarter turn counter-clockwise takes up to the left, so the push must show as negative x
    // and leave y alone.
    world.At("Mover/Direction").SetLocalRotation(RotationZ(90));
    world.Get<Thrust>("Mover").thrusting = true;
    float fastest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.RunFrames();
        fastest = std::max(fastest, glm::length(world.Get<RigidBody>("Mover").velocity));
    }
    // The cap is applied before the step's own push, which may carry the body past it until the next step.
    const float push = 20 * world.clock.step;
    const Vec3 velocity = world.Get<RigidBody>("Mover").velocity;
    EXPECT_NEAR(velocity.x, -10 - push, 0.01);
    EXPECT_NEAR(velocity.y, 0, 0.01);
    EXPECT_LE(fastest, 10 + push + 0.001f);
}

TEST(VelocityHandler, ARaisedCapDecaysByStepsToTheTerminalVelocity) {
    CombatWorld world(kMover, kMoverSettings);
    world.RunFrames();
    auto& cap = world.Get<VelocityHandler>("Mover");
    cap.terminalVelocity = 10;
    cap.currentMaxVelocity = 20;
    int steps = 0;
    // The bound of 1000 ends the loop if the cap does not fall.
    while (cap.currentMaxVelocity > 10 && steps < 1000) {
        cap.OnStep();
        ++steps;
    }
    EXPECT_EQ(steps, 69);
    // The loop may stop slightly below 10; one more step must bring the cap to exactly the
    // terminal velocity and not let it sink further.
    cap.OnStep();
    EXPECT_FLOAT_EQ(cap.currentMaxVelocity, 10);
}

// Maps the angle to the range above -180 up to 180, so a slight right turn reads as -2 and not
// 358.
float Heading(TestWorld& world) {
    const float z = ToEuler(world.At("Mover/Direction").LocalRotation()).z;
    return z > 180 ? z - 360 : z;
}

TEST(TurnShipNoPhys, TurnsAtTopSpeedBrakesAndSnaps) {
    struct Case {
        const char* what;
        float startHeading;
        float startSpeed;
        Vec3 target;
        // False leaves the turner as it was on creation, with no desired angle yet.
        bool giveDesiredAngle;
        float heading;
        float speed;
    };
    // A case makes one call to turn, so the expected headings and speeds are those after a single
    // frame.
    const float frame = TestWorld::kFrame;
    // Up, turned left by half a degree, and of length 10. Left is negative x, hence the sign of
    // the sine.
    const Vec3 halfDegreeLeft = 10.0f * Vec3(-std::sin(glm::radians(0.5f)), std::cos(glm::radians(0.5f)), 0);
    const Vec3 degreeAndHalfLeft =
        10.0f * Vec3(-std::sin(glm::radians(1.5f)), std::cos(glm::radians(1.5f)), 0);
    // Headings are in degrees, with up as 0 and left as positive. In the last case the target lies
    // at 225, 47 degrees to the left of 178, so the ship passes 180; with a frame of 1/60 second,
    // 178 + 3.33 reads as -178.67. The braking case keeps its heading for this call and loses
    // 10000 degrees per second of speed for each second of the frame.
    const Case cases[] = {
        {"a quarter turn left", 0, 0, {-10, 0, 0}, true, 200 * frame, 200},
        {"a quarter turn right", 0, 0, {10, 0, 0}, true, -200 * frame, -200},
        // Straight behind lies on neither side; the ship goes round counter-clockwise.
        {"straight behind", 0, 0, {0, -10, 0}, true, 200 * frame, 200},
        {"a snap to the desired angle", 0, 150, halfDegreeLeft, true, 0.5f, 0},
        // Before any desired angle, the snap faces the target instead of turning round.
        {"a first snap", 0, 0, halfDegreeLeft, false, 0.5f, 0},
        {"a brake before overshooting", 0, 200, degreeAndHalfLeft, true, 0, 200 - 2000 / 0.2f * frame},
        {"a heading past 180", 178, 200, {10, -10, 0}, true, 178 + 200 * frame - 360, 200},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CombatWorld world(kMover, kMoverSettings);
        world.RunFrames();
        auto& turner = world.Get<TurnShipNoPhys>("Mover");
        world.At("Mover/Direction").SetLocalRotation(RotationZ(test.startHeading));
        turner.currentSpeed = test.startSpeed;
        // The desired angle is given as the unit vector opposite to the target, and before the
        // call that turns, which uses it for the snap.
        if (test.giveDesiredAngle) turner.SetDesiredAngle(Normalised(-test.target));
        turner.SetTargetDirection(test.target);
        EXPECT_NEAR(Heading(world), test.heading, 0.01);
        EXPECT_NEAR(turner.currentSpeed, test.speed, 0.01);
    }
}

// The stage reaches 40 to the sides and 30 up and down. Corner is beyond both limits and crosses
// on both axes in one go, while Edge stands exactly on the limit and stays. Far, on the background
// layer, has its own limit of 120.
TEST(ScreenWrap, BringsObjectsInAtTheOppositeEdgeAndRestartsTheirTrails) {
    CombatWorld world(R"(
- name: Rock
  position: [-40.5, 12]
  components: {ScreenWrap: {global: Globals}}
  children: [{name: Trail, components: {TrailRenderer: {time: 1}}}]
- name: Corner
  position: [41, 31]
  components: {ScreenWrap: {global: Globals}}
- name: Far
  layer: Background Objects
  position: [100, 0]
  components: {ScreenWrap: {global: Globals}}
- name: Edge
  position: [40, 0]
  components: {ScreenWrap: {global: Globals}}
)");
    for (int frame = 0; frame < 6; ++frame) world.RunFrames();
    EXPECT_EQ(world.At("Rock").Position(), Vec3(40, 12, 0));
    EXPECT_EQ(world.At("Corner").Position(), Vec3(-40, -30, 0));
    EXPECT_EQ(world.At("Far").Position(), Vec3(100, 0, 0));
    EXPECT_EQ(world.At("Edge").Position(), Vec3(40, 0, 0));

    // No streak across the stage: the trail starts over where the rock came in.
    const auto& trail = world.Get<TrailRenderer>("Rock/Trail");
    EXPECT_TRUE(trail.emitting);
    // A point left over from the old side would have an x near -40.
    for (int i = 0; i < trail.PositionCount(); ++i) EXPECT_GT(trail.GetPosition(i).x, 39);

    world.At("Far").SetPosition({121, 0, 0});
    for (int frame = 0; frame < 6; ++frame) world.RunFrames();
    EXPECT_EQ(world.At("Far").Position(), Vec3(-120, 0, 0));
}

// Every ship wraps, the live one (known to the round by its direction child) too. An object tagged "Player"
// takes the main camera to the rig camera nearest to where it came in; without the rig the view stays.
TEST(ScreenWrap, TakesTheShipAcrossAndThePlayersViewWhereTheRigCarriesIt) {
    struct Case {
        const char* what;
        const char* tag;
        // Live means that the global PlayerTransform points at this ship's Direction child.
        bool live;
        bool rig;
        Vec3 ship;
        Vec3 view;
    };
    // The ship starts at 31, just over the top, and comes in at -30. Of the two rig cameras, at 60
    // and -60, Below is then the nearer, but the view goes there in the last case alone, where tag
    // and rig come together.
    for (const Case& test : {
             Case{"the live ship", "Damageable", true, false, {0, -30, 0}, {0, 0, -30}},
             Case{"the live ship with the rig", "Damageable", true, true, {0, -30, 0}, {0, 0, -30}},
             Case{"a first-generation player", "Player", false, false, {0, -30, 0}, {0, 0, -30}},
             Case{
                 "a first-generation player with the rig", "Player", false, true, {0, -30, 0}, {0, -60, -30}},
         }) {
        SCOPED_TRACE(test.what);
        // Doubled braces come out of the formatter as single ones for the YAML; the lone pair
        // takes the tag.
        CombatWorld world(fmt::format(R"(
- {{name: Above, position: [0, 60, -30], components: {{Camera: {{enabled: false}}}}}}
- {{name: Below, position: [0, -60, -30], components: {{Camera: {{enabled: false}}}}}}
- name: Ship
  tag: {}
  position: [0, 31, 0]
  components: {{ScreenWrap: {{global: Globals}}}}
  children: [{{name: Direction}}]
)",
                                      test.tag));
        world.Global().PlayerTransform = test.live ? &world.At("Ship/Direction") : nullptr;
        if (test.rig) {
            Use<WrapCameras>().cameras[0] = &world.Get<Camera>("Above");
            Use<WrapCameras>().cameras[1] = &world.Get<Camera>("Below");
        }
        for (int frame = 0; frame < 6; ++frame) world.RunFrames();
        EXPECT_EQ(world.At("Ship").Position(), test.ship);
        EXPECT_EQ(world.At("Main Camera").Position(), test.view);
        // Lets go of the ship's child before this pass's world is destroyed.
        world.Global().PlayerTransform = nullptr;
    }
}

}  // namespace
}  // namespace Tarnwick
