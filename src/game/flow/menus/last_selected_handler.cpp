/*
 * Remembers one control for a menu page and selects it again whenever the page is enabled.
 * OnCreate finds the event system and picks the starting control, buttons replace that choice
 * through SetLastSelectedObject, and OnEnable hands it back to the event system a frame later.
 */
#include "game/flow/menus/last_selected_handler.h"

#include "engine/content/type.h"
#include "engine/ui/event_system.h"
#include "game/framework/global_game_variables.h"

namespace Tarnwick {

void LastSelectedHandler::Describe(Type<LastSelectedHandler>& type) {
    type.Field("firstSelectedObject", &LastSelectedHandler::firstSelectedObject)
        .Field("setCharacter", &LastSelectedHandler::setCharacter)
        .Field("setWeapon", &LastSelectedHandler::setWeapon)
        .Field("setShip", &LastSelectedHandler::setShip)
        .Field("selectableObjects", &LastSelectedHandler::selectableObjects)
        .Operation("SetLastSelectedObject", &LastSelectedHandler::SetLastSelectedObject,
                   Wired("the menu pages' buttons"))
        .Operation("SetLastSelectedCharacter", &LastSelectedHandler::SetLastSelectedCharacter)
        .FindsObject("EventSystem")
        .MayBeCarriedBy("title", "which selects a page's last chosen button again")
        .MayBeCarriedBy("game", "which selects a page's last chosen button again");
}

void LastSelectedHandler::OnCreate() {
    if (Object* found = TheWorld().Find("EventSystem")) eventSystem = found->Get<EventSystem>();
    // The first object goes in before the character is looked up, so it remains the choice if that
    // lookup finds nothing usable.
    lastSelectedObject = firstSelectedObject;
    if (setCharacter) SetLastSelectedCharacter();
}

void LastSelectedHandler::OnEnable() {
    if (!eventSystem) return;
    // The old selection is dropped now and the new one made on the next frame, so the control sees
    // a real change even if it was selected before.
    eventSystem->ClearSelection();
    StartRoutine(SelectNextFrame());
}

Routine LastSelectedHandler::SelectNextFrame() {
    co_await NextFrame();
    if (eventSystem) eventSystem->SetSelected(lastSelectedObject.Get());
}

void LastSelectedHandler::SetLastSelectedCharacter() {
    const PlayerLoadoutData* loadout = GlobalGameVariables::Instance().playerData.Get();
    if (!loadout || !loadout->selectedCharacterNum) return;
    const int index = loadout->selectedCharacterNum->value;
    // An index outside the list leaves the choice as it was: with four objects, 0 to 3 are
    // accepted and 4 is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < selectableObjects.size())
        lastSelectedObject = selectableObjects[static_cast<std::size_t>(index)];
}

}  // namespace Tarnwick
