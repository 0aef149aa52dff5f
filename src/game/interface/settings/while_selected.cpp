/*
 * Each frame this compares the event system's current selection with the component's own object
 * and invokes the responses on a match; without an event system nothing runs.
 */
#include "game/interface/settings/while_selected.h"

#include "engine/content/type.h"
#include "engine/ui/event_system.h"

namespace Tarnwick {

void WhileSelected::Describe(Type<WhileSelected>& type) {
    type.Field("whileSelected", &WhileSelected::whileSelected);
}

void WhileSelected::OnFrame() {
    const EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelected() == &Owner()) whileSelected.Invoke();
}

}  // namespace Tarnwick
