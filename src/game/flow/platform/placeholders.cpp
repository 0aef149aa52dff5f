/*
 * Registers the fields of the user panel and the statistics component by name, and gives the
 * statistics component a start-up routine that ends at once.
 */
#include "game/flow/platform/placeholders.h"

#include "engine/content/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Tarnwick {

void UserAttributes::Describe(Type<UserAttributes>& type) {
    type.Field("UserImage", &UserAttributes::UserImage)
        .Field("UserDetails", &UserAttributes::UserDetails)
        .Field("UserPermissions", &UserAttributes::UserPermissions)
        .Field("MuteList", &UserAttributes::MuteList)
        .Field("AvoidList", &UserAttributes::AvoidList)
        .Field("Number", &UserAttributes::Number)
        .Field("ButtonMoreInfo", &UserAttributes::ButtonMoreInfo);
}

void Analytics::Describe(Type<Analytics>& type) {
    type.Field("environment", &Analytics::environment);
}

void Analytics::OnStart() {
    StartRoutine(StartServices());
}

// The co_return alone makes this a coroutine, so OnStart has a Routine to hand to StartRoutine
// although no step follows.
Routine Analytics::StartServices() {
    co_return;
}

}  // namespace Tarnwick
