#pragma once

#include <fmt/core.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/maths.h"
#include "engine/scene/layer.h"
#include "engine/scene/type_info.h"

namespace Tarnwick {

class Content;
class Curve;
class Object;
class Responses;

/// Turns nodes into values, and reports what does not fit with file and line. A type of field is readable
/// if there is a `Read` overload for it, like those below; any header may add one for a type of its own.
class Reader {
public:
    explicit Reader(Content& source) : content(source) {}

    Content& content;

    // Where paths start from. Both are null while an asset is read.
    Object* self = nullptr;
    Object* templateRoot = nullptr;

    /// A template is being checked on its own, so paths that leave it cannot be followed.
    bool withoutScene = false;

    template <class... Args>
    void Mistake(const Node& where, fmt::format_string<const Args&...> format, const Args&... arguments) {
        Report(where, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    // Each reports a mistake unless the node is of that kind. An empty node is an empty map or list.
    bool ExpectMap(const Node& node);
    bool ExpectList(const Node& node);
    bool ExpectScalar(const Node& node, std::string_view what);

    void ReadFields(const Node& node, Described& instance, std::string_view keyToSkip = {});
    void ReadRecord(const Node& node, const TypeInfo& type, void* record);

    /// Reports required fields to which none of the nodes, read in order, leaves a value.
    void CheckRequired(const TypeInfo& type, std::span<const Node* const> layers);
    void CheckValues(const Described& instance, const Node& where);

    /// The object, component, asset or template that a node names; null if it names none.
    Described* Resolve(const Node& node, const TypeInfo& type);
    void ReadRef(const Node& node, std::string_view typeName, UntypedRef& ref);

    /// The position of the node's text among `names`.
    std::optional<int> ReadChoice(const Node& node, std::span<const char* const> names);

private:
    void Report(const Node& where, const std::string& message);
    Described* ResolveAsset(const Node& node, const TypeInfo& type);
    Described* ResolveInScene(const Node& node, const TypeInfo& type);
};

/// Splits "Name#2" into the name and which one of several is meant, counted from 1.
std::pair<std::string_view, int> SplitOrdinal(std::string_view text);

void Read(Reader& reader, const Node& node, bool& value);
void Read(Reader& reader, const Node& node, int& value);
void Read(Reader& reader, const Node& node, float& value);
void Read(Reader& reader, const Node& node, std::string& value);
void Read(Reader& reader, const Node& node, IVec2& value);

/// A list, or one number for all axes. A `Vec3` may leave out z.
void Read(Reader& reader, const Node& node, Vec2& value);
void Read(Reader& reader, const Node& node, Vec3& value);
void Read(Reader& reader, const Node& node, Vec4& value);

/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void Read(Reader& reader, const Node& node, Color& value);

/// A list of keys: [time, value] joins its neighbours in straight lines; [time, value, tangent] and
/// [time, value, in, out] bend. One number is a level line.
void Read(Reader& reader, const Node& node, Curve& value);

/// A layer's name; a list of them.
void Read(Reader& reader, const Node& node, Layer& value);
void Read(Reader& reader, const Node& node, LayerMask& value);

/// A list of {target: path or asset, call: Type.Operation, with: argument}. The target defaults to the
/// object that holds the list.
void Read(Reader& reader, const Node& node, Responses& value);

/// An object or component by path: "." is the own object, "Child/Name" and "../Name" start there, "~/Name"
/// at the root of the template, "/Name" at the top of the scene; "Name#2" picks its second component of
/// the type. An asset by name, or written out in place. A template or a file by its path.
template <class T>
void Read(Reader& reader, const Node& node, Ref<T>& value) {
    static constexpr std::string_view kTypeName = TypeName<T>();
    reader.ReadRef(node, kTypeName, value);
}

/// An enumeration counted from 0, with `constexpr auto Names(E) { return std::array{"A", "B"}; }` beside it.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(Reader& reader, const Node& node, Enum& value) {
    if (const auto index = reader.ReadChoice(node, Names(Enum{}))) value = static_cast<Enum>(*index);
}

template <class T>
void Read(Reader& reader, const Node& node, std::vector<T>& values) {
    if (!reader.ExpectList(node)) return;
    values.clear();
    values.resize(node.items.size());
    for (std::size_t i = 0; i < values.size(); ++i) Read(reader, node.items[i], values[i]);
}

template <class T, std::size_t Count>
void Read(Reader& reader, const Node& node, std::array<T, Count>& values) {
    if (!node.IsList() || node.items.size() != Count)
        return reader.Mistake(node, "expected a list of {}", Count);
    for (std::size_t i = 0; i < Count; ++i) Read(reader, node.items[i], values[i]);
}

template <class T>
void Read(Reader& reader, const Node& node, std::optional<T>& value) {
    if (node.IsNull()) return value.reset();
    Read(reader, node, value ? *value : value.emplace());
}

}  // namespace Tarnwick
