/*
 * Registers a weapon tag's name and an object's description, type and tags.
 */
#include "game/framework/object_details.h"

#include "engine/content/type.h"

namespace Tarnwick {

void WeaponTag::Describe(Type<WeaponTag>& type) {
    type.Field("weaponName", &WeaponTag::weaponName);
}

// objectType is the one Required field here: an object may go without tags, but not without a
// type.
void ObjectDetails::Describe(Type<ObjectDetails>& type) {
    type.Field("objectDescription", &ObjectDetails::objectDescription)
        .Field("objectType", &ObjectDetails::objectType, Required)
        .Field("objectTags", &ObjectDetails::objectTags)
        .CarriedBy("game", "which tells damage and detection what each object is");
}

}  // namespace Tarnwick
