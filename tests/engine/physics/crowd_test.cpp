/*
 * Compares the physics engine's trigger pairs and sphere casts with a plain search through all
 * colliders. A random crowd is moved to new places for eight rounds. After each move the test
 * works out the overlapping pairs itself and compares them with what the Tally components noted,
 * then does the same for 300 casts. Overlap and Sweep serve as the measure, so this tests which
 * pairs and colliders the engine considers, not the shape arithmetic itself.
 */
#include <random>
#include <set>

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_queries.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// Notes every trigger that it touches.
struct Tally : Component {
    void OnTriggerEnter(Collider& other) override { touched.insert(&other); }
    // A pair that touched in the round before may still touch in the new one. Noting Stay as well
    // puts it back after the set was cleared.
    void OnTriggerStay(Collider& other) override { touched.insert(&other); }
    // A set, so repeated notes of the same collider over several frames count once.
    std::set<const Collider*> touched;
};

/// A crowd of spheres, boxes and capsules, some with bodies and some without, and a wall that covers too
/// much of the stage to be filed with the others.
std::string CrowdScene(int count) {
    std::string scene =
        "- {name: Wall, position: [15, 25], components: {BoxCollider: {isTrigger: true, size: [80, 20, 1]}, "
        "RigidBody: {}, Tally: {}}}\n";
    const char* const shapes[] = {"SphereCollider: {isTrigger: true, radius: 0.4}",
                                  "BoxCollider: {isTrigger: true, size: [2, 0.5, 1]}",
                                  "CapsuleCollider: {isTrigger: true, radius: 0.3, height: 3, direction: X}",
                                  "SphereCollider: {isTrigger: true, radius: 1.5}"};
    // Shape goes by i % 4 and body by i % 3, so every shape occurs both with and without a body.
    // Number 5, for example, is a box with a body, and number 3 a large sphere without one.
    for (int i = 0; i < count; ++i) {
        scene += fmt::format("- {{name: '{}', components: {{{}, Tally: {{}}{}}}}}\n", i, shapes[i % 4],
                             i % 3 == 0 ? "" : ", RigidBody: {}");
    }
    return scene;
}

TEST(Physics, ACrowdMeetsAndCastsAsASearchOfEveryPairWould) {
    TypeRegistry types = MakeAllTypes();
    types.Add<Tally>();
    constexpr int kCount = 240;
    TestWorld world(CrowdScene(kCount), "", types);
    std::vector<Object*> objects{&world.At("Wall")};
    // The wall comes first, so number i stands at index i + 1.
    for (int i = 0; i < kCount; ++i) objects.push_back(&world.At(std::to_string(i)));

    // A fixed seed, so that a failing round and cast come up again on the next run with the same
    // library.
    std::mt19937 random(5);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int round = 0; round < 8; ++round) {
        // Every object somewhere new and at rest; in some rounds one far out, which stretches the grid.
        for (Object* object : objects) {
            object->Get<Tally>()->touched.clear();
            // The wall keeps its place, but its set has been cleared like the others.
            if (object->name == "Wall") continue;
            // Rounds 3 and 7 also spread the crowd in depth; in the others all centres lie in one
            // plane.
            object->SetPositionAndRotation(
                {uniform(-30, 30), uniform(-20, 20), round % 4 == 3 ? uniform(-1, 1) : 0},
                glm::angleAxis(uniform(0, 6.3f),
                               Normalised(Vec3(uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f), 1))));
        }
        if (round % 2 == 1) objects[1]->SetPosition({400, -300, 0});
        world.RunFrames(2);

        std::vector<const Collider*> colliders;
        for (Object* object : objects) colliders.push_back(object->Get<Collider>());
        for (std::size_t a = 0; a < colliders.size(); ++a) {
            const Shape shapeA = colliders[a]->WorldShape();
            std::set<const Collider*> expected;
            for (std::size_t b = 0; b < colliders.size(); ++b) {
                const Shape shapeB = colliders[b]->WorldShape();
                // Two colliders without any body between them give no trigger event, so such a
                // pair is not expected.
                if (a == b || (!colliders[a]->AttachedBody() && !colliders[b]->AttachedBody())) continue;
                // A cheap way out: shapes whose centres are further apart than their reaches
                // together cannot touch.
                if (glm::distance(shapeA.centre, shapeB.centre) > shapeA.Reach() + shapeB.Reach()) continue;
                // Asked both ways round, so the expected pairs do not depend on which shape is
                // given first.
                if (Overlap(shapeA, shapeB) || Overlap(shapeB, shapeA)) expected.insert(colliders[b]);
            }
            EXPECT_EQ(objects[a]->Get<Tally>()->touched, expected)
                << "round " << round << ", " << objects[a]->name;
        }

        for (int cast = 0; cast < 300; ++cast) {
            const Vec3 origin{uniform(-45, 45), uniform(-35, 45), 0};
            const float angle = uniform(0, 6.3f);
            // Every fiftieth cast goes straight into the depth and every seventh is tilted; the
            // rest stay in the plane.
            const Vec3 direction =
                cast % 50 == 0 ? kForward
                               : Normalised(Vec3(std::cos(angle), std::sin(angle), cast % 7 == 0 ? 0.5f : 0));
            // The radius changes with each cast and the length with every third, so nine casts go
            // through all pairs of the two. Cast 4, for example, has radius 0.3 and length 9.
            // Radius 0 makes a plain ray.
            const float radius = std::array{0.0f, 0.3f, 1.0f}[cast % 3];
            const float most = std::array{2.0f, 9.0f, Physics::kUnlimited}[cast / 3 % 3];

            // As the cast itself takes the direction.
            const Vec3 way = Normalised(direction);
            float nearest = Physics::kUnlimited;
            for (const Collider* collider : colliders) {
                if (const auto touch = Sweep(origin, radius, way, most, collider->WorldShape()))
                    nearest = std::min(nearest, touch->distance);
            }
            const auto hit = Use<Physics>().SphereCast(origin, radius, direction, most);
            // An assertion, since the lines below read the hit. kUnlimited stands for no touch at
            // all.
            ASSERT_EQ(hit.has_value(), nearest < Physics::kUnlimited)
                << "round " << round << ", cast " << cast;
            if (!hit) continue;
            EXPECT_EQ(hit->distance, nearest) << "round " << round << ", cast " << cast;
            // Compares the distance of the collider that was reported, not its identity, so either
            // of two equally near colliders is right.
            EXPECT_EQ(Sweep(origin, radius, way, most, hit->collider->WorldShape())->distance, nearest);
        }
    }
}

}  // namespace
}  // namespace Tarnwick
