/*
 * Runs small worlds written as YAML and compares the bodies' positions, velocities and hits with
 * values worked out by hand. Each test builds its own world and finds its components by name.
 * Forces and velocities are set first and frames run after, because the steps do the moving; the
 * casts ask the physics directly.
 */
#include "engine/physics/physics.h"

#include "engine/content/type.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

TEST(Physics, ForcesDragAndTeleports) {
    TestWorld world("- {name: A, components: {RigidBody: {mass: 2}}}");
    auto& body = world.Get<RigidBody>("A");
    // A force of 100 on mass 2 for one step of 0.02 s gives 100 / 2 * 0.02 = 1 along x, and the
    // impulse gives 4 / 2 = 2 along y. The push along z is dropped, and the spin of 100 is held to
    // 7 at most.
    body.AddForce({100, 0, 100});
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    body.AddTorque({0, 0, 100}, ForceMode::VelocityChange);
    world.RunSeconds(1);
    EXPECT_LT(glm::distance(body.velocity, Vec3(1, 2, 0)), 1e-4f);
    EXPECT_LE(body.angularVelocity.z, 7);
    EXPECT_NEAR(body.Owner().Position().y, 2, 0.1f);

    // In one step 80 * 0.02 = 1.6 would take more than the whole velocity, so drag must end at
    // zero and not turn the body round.
    body.drag = 80;
    body.Owner().SetPosition({9, 9, 0});
    world.RunFrames(3);
    EXPECT_EQ(body.velocity, kZero);
    EXPECT_EQ(body.Owner().Position(), Vec3(9, 9, 0));
}

TEST(Physics, AFastBodyIsStoppedByEveryShape) {
    for (const char* shape : {"SphereCollider", "CapsuleCollider", "BoxCollider"}) {
        for (const Vec3 way : {kRight, kUp}) {
            const Vec3 wall = way * 10.0f;
            TestWorld world(fmt::format(R"(
- {{name: Shot, components: {{RigidBody: {{}}, CapsuleCollider: {{radius: 0.1}}}}}}
- {{name: Wall, position: [{}, {}], components: {{{}: {{}}}}}})",
                                        wall.x, wall.y, shape));
            auto& shot = world.Get<RigidBody>("Shot");
            shot.velocity = way * 400.0f;
            // At 400 a second the shot covers 8 units in a step, enough to jump a wall between two
            // steps.
            world.RunFrames(10);
            EXPECT_LT(glm::dot(shot.velocity, way), 0) << shape;
            EXPECT_LT(glm::dot(shot.Owner().Position(), way), 10) << shape;
        }
    }
}

struct TriggerDiary : Component {
    void OnTriggerEnter(Collider&) override { entries += "enter "; }
    void OnTriggerExit(Collider&) override { entries += "exit "; }
    std::string entries;
};

TEST(Physics, ATriggerTellsTheBodyAboveItAndPushesNothing) {
    TypeRegistry types;
    types.Add<RigidBody>().Add<Collider>().Add<SphereCollider, Collider>().Add<TriggerDiary>();
    TestWorld world(R"(
- name: Ship
  components: {RigidBody: {}, TriggerDiary: {}}
  children: [{name: Hull, components: {SphereCollider: {}}}]
- {name: Zone, position: [3, 0], components: {SphereCollider: {isTrigger: true}}})",
                    "", types);
    world.Get<RigidBody>("Ship").velocity = {10, 0, 0};
    world.RunSeconds(1);
    EXPECT_EQ(world.Get<TriggerDiary>("Ship").entries, "enter exit ");
    EXPECT_EQ(world.Get<RigidBody>("Ship").velocity.x, 10);
}

TEST(Physics, CastsFindTheNearestAndIgnoreWhatTheyStartIn) {
    TestWorld world(R"(
- {name: Own, components: {SphereCollider: {}}}
- {name: Near, position: [0, 5], scale: 2, components: {BoxCollider: {}}}
- {name: Far, position: [0, 9], components: {SphereCollider: {}}})");
    // Near's box of 1 is scaled to 2, so its face lies at 5 - 1 = 4 and a ball of radius 1 touches
    // it after 3. The ray of 3.9 below ends just short of that face.
    const auto hit = Use<Physics>().SphereCast(kZero, 1, kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Near");
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    EXPECT_FALSE(Use<Physics>().RayCast(kZero, kUp, 3.9f));
    EXPECT_FALSE(Use<Physics>().RayCast(kZero, kUp, 20, LayerMask{0}));
}

}  // namespace
}  // namespace Tarnwick
