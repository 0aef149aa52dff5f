/*
 * Flies and fires the first-generation ship, keeps its energy, breaks objects that have health and
 * runs a weapon heat meter. The controller's frame update turns input into the thrusting and
 * shooting flags; its physics step reads the first, and the ship's energy pays for both. Damage
 * only lowers energy or health: the frame update notices zero, starts the death once, and a
 * routine explodes the object and switches it off a frame later. The heat meter stands apart from
 * this and works through shared variable objects.
 */
#include "game/legacy/first_generation/player_old.h"

#include "engine/audio/sound_source.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/combat/energy/energy_player.h"
#include "game/combat/shared.h"
#include "game/framework/global_game_variables.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/teaser_manager.h"
#include "game/legacy/utility/steering.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kMainColor = "_BaseColor";

// Does nothing without a renderer or material, so the flash routines can call it unchecked.
void Paint(Renderer* renderer, Color color) {
    if (Material* material = renderer ? renderer->OwnMaterial() : nullptr)
        material->SetColor(kMainColor, color);
}

Color PaintOf(const Renderer* renderer) {
    const Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material ? material->GetColor(kMainColor) : kWhite;
}

// A missing global or a missing pause variable counts as not paused.
bool Paused(const GlobalGameVariables* global) {
    return global && global->GameIsPaused && global->GameIsPaused->value;
}

/// Takes an explosion from the old pooler, turned by a quarter, at a multiple of `size`'s scale.
void Explode(ObjectPooler* pooler, const Object& at, float scale) {
    if (!pooler) return;
    // The scale is computed from the dying object, not multiplied onto the copy's own, so a reused
    // explosion does not inherit the size of its last use.
    if (Object* explosion = pooler->GetPooledObject("explosion01", at.Position(), RandomQuarterTurn()))
        explosion->SetLocalScale(at.LocalScale() * scale);
}

}  // namespace

void PlayRandomClip(SoundSource* source, const std::vector<Ref<SoundClip>>& clips) {
    // Needs at least two clips, because the upper bound of the draw is exclusive and is already
    // one less than the size: three clips give index 0 or 1.
    if (!source || clips.size() < 2) return;
    source->clip = clips[Rng().Int(0, static_cast<int>(clips.size()) - 1)];
    source->Play();
}

// Only finds the shaker, searching upwards from the main camera's owner; the shaking comes from
// the callers' AddShakeEvent. It returns null without a main camera, so callers test the result.
ShakeTransform* MainCameraShaker() {
    Camera* main = Camera::Main();
    return main ? main->Owner().GetInParents<ShakeTransform>() : nullptr;
}

void PlayerControllerOldOld::Describe(Type<PlayerControllerOldOld>& type) {
    type.Field("global", &PlayerControllerOldOld::global)
        .Field("ship", &PlayerControllerOldOld::ship, Required)
        .Field("bulletForce", &PlayerControllerOldOld::bulletForce)
        .Field("ROFBase", &PlayerControllerOldOld::ROFBase)
        .Field("ROFMax", &PlayerControllerOldOld::ROFMax)
        .Field("ROFIncrease", &PlayerControllerOldOld::ROFIncrease)
        .Field("bulletSpawn", &PlayerControllerOldOld::bulletSpawn, Required)
        .Field("playerId", &PlayerControllerOldOld::playerId)
        .Field("shipExhaust", &PlayerControllerOldOld::shipExhaust)
        .Field("exhaustStartSizeOn", &PlayerControllerOldOld::exhaustStartSizeOn)
        .Field("exhaustStartSizeOff", &PlayerControllerOldOld::exhaustStartSizeOff)
        .Field("maxSpeed", &PlayerControllerOldOld::maxSpeed)
        .Field("mouseSensitivity", &PlayerControllerOldOld::mouseSensitivity)
        .Field("thrustMax", &PlayerControllerOldOld::thrustMax)
        .Field("thrustIncrement", &PlayerControllerOldOld::thrustIncrement)
        .Field("radius", &PlayerControllerOldOld::radius)
        .Field("rocketOn", &PlayerControllerOldOld::rocketOn)
        .Field("rocketOff", &PlayerControllerOldOld::rocketOff)
        .Field("rocketLoop", &PlayerControllerOldOld::rocketLoop)
        .FindsObject("Input Direction");
}

void PlayerControllerOldOld::OnCreate() {
    player = &Use<Input>().Player(playerId);
    // The order of the sound sources on the owner gives them their roles: 0 plays the thrust
    // start, 1 the engine loop and 2 the thrust end. Source() returns null for a missing one, and
    // that sound is then skipped.
    audioSource.clear();
    for (const auto& component : Owner().Components()) {
        if (auto* source = dynamic_cast<SoundSource*>(component.get())) audioSource.push_back(source);
    }
    shipDirection = TheWorld().Find("Input Direction");
}

void PlayerControllerOldOld::OnStart() {
    Use<Input>().SetPointerLocked(true);
    for (std::size_t i = 0; i < shipExhaust.size(); ++i) {
        shipExhaustParticles[i] = shipExhaust[i] ? shipExhaust[i]->Get<ParticleEffect>() : nullptr;
    }
    rb = Owner().Get<RigidBody>();
    objectPooler = ObjectPooler::SharedInstance;
    playerEnergy = Owner().Get<PlayerEnergyOld>();
    if (SoundSource* loop = Source(1)) {
        loop->clip = rocketLoop;
        loop->loop = true;
    }
    curROF = ROFBase;
}

void PlayerControllerOldOld::OnStep() {
    const float step = Time().Delta();
    moveVectorX = std::clamp(player->Axis("Move Horizontal"), -1.0f, 1.0f);
    moveVectorY = std::clamp(player->Axis("Move Vertical"), -1.0f, 1.0f);
    direction = SteerDirection(direction, moveVectorX, moveVectorY, mouseSensitivity);
    // The marker is placed around the origin, so its position read back is itself the heading
    // vector. Without a marker object the same vector is used directly.
    const Vec3 marker{direction * radius, 0};
    if (shipDirection) shipDirection->SetPosition(marker);
    Owner().SetRotation(RotationZ(HeadingOf(shipDirection ? shipDirection->Position() : marker)));

    if (rb) {
        if (thrusting) {
            rb->drag = 0.35f;
            // Thrust builds up by one increment a physics step and drops to zero on release. With
            // the defaults of 2 and 20, full thrust takes ten steps.
            thrust = std::min(thrustMax, thrust + thrustIncrement);
            SetExhaust(shipExhaustParticles, exhaustStartSizeOn);
        } else {
            rb->drag = 0.1f;
            thrust = 0;
            SetExhaust(shipExhaustParticles, exhaustStartSizeOff);
        }
        rb->AddForce(Owner().Right() * thrust);
        // Caps the speed but keeps the direction: with a limit of 5, a velocity of (6, 8) has
        // length 10 and becomes (3, 4).
        if (glm::length(rb->velocity) > maxSpeed) rb->velocity = Normalised(rb->velocity) * maxSpeed;
    }
    if (ship) ship->SetLocalRotation(ship->LocalRotation() * RotationAbout(kRight, 100 * step));
}

void PlayerControllerOldOld::OnFrame() {
    if (Paused(global)) return;
    const bool held = player->Held("Thrust");
    // Here thrusting still holds the previous frame's state, so comparing it with held finds the
    // press and the release, and the sounds start and stop once for each. It must be updated after
    // both tests.
    if (held && !thrusting) {
        PlayRandomClip(Source(0), rocketOn);
        if (SoundSource* loop = Source(1)) loop->Play();
    } else if (!held && thrusting) {
        if (SoundSource* loop = Source(1)) loop->Stop();
        PlayRandomClip(Source(2), rocketOff);
    }
    thrusting = held;

    // True only in a frame that fires, since PlayerEnergyOld charges shootEnergy for every frame
    // in which it sees the flag.
    shooting = false;
    if (!player->Held("Fire")) {
        // Letting go resets the firing interval but not nextShot, so tapping the button cannot
        // beat the wait set by the last shot.
        curROF = ROFBase;
        firstShot = true;
        return;
    }
    const double now = Time().Now();
    if (now < nextShot) return;
    nextShot = now + curROF;
    // curROF is the wait between shots in seconds, so a rising rate means a falling number. With
    // base 0.5, ROFMax 0.25 and ROFIncrease 0.125, the waits are 0.5, 0.375, 0.25 and then 0.25
    // for as long as fire is held.
    curROF = curROF > ROFMax ? curROF - ROFIncrease : ROFMax;
    if (objectPooler && bulletSpawn && ship) {
        Object* shot = objectPooler->GetPooledObject("bullet", bulletSpawn->Position(), ship->Rotation());
        // Recoil: a push on the body against the direction it faces.
        if (rb) rb->AddForce(-Owner().Right() * 100.0f);
        firstShot = false;
        if (Bullet* bullet = shot ? shot->Get<Bullet>() : nullptr) {
            bullet->AddRelativeForce(bulletForce);
            bullet->BulletShotBy(0);
            bullet->damage = 1;
        }
    }
    shooting = true;
}

void PlayerEnergyOld::Describe(Type<PlayerEnergyOld>& type) {
    type.Field("startEnergy", &PlayerEnergyOld::startEnergy)
        .Field("shootEnergy", &PlayerEnergyOld::shootEnergy)
        .Field("thrustEnergy", &PlayerEnergyOld::thrustEnergy)
        .Field("damageEnergy", &PlayerEnergyOld::damageEnergy)
        .Field("rechargeRate", &PlayerEnergyOld::rechargeRate)
        .Field("timeBeforeRecharge", &PlayerEnergyOld::timeBeforeRecharge)
        .Field("energyBar", &PlayerEnergyOld::energyBar)
        .Field("dataHit", &PlayerEnergyOld::dataHit)
        .Field("dataDeath", &PlayerEnergyOld::dataDeath)
        .Field("deathSFX", &PlayerEnergyOld::deathSFX)
        .Operation("TakeDamage", &PlayerEnergyOld::TakeDamage,
                   MayBeWired("a response that damages the old ship"));
}

void PlayerEnergyOld::OnCreate() {
    playerController = Owner().Get<PlayerControllerOldOld>();
}

void PlayerEnergyOld::OnStart() {
    gameManager = GameManagerOld::instance;
    objectPooler = ObjectPooler::SharedInstance;
    energy = startEnergy;
    st = MainCameraShaker();
    renderer = Owner().GetInChildren<Renderer>();
    originalColor = PaintOf(renderer);
}

// Read at the time of the call, so a flash ends in the theme material's present colour; the colour
// saved at start is only the fallback.
Color PlayerEnergyOld::ShipColor() const {
    const TeaserManager* teaser = gameManager ? gameManager->teaserManager.Get() : nullptr;
    return teaser && teaser->player01Material ? teaser->player01Material->GetColor(kMainColor)
                                              : originalColor;
}

void PlayerEnergyOld::OnFrame() {
    for (Image* bar : energyBar) {
        // The bars show energy as a share of startEnergy, which must not be zero: 2.5 of 10 fills
        // a quarter. They are set before this frame's costs are taken.
        if (bar) bar->SetFillAmount(energy / startEnergy);
    }
    const bool shot = playerController && playerController->shooting;
    const bool thrusting = playerController && playerController->thrusting;
    const double now = Time().Now();
    if (shot) {
        energy -= shootEnergy;
        // Despite its name this holds the time of the last shot or hit; the delay is added in the
        // test below. A shot at 10.0 with a delay of 1 allows recharging after 11.0.
        nextRecharge = now;
    }
    if (thrusting) energy -= thrustEnergy;
    if (!shot && energy < startEnergy) {
        if (now > nextRecharge + timeBeforeRecharge) {
            if (thrusting) {
                energy += rechargeRate / 4;
                Log::Info("Recharging at half speed...");
            } else {
                energy += rechargeRate;
                Log::Info("Recharging...");
            }
        } else {
            Log::Info("Can't recharge yet.");
        }
    } else if (energy > startEnergy) {
        // Recharging may overshoot the top, and a later frame trims it: 9.95 plus 0.1 gives 10.05,
        // which then returns to 10.
        energy = startEnergy;
    }

    // The ship blows up once; it is switched off a frame later.
    if (energy <= 0 && !dying) {
        dying = true;
        energy = 0;
        Log::Info("End game");
        // The reload runs as the manager's routine, not the ship's, because DeathRoutine switches
        // the ship's object off.
        if (gameManager) gameManager->StartRoutine(gameManager->Reload());
        if (st) st->AddShakeEvent(dataDeath);
        StartRoutine(DeathRoutine());
    }

    if (!gameManager) return;
    // The share of the remaining distance that the cutoff moves in this frame. A 0.02 second frame
    // gives 0.1, taking 5000 to 4560 on the way to 600; the clamp keeps a long frame from
    // overshooting.
    const float ease = std::clamp(5 * Time().Delta(), 0.0f, 1.0f);
    const bool low = energy <= 0.15f * startEnergy;
    for (LowPassFilter* filter : gameManager->lowPass) {
        if (!filter) continue;
        if (low) {
            if (!energyIsLow) {
                // Raised before the routine starts, because the routine loops only while it is
                // set. It also keeps the second filter and later frames from starting another. As
                // this sits inside the filter loop, the low-energy flashing needs at least one
                // filter.
                energyIsLow = true;
                StartRoutine(LowEnergyFlashing());
            }
            // The target of 600 lies below the stopping point of 800, so the easing really passes
            // it instead of creeping towards it forever.
            if (filter->cutoffFrequency > 800)
                filter->cutoffFrequency += (600 - filter->cutoffFrequency) * ease;
        } else {
            if (filter->cutoffFrequency < 5000)
                filter->cutoffFrequency += (5000 - filter->cutoffFrequency) * ease;
            energyIsLow = false;
        }
    }
}

// Only subtracts and restarts the recharge delay; OnFrame finds out whether the ship died.
// damageEnergy is overwritten and so holds the size of the latest hit.
void PlayerEnergyOld::TakeDamage(float power) {
    damageEnergy = power;
    energy -= power;
    nextRecharge = Time().Now();
    if (st) st->AddShakeEvent(dataHit);
    StartRoutine(HitFlash());
}

Routine PlayerEnergyOld::HitFlash() {
    Log::Info("flashing!");
    Paint(renderer, kWhite);
    co_await Seconds(0.1f);
    Paint(renderer, ShipColor());
}

// Shows the bars for a tenth of a second and leaves them transparent. All bars take the first
// one's red, green and blue.
Routine PlayerEnergyOld::EnergyBarFlash() {
    const Color first = !energyBar.empty() && energyBar[0] ? energyBar[0]->color : kWhite;
    for (Image* bar : energyBar) {
        if (bar) bar->color = {first.r, first.g, first.b, 1};
    }
    co_await Seconds(0.1f);
    for (Image* bar : energyBar) {
        if (bar) bar->color = {first.r, first.g, first.b, 0};
    }
}

Routine PlayerEnergyOld::LowEnergyFlashing() {
    Log::Info("Low Energy!");
    const Color remembered = !energyBar.empty() && energyBar[0] ? energyBar[0]->color : kWhite;
    // Each round lasts 0.2 seconds against flashes of 0.1, so ship and bars spend about half of it
    // in each state. Clearing energyIsLow in OnFrame ends the loop at its next test.
    while (energyIsLow) {
        StartRoutine(HitFlash());
        StartRoutine(EnergyBarFlash());
        co_await Seconds(0.2f);
    }
    Paint(renderer, ShipColor());
    // EnergyBarFlash ends with alpha 0, so the bars must be made opaque again here or they would
    // stay hidden.
    for (Image* bar : energyBar) {
        if (bar) bar->color = {remembered.r, remembered.g, remembered.b, 1};
    }
}

Routine PlayerEnergyOld::DeathRoutine() {
    co_await NextFrame();
    if (gameManager) {
        // Opens the filters at once, as OnFrame would only ease them and the ship is about to be
        // switched off.
        for (LowPassFilter* filter : gameManager->lowPass) {
            if (filter) filter->cutoffFrequency = 5000;
        }
        // The upper bound is exclusive, so every clip can be drawn; an empty list must be kept
        // out.
        if (!deathSFX.empty())
            gameManager->PlaySFX(deathSFX[Rng().Int(0, static_cast<int>(deathSFX.size()))]);
    }
    Explode(objectPooler, Owner(), 3);
    Paint(renderer, originalColor);
    Owner().SetActive(false);
}

void HealthOld::Describe(Type<HealthOld>& type) {
    type.Field("startHealth", &HealthOld::startHealth)
        .Field("health", &HealthOld::health)
        .Field("pointValue", &HealthOld::pointValue)
        .Field("data", &HealthOld::data)
        .Field("deathSFX", &HealthOld::deathSFX)
        .Operation("TakeDamage", &HealthOld::TakeDamage, MayBeWired("a response that damages an old object"));
}

void HealthOld::OnStart() {
    gameManager = GameManagerOld::instance;
    objectPooler = ObjectPooler::SharedInstance;
    st = MainCameraShaker();
    renderer = Owner().GetInChildren<Renderer>();
    originalColor = PaintOf(renderer);
}

void HealthOld::OnFrame() {
    // Scored and removed once a life, however many frames the removal takes.
    if (health > 0 || dying) return;
    // Two hits in one frame still count as one death: health 1 less 1 and 1 is -1, and the score
    // is added once. OnEnable clears the flag for the object's next life.
    dying = true;
    if (gameManager) gameManager->UpdateScore(pointValue);
    if (st) st->AddShakeEvent(data);
    StartRoutine(Removal());
}

void HealthOld::TakeDamage(int power) {
    Log::Info("*Takes Damage*");
    health -= power;
    StartRoutine(Flash());
}

Routine HealthOld::Flash() {
    Log::Info("flashing!");
    Paint(renderer, kWhite);
    co_await Seconds(0.1f);
    Paint(renderer, originalColor);
}

Routine HealthOld::Removal() {
    co_await NextFrame();
    if (gameManager && !deathSFX.empty())
        gameManager->PlaySFX(deathSFX[Rng().Int(0, static_cast<int>(deathSFX.size()))]);
    // Objects tagged "Enemy" get the larger explosion: at a local scale of 2 it is 4, for others
    // 1.5.
    Explode(objectPooler, Owner(), Owner().tag == "Enemy" ? 2 : 0.75f);
    // Restores the colour before switching off, so that an object removed in the middle of a Flash
    // is not left white for its next use.
    Paint(renderer, originalColor);
    Owner().SetActive(false);
}

// The fields marked Required are dereferenced without a test; global and the two sounds may be
// left empty.
void Overheat::Describe(Type<Overheat>& type) {
    type.Field("global", &Overheat::global)
        .Field("rechargeRate", &Overheat::rechargeRate, Required)
        .Field("maxHeat", &Overheat::maxHeat, Required)
        .Field("currentHeat", &Overheat::currentHeat, Required)
        .Field("shouldRecharge", &Overheat::shouldRecharge, Required)
        .Field("rechargeDelay", &Overheat::rechargeDelay, Required)
        .Field("rechargingAudio", &Overheat::rechargingAudio)
        .Field("fullChargeAudio", &Overheat::fullChargeAudio)
        .Operation("AddHeat", &Overheat::AddHeat, MayBeWired("a response that heats the old weapon"))
        .Operation("Delay", &Overheat::Delay, MayBeWired("a response that delays the old weapon's cooling"));
}

void Overheat::OnStart() {
    playerEnergy = Owner().Get<EnergyPlayer>();
    // The heat lives in a variable object outside this component, so it is set to zero at the
    // start.
    currentHeat->Value = 0;
}

void Overheat::OnFrame() {
    if (Paused(global)) return;
    if (currentHeat->Value > 0) {
        CoolDown();
    } else {
        currentHeat->Value = 0;
    }
    if (currentHeat->Value < maxHeat->Value) overheating = false;
}

// Cooling starts once the time set by Delay has passed, and goes on until the heat is gone or
// Delay clears shouldRecharge. At a rate of 20 a second, a heat of 10 lasts half a second.
void Overheat::CoolDown() {
    if (Time().Now() >= nextRecharge && currentHeat->Value > 0) shouldRecharge->value = true;
    if (!shouldRecharge->value) return;
    if (currentHeat->Value > 0) {
        currentHeat->Value -= Time().Delta() * rechargeRate->Value;
        // Tested before recharging is set, so the sound starts on the first cooling frame only.
        if (!recharging && rechargingAudio) rechargingAudio->Play();
        recharging = true;
    }
    // Cooled down in this frame: the next would find no heat and never come here, leaving the recharge
    // running and its sound looping.
    if (currentHeat->Value > 0) return;
    currentHeat->Value = 0;
    shouldRecharge->value = false;
    recharging = false;
    if (rechargingAudio) rechargingAudio->Stop();
    if (fullChargeAudio) fullChargeAudio->PlaySingle(Owner());
}

// The amount is a share of maxHeat, and the test looks at the heat before adding, so the last
// addition may pass the top. With a maximum of 100 and 0.4 a call, heat goes 40, 80, 120; the next
// call takes 40 energy instead. This does not postpone cooling, which is left to Delay.
void Overheat::AddHeat(float amount) {
    if (currentHeat->Value < maxHeat->Value) {
        overheating = false;
        currentHeat->Value += maxHeat->Value * amount;
    } else {
        if (playerEnergy) playerEnergy->UpdateEnergy(-maxHeat->Value * amount);
        overheating = true;
    }
}

// Stops any cooling under way and restarts the wait: called at 10.0 with a delay of 2, it lets
// CoolDown resume from 12.0.
void Overheat::Delay() {
    shouldRecharge->value = false;
    recharging = false;
    nextRecharge = Time().Now() + rechargeDelay->Value;
    if (rechargingAudio) rechargingAudio->Stop();
}

}  // namespace Tarnwick
