/*
 * Checks that a collision reaches the object with the body even when the collider sits on its
 * child, and that the layer matrix can switch it off. OneHit counts hits and turns its object off
 * at the first.
 */
#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// Is used up by its first hit, as a bullet is.
struct OneHit : Component {
    int hits = 0;

    void OnCollisionEnter(const Collision&) override {
        ++hits;
        // Done inside the callback, while the contact with the other sphere may still be waiting.
        // That one must be dropped.
        Owner().SetActive(false);
    }
};

TEST(Contacts, ReachTheBodyOnceAndRespectTheLayerMatrix) {
    TypeRegistry types = MakeAllTypes();
    types.Add<OneHit>();
    // Shot lies midway between Left and Right, 0.6 from each, so both contacts come up together.
    const std::string scene = R"(
- name: Shot
  components: {RigidBody: {}, OneHit: {}}
  children: [{name: Hull, components: {SphereCollider: {}}}]
- {name: Left, position: [-0.6, 0], components: {SphereCollider: {}}}
- {name: Right, position: [0.6, 0], components: {SphereCollider: {}}}
)";
    for (const bool ignored : {false, true}) {
        TestWorld world(scene, ignored ? "LayerMatrix: {Layers: {ignore: [[Default, Default]]}}" : "", types);
        world.RunFrames(5);
        EXPECT_EQ(world.Get<OneHit>("Shot").hits, ignored ? 0 : 1);
    }
}

}  // namespace

}  // namespace Tarnwick
