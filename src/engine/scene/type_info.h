#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Tarnwick {

class Node;
class Reader;
struct TypeInfo;

template <class T>
class Type;

// Members of any class are stored as members of this one, and cast back by the function that knows better.
struct Erased {};
using ErasedField = char Erased::*;
using ErasedMethod = void (Erased::*)();

template <class Method>
ErasedMethod Erase(Method method) {
    return reinterpret_cast<ErasedMethod>(method);
}

/// What components, assets and objects have in common: content knows their type by name.
class Described : public Referable {
public:
    const TypeInfo& GetType() const { return *type; }

    /// What is wrong with the values that content gave, if anything. Reported with file and line.
    virtual std::string Problem() const { return {}; }

    /// A described field by name, or null if there is none of that type. For animation.
    template <class T>
    T* FindField(std::string_view name) {
        return static_cast<T*>(FindField(name, TypeName<T>()));
    }

protected:
    const TypeInfo* type = nullptr;

private:
    friend struct TypeInfo;

    void* FindField(std::string_view name, std::string_view typeName);
};

struct FieldInfo {
    std::string_view name;
    std::string_view typeName;
    bool required;
    ErasedField member;
    void* (*locate)(void* instance, ErasedField member);
    void (*read)(Reader& reader, const Node& node, void* field);
};

struct OperationInfo {
    std::string_view name;
    ErasedMethod method;

    /// Set if the operation takes no argument, and so can also answer a message.
    void (*call)(void* instance, ErasedMethod method);

    /// Set if it takes one: reads that argument and returns the finished call.
    std::function<void()> (*bind)(void* instance, ErasedMethod method, Reader& reader, const Node& argument);
};

/// The hooks that the world calls again and again. It calls them only on types that override them.
enum class Tick { Step, Frame, AfterFrame };
inline constexpr std::size_t kTickCount = 3;

/// Everything known about a type at run time. Classes fill it in through `Type`, in content/type.h.
struct TypeInfo {
    enum class Kind { Record, Object, Component, Asset, FileAsset };

    template <class Member>
    struct Found {
        const Member* member = nullptr;
        const TypeInfo* owner = nullptr;  ///< This type, or the base that declares the member.

        explicit operator bool() const { return member; }
    };

    std::string_view name;
    Kind kind = Kind::Record;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    int index = 0;     ///< Position in the registry.
    int runOrder = 0;  ///< Lower runs first; equal ones run in the order of the registry.
    std::array<bool, kTickCount> ticks{};

    Described* (*construct)() = nullptr;           ///< Null for an abstract type.
    void* (*cast)(Described* instance) = nullptr;  ///< Gives null for an instance of another type.

    /// A new instance, which the caller owns.
    Described* Make() const;

    Found<FieldInfo> FindField(std::string_view fieldName) const;
    Found<OperationInfo> FindOperation(std::string_view operationName) const;
};

}  // namespace Tarnwick
