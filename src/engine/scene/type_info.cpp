/*
 * Finds described fields and operations by name along a type's chain of bases, and makes instances
 * that know their type.
 */
#include "engine/scene/type_info.h"

namespace Tarnwick {
namespace {

template <class Member>
TypeInfo::Found<Member> Find(const TypeInfo* type, std::vector<Member> TypeInfo::*members,
                             std::string_view name) {
    // The nearest declaration wins: a type's own member hides one of the same name in a base.
    for (; type; type = type->base) {
        for (const Member& member : type->*members) {
            if (member.name == name) return {&member, type};
        }
    }
    return {};
}

}  // namespace

void* Described::FindField(std::string_view name, std::string_view typeName) {
    const auto [field, owner] = type->FindField(name);
    // A member pointer fits the class that declares it, so the instance is cast to the owner
    // first.
    return field && field->typeName == typeName ? field->locate(owner->cast(this), field->member) : nullptr;
}

Described* TypeInfo::Make() const {
    Described* instance = construct();
    // Set after construction, so a constructor must not call GetType.
    instance->type = this;
    return instance;
}

TypeInfo::Found<FieldInfo> TypeInfo::FindField(std::string_view fieldName) const {
    return Find(this, &TypeInfo::fields, fieldName);
}

TypeInfo::Found<OperationInfo> TypeInfo::FindOperation(std::string_view operationName) const {
    return Find(this, &TypeInfo::operations, operationName);
}

}  // namespace Tarnwick
