#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A mark on an object or an item. Some checks compare the asset itself, others its name.
class ObjectTag : public Asset {};

/// What an object is, and so whose side it is on.
class ObjectType : public ObjectTag {};

/// Marks a pilot, weapon or ship, so that objectives can ask for it.
class WeaponTag : public ObjectTag {
public:
    static void Describe(Type<WeaponTag>& type);

    std::string weaponName;
};

/// Tells contact and sensing code what it has touched.
class ObjectDetails : public Component {
public:
    static void Describe(Type<ObjectDetails>& type);

    std::string objectDescription;
    Ref<ObjectType> objectType;
    std::vector<Ref<ObjectTag>> objectTags;
};

}  // namespace Tarnwick
