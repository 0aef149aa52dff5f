/*
 * Shows a hit by starting a routine that switches the flash look on, waits for flashTime and
 * switches it off again. StartFlash holds the guard: while isFlashing is true it ignores further
 * hits. It calls the virtual Flashing, so FlashSprite keeps the guard but brings its own wait and
 * its own way of showing the flash. Enabling either component, or calling Spawn, returns to the
 * plain look and clears the guard.
 */
#include "game/presentation/effects/flash.h"

#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/framework/records/themes.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void Flash::Describe(Type<Flash>& type) {
    type.Field("flashTime", &Flash::flashTime, Required)
        .Field("sprite", &Flash::sprite)
        .Operation("StartFlash", &Flash::StartFlash)
        .Operation("SwitchMaterial", &Flash::SwitchMaterial)
        .Operation("Spawn", &Flash::Spawn);
}

void Flash::StartFlash() {
    if (Owner().IsActive() && !isFlashing) StartRoutine(Flashing());
}

void Flash::SwitchMaterial(int matNumber) {
    // The sprite works opposite to the meshes: 0 gives it alpha 1 and any other number alpha 0.
    if (sprite) sprite->SetColor(kWhite.WithAlpha(matNumber == 0 ? 1.0f : 0.0f));
    for (Renderer* target : materials) {
        if (!target) continue;
        if (Material* own = target->OwnMaterial()) own->SetInt("_FlashBool", matNumber);
    }
}

void Flash::Spawn() {
    SwitchMaterial(0);
    isFlashing = false;
}

void Flash::OnEnable() {
    SwitchMaterial(0);
    isFlashing = false;
}

Routine Flash::Flashing() {
    // The meshes are gathered on the first flash, not on enabling, so until then SwitchMaterial
    // finds `materials` empty and touches just the sprite.
    if (firstTimeFlashing) {
        firstTimeFlashing = false;
        Owner().CollectInChildren(meshRenderers);
        for (MeshRenderer* found : meshRenderers) {
            if (found) materials.emplace_back(found->Owner().Get<Renderer>());
        }
        SwitchMaterial(0);
    }
    isFlashing = true;
    SwitchMaterial(1);
    co_await Toolbox::WaitForSeconds(flashTime->Value);
    SwitchMaterial(0);
    isFlashing = false;
}

void FlashSprite::Describe(Type<FlashSprite>& type) {
    type.Field("colorData", &FlashSprite::colorData, Required);
}

void FlashSprite::SwitchMaterial(int num) {
    for (SpriteRenderer* target : renderer) {
        // Any number but 0 picks the see-through colour in colors[1].
        if (target) target->SetColor(colors[static_cast<std::size_t>(num != 0)]);
    }
}

void FlashSprite::OnEnable() {
    renderer.clear();
    Owner().CollectInChildren(renderer);
    // Copies, so a later change to the shared colour shows from the next enabling on.
    colors[0] = colorData->color;
    colors[1] = colorData->color.WithAlpha(0);
    SwitchMaterial(0);
    // A pickup put away during its flash would otherwise never flash again.
    isFlashing = false;
}

Routine FlashSprite::Flashing() {
    isFlashing = true;
    SwitchMaterial(1);
    // With a flashTime of 0.1 and a start at 10.0, the sprites come back in the first frame at or
    // after 10.1.
    const double start = Time().Now();
    while (Time().Now() < start + flashTime->Value) co_await NextFrame();
    SwitchMaterial(0);
    isFlashing = false;
}

}  // namespace Tarnwick
