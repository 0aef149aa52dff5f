/*
 * Adds the combat components and the explosion action to a type registry, in groups: movement,
 * energy and damage, weapons and bullets, then abilities, mines and the player. Calls to Add
 * chain, and a second template argument names the base class of the type being added. Where this
 * function adds both a base and a type derived from it, the base comes first. A new combat type
 * needs its header included above and an entry in its group here.
 */
#include "game/combat/combat_types.h"

#include "engine/content/type.h"
#include "game/combat/abilities/ability.h"
#include "game/combat/abilities/ability_blink.h"
#include "game/combat/abilities/ability_charge.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/abilities/ability_focus.h"
#include "game/combat/abilities/ability_octomines.h"
#include "game/combat/abilities/ability_shield.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/bullets/bullet_big_shot.h"
#include "game/combat/bullets/bullet_bomb.h"
#include "game/combat/bullets/bullet_firework.h"
#include "game/combat/bullets/bullet_homing_missile.h"
#include "game/combat/bullets/object_scaler.h"
#include "game/combat/damage/death.h"
#include "game/combat/damage/destroy_after_seconds.h"
#include "game/combat/damage/destroy_on_collision.h"
#include "game/combat/damage/explosion.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/energy/energy_player.h"
#include "game/combat/energy/recharge.h"
#include "game/combat/mines/proxy_mine_controller.h"
#include "game/combat/mines/proxy_mine_detection.h"
#include "game/combat/mines/proxy_mine_manager.h"
#include "game/combat/movement/drag_handler.h"
#include "game/combat/movement/screen_wrap.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship.h"
#include "game/combat/movement/turn_ship_no_phys.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_death.h"
#include "game/combat/player/rumble_handler.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Tarnwick {

void RegisterCombatTypes(TypeRegistry& types) {
    // Types added without a second argument, like these, state no base to the registry.
    types.Add<VelocityHandler>().Add<DragHandler>().Add<Thrust>().Add<TurnShipNoPhys>().Add<TurnShip>();
    types.Add<ScreenWrap>();

    // EnergyPlayer is entered as an Energy, so the second argument has to change along with the
    // class if its base ever does.
    types.Add<Energy>().Add<EnergyPlayer, Energy>().Add<Recharge>();
    types.Add<TakeDamage>().Add<Death>().Add<PlayerDeath, Death>().Add<DestroyOnCollision>();
    // The action that leaves an explosion is not a component like its neighbours. Its base,
    // GameAction, is not added by this function.
    types.Add<DestroyAfterSeconds>().Add<Explosion>().Add<GameAction_Explosion, GameAction>();

    types.Add<Weapon>().Add<WeaponBurst, Weapon>().Add<WeaponController>();
    // The bullet kinds all follow BaseBullet and name it as their base. ObjectScaler ends the
    // chain without one, because it derives straight from Component.
    types.Add<BaseBullet>()
        .Add<BulletStandard, BaseBullet>()
        .Add<BulletSpray, BaseBullet>()
        .Add<BulletBigShot, BaseBullet>()
        .Add<BulletBomb, BaseBullet>()
        .Add<BulletFirework, BaseBullet>()
        .Add<BulletHomingMissile, BaseBullet>()
        .Add<ObjectScaler>();

    types.Add<Ability>().Add<AbilityController>();
    // An ability names Ability as its base, while the manager beside it is entered without one.
    // The same pattern holds for the four abilities that follow.
    types.Add<AbilityBlink, Ability>().Add<AbilityBlinkManager>();
    types.Add<AbilityCharge, Ability>().Add<AbilityChargeManager>();
    types.Add<AbilityFocus, Ability>().Add<AbilityFocusManager>().Add<ChangeColorOverTime>();
    types.Add<AbilityShield, Ability>().Add<AbilityShieldManager>().Add<ShieldParticlesHandler>();
    types.Add<AbilityOctomines, Ability>().Add<AbilityOctomineManager>();
    types.Add<ProxyMineController>().Add<OctomineController, ProxyMineController>();
    types.Add<ProxyMineDetection>().Add<ProxyMineManager>();
    types.Add<PlayerController>().Add<RumbleHandler>();
}

}  // namespace Tarnwick
