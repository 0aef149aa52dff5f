/*
 * Keeps the registered types and finds them by name. Insert makes the entry with what it takes
 * from its base, and the templates in the header then fill in the rest, so a base has to be
 * registered before the types derived from it.
 */
#include "engine/content/type.h"

#include <stdexcept>

#include "engine/content/project.h"

namespace Tarnwick {

TypeRegistry::TypeRegistry() {
    const auto addRoot = [this]<class T>(T*, TypeInfo::Kind kind) -> TypeInfo& {
        TypeInfo& info = Insert(TypeName<T>(), nullptr);
        info.kind = kind;
        Fill<T>(info);
        return info;
    };
    addRoot(static_cast<Object*>(nullptr), TypeInfo::Kind::Object);
    // Without a constructor, content cannot create a bare Component or Asset, though fields can
    // still refer to one.
    addRoot(static_cast<Component*>(nullptr), TypeInfo::Kind::Component).construct = nullptr;
    addRoot(static_cast<Asset*>(nullptr), TypeInfo::Kind::Asset).construct = nullptr;
    addRoot(static_cast<Template*>(nullptr), TypeInfo::Kind::FileAsset);
    Add<Project>();
    Add<TextAsset>();
}

TypeInfo& TypeRegistry::Insert(std::string_view name, const TypeInfo* base) {
    if (Find(name)) throw std::logic_error(fmt::format("The type {} is registered twice.", name));
    // Held by pointer, so that its address stays valid for derived types and the name map as the
    // list grows.
    TypeInfo& info = *types.emplace_back(new TypeInfo{.name = name, .base = base});
    info.index = static_cast<int>(types.size()) - 1;
    if (base) {
        info.kind = base->kind;
        // Copied before the type describes itself, so that its own RunOrder can replace the
        // base's.
        info.runOrder = base->runOrder;
    }
    typesByName[name] = &info;
    return info;
}

TypeRegistry& TypeRegistry::AddCheck(void (*check)(Content&)) {
    checks.push_back(check);
    return *this;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return *type;
    throw std::logic_error(fmt::format("The type {} is not registered.", name));
}

}  // namespace Tarnwick
