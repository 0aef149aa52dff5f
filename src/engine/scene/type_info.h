#pragma once

#include <array>
#include <cstdint>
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

/// What the game expects the shipped content to do with an operation or a field. Together with the
/// scenes that must carry a type, these marks are the ledger of wiring that `--check-content` holds the
/// content to, so that a missing connection is a loud mistake rather than a silent empty reference.
enum class Wiring : std::uint8_t {
    None,
    Wired,       ///< An operation that some scene must call: a button, an answer to an event, an action list.
    MayBeWired,  ///< One that the scenes may call, or leave out.
    Raises,      ///< A field of events that code raises, and that some scene must answer.
    RaisesUnanswered,  ///< The same, where nothing has to answer.
    Answers,           ///< A field of events that something answers, and that something must raise.
    RaisesItsTarget,   ///< An operation that raises the event on which a response calls it.
};

/// A mark, with a few words on who wires it.
struct Mark {
    Wiring wiring = Wiring::None;
    std::string_view by;
};

constexpr Mark Wired(std::string_view by) {
    return {Wiring::Wired, by};
}
constexpr Mark MayBeWired(std::string_view by) {
    return {Wiring::MayBeWired, by};
}
inline constexpr Mark Raises{Wiring::Raises};
inline constexpr Mark RaisesUnanswered{Wiring::RaisesUnanswered};
inline constexpr Mark Answers{Wiring::Answers};
inline constexpr Mark RaisesItsTarget{Wiring::RaisesItsTarget};

struct FieldInfo {
    std::string_view name;
    std::string_view typeName;
    bool required;
    ErasedField member;
    void* (*locate)(void* instance, ErasedField member);
    void (*read)(Reader& reader, const Node& node, void* field);

    Mark mark;
    /// For a marked field: what it refers to, a reference or a list of them.
    void (*referents)(const void* field, std::vector<const Described*>& found) = nullptr;
};

struct OperationInfo {
    std::string_view name;
    ErasedMethod method;

    /// Set if the operation takes no argument, and so can also answer a message.
    void (*call)(void* instance, ErasedMethod method);

    /// Set if it takes one: reads that argument and returns the finished call.
    std::function<void()> (*bind)(void* instance, ErasedMethod method, Reader& reader, const Node& argument);

    Mark mark;
};

/// A scene that must hold a component of a type, somewhere in its objects or in the templates that it
/// refers to.
struct Carriage {
    std::string_view scene;
    std::string_view why;
    bool optional = false;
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
    std::vector<Carriage> carriedBy;

    /// Objects that the type finds by name, which every scene that carries it must have.
    std::vector<std::string_view> findsObjects;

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
