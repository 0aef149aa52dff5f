#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>

#include "engine/content/asset.h"
#include "engine/content/reader.h"
#include "engine/scene/component.h"

namespace Tarnwick {

enum Presence { Optional, Required };

/// What a class tells about itself in its `static void Describe(Type<T>&)`: the fields that designers set
/// and the operations that they can wire. Operations without an argument also answer messages.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& described) : info(described) {}

    template <class Value>
    Type& Field(std::string_view name, Value T::*member, Presence presence = Optional) {
        static constexpr std::string_view kTypeName = TypeName<Value>();
        info.fields.push_back({name, kTypeName, presence == Required, reinterpret_cast<ErasedField>(member),
                               &Locate<Value>, &ReadInto<Value>});
        return *this;
    }

    /// A field of references that the ledger of wiring follows: see `Wiring`.
    template <class Value>
    Type& Field(std::string_view name, Value T::*member, Presence presence, Mark mark) {
        static_assert(IsReferenceField<Value>, "only references and lists of them can be marked");
        Field(name, member, presence);
        info.fields.back().mark = mark;
        info.fields.back().referents = &Referents<Value>;
        return *this;
    }

    template <class Value>
    Type& Field(std::string_view name, Value T::*member, Mark mark) {
        return Field(name, member, Optional, mark);
    }

    Type& Operation(std::string_view name, void (T::*method)(), Mark mark = {}) {
        info.operations.push_back({name, Erase(method), &Call, nullptr, mark});
        return *this;
    }

    /// The argument is any readable value, or a pointer to an object, component or asset.
    template <class Parameter>
    Type& Operation(std::string_view name, void (T::*method)(Parameter), Mark mark = {}) {
        info.operations.push_back({name, Erase(method), nullptr, &Bind<Parameter>, mark});
        return *this;
    }

    /// The scene must hold a component of this type, for the reason given.
    Type& CarriedBy(std::string_view scene, std::string_view why) {
        info.carriedBy.push_back({scene, why});
        return *this;
    }

    /// The scene is expected to hold one, but may leave it out.
    Type& MayBeCarriedBy(std::string_view scene, std::string_view why) {
        info.carriedBy.push_back({scene, why, true});
        return *this;
    }

    /// The type looks for an object by this name, which every scene that holds it must have.
    Type& FindsObject(std::string_view name) {
        info.findsObjects.push_back(name);
        return *this;
    }

    /// Start and recurring hooks of types with a lower order run first. The default is the base's, or 0.
    Type& RunOrder(int order) {
        info.runOrder = order;
        return *this;
    }

private:
    template <class Value>
    static void* Locate(void* instance, ErasedField member) {
        return &(static_cast<T*>(instance)->*reinterpret_cast<Value T::*>(member));
    }

    template <class Value>
    static constexpr bool IsReferenceField = requires(const Value& value) {
        {value.Get()};
    }
    || requires(const Value& value) { {value.front().Get()}; };

    template <class Value>
    static void Referents(const void* field, std::vector<const Described*>& found) {
        const Value& value = *static_cast<const Value*>(field);
        if constexpr (requires { value.Get(); }) {
            if (value) found.push_back(value.Get());
        } else {
            for (const auto& each : value) {
                if (each) found.push_back(each.Get());
            }
        }
    }

    template <class Value>
    static void ReadInto(Reader& reader, const Node& node, void* field) {
        Read(reader, node, *static_cast<Value*>(field));
    }

    static void Call(void* instance, ErasedMethod method) {
        (static_cast<T*>(instance)->*reinterpret_cast<void (T::*)()>(method))();
    }

    template <class Parameter>
    static std::function<void()> Bind(void* instance, ErasedMethod method, Reader& reader, const Node& node) {
        using Value = std::remove_cvref_t<Parameter>;
        using Target = std::remove_cv_t<std::remove_pointer_t<Value>>;
        std::conditional_t<std::is_pointer_v<Value>, Ref<Target>, Value> argument{};
        Read(reader, node, argument);
        return
            [=] { (static_cast<T*>(instance)->*reinterpret_cast<void (T::*)(Parameter)>(method))(argument); };
    }

    TypeInfo& info;
};

template <class T>
concept DescribesItself = requires(Type<T>& type) {
    T::Describe(type);
};

/// A plain record that describes its fields is read from a map of them. It needs no registration.
template <DescribesItself Record>
void Read(Reader& reader, const Node& node, Record& record) {
    static const TypeInfo info = [] {
        TypeInfo made{.name = TypeName<Record>()};
        Type<Record> type(made);
        Record::Describe(type);
        return made;
    }();
    reader.ReadRecord(node, info, &record);
}

// A recurring hook that a component overrides has another type, or is not public; the world calls it only
// on the types that override it.
using InheritedHook = void (Component::*)();
template <class T>
concept InheritsOnStep = requires {
    requires std::same_as<decltype(&T::OnStep), InheritedHook>;
};
template <class T>
concept InheritsOnFrame = requires {
    requires std::same_as<decltype(&T::OnFrame), InheritedHook>;
};
template <class T>
concept InheritsOnAfterFrame = requires {
    requires std::same_as<decltype(&T::OnAfterFrame), InheritedHook>;
};

/// The components and assets that content can name. Each folder adds its own in one function.
class TypeRegistry {
public:
    /// Starts out with the types of the scene and content layers.
    TypeRegistry();

    /// Name the `Base`, registered earlier, whose fields and operations `T` inherits.
    template <class T, class Base = std::conditional_t<std::derived_from<T, Component>, Component, Asset>>
    TypeRegistry& Add() {
        static_assert(std::derived_from<T, Base>);
        Fill<T>(Insert(TypeName<T>(), &Get(TypeName<Base>())));
        return *this;
    }

    /// Adds a check of the content as a whole to those that `--check-content` runs.
    TypeRegistry& AddCheck(void (*check)(Content&));

    const TypeInfo* Find(std::string_view name) const;

    /// Throws if the type was never added.
    const TypeInfo& Get(std::string_view name) const;

    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types; }
    const std::vector<void (*)(Content&)>& Checks() const { return checks; }

private:
    TypeInfo& Insert(std::string_view name, const TypeInfo* base);

    template <class T>
    static void Fill(TypeInfo& info) {
        info.cast = [](Described* instance) -> void* { return dynamic_cast<T*>(instance); };
        if constexpr (std::default_initializable<T>) info.construct = []() -> Described* { return new T; };
        if constexpr (std::derived_from<T, FileAsset>) info.kind = TypeInfo::Kind::FileAsset;
        if constexpr (std::derived_from<T, Component>) {
            info.ticks = {!InheritsOnStep<T>, !InheritsOnFrame<T>, !InheritsOnAfterFrame<T>};
        }
        if constexpr (DescribesItself<T>) {
            Type<T> type(info);
            T::Describe(type);
        }
    }

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string_view, const TypeInfo*> typesByName;
    std::vector<void (*)(Content&)> checks;
};

}  // namespace Tarnwick
