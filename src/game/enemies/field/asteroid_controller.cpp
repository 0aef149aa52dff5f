/*
 * Gives an asteroid a random push and spin whenever it is enabled, then announces the spawn to its
 * object.
 */
#include "game/enemies/field/asteroid_controller.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/combat/movement/velocity_handler.h"

namespace Tarnwick {

void AsteroidController::Describe(Type<AsteroidController>& type) {
    type.Field("maxThrust", &AsteroidController::maxThrust)
        .Field("maxTorque", &AsteroidController::maxTorque)
        .Field("terminalVelocity", &AsteroidController::terminalVelocity)
        .Operation("SetAsteroidPhysics", &AsteroidController::SetAsteroidPhysics)
        .CarriedBy("game", "which moves the play-field asteroids");
}

void AsteroidController::OnCreate() {
    rb = Owner().Get<RigidBody>();
    velocityHandler = Owner().Get<VelocityHandler>();
}

void AsteroidController::OnEnable() {
    SetAsteroidPhysics();
    Owner().Send("Spawn");
}

void AsteroidController::SetAsteroidPhysics() {
    if (!rb) return;
    // Drops the speed left from an earlier life, so a reused asteroid does not add its new push to
    // the old drift.
    rb->velocity = kZero;
    if (velocityHandler) velocityHandler->terminalVelocity = terminalVelocity;

    Random& random = Rng();
    // Each axis is drawn by itself, so a diagonal push can exceed maxThrust: with 10 it reaches
    // about 14.1.
    const float fx = random.Float(-maxThrust, maxThrust);
    const float fy = random.Float(-maxThrust, maxThrust);
    const float t1 = random.Float(-maxTorque, maxTorque);
    const float t2 = random.Float(-maxTorque, maxTorque);
    const float t3 = random.Float(-maxTorque, maxTorque);

    const Object& self = Owner();
    // The push is chosen in the asteroid's own x and y and then rotated into world space.
    rb->AddForce(self.Rotation() * Vec3(fx, fy, 0));
    rb->AddTorque(t1 * self.Right());
    rb->AddTorque(t2 * self.Up());
    rb->AddTorque(t3 * self.Forward());
}

}  // namespace Tarnwick
