// How each kind of value is written in content. The overloads are declared in reader.h.

#include <charconv>

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/core/curve.h"
#include "engine/scene/responses.h"

namespace Tarnwick {
namespace {

// True only if the number takes up the whole text: "12px" stops from_chars at the 'p', so `end`
// falls short and the result is false. Blanks in front, a leading plus and numbers out of range
// fail as well. `format` passes on extras such as the base 16 that colours need.
template <class Number, class... Format>
bool Parse(std::string_view text, Number& value, Format... format) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    return error == std::errc() && end == text.data() + text.size();
}

/// Reads a list of at least `fewest` numbers over the first entries of `numbers`.
bool ReadNumbers(Reader& reader, const Node& node, std::span<float> numbers, std::size_t fewest) {
    if (!node.IsList() || node.items.size() < fewest || node.items.size() > numbers.size()) {
        reader.Mistake(node, "expected a list of {} numbers",
                       fewest == numbers.size() ? fmt::format("{}", fewest)
                                                : fmt::format("{} to {}", fewest, numbers.size()));
        return false;
    }
    // The result vouches for the length of the list only: a bad item is reported by its own Read
    // and leaves its entry as the caller set it.
    for (std::size_t i = 0; i < node.items.size(); ++i) Read(reader, node.items[i], numbers[i]);
    return true;
}

// A single number fills every component, so 2 gives a Vec3 of (2, 2, 2). A list overwrites only
// the components it has: [1, 2] read over (5, 5, 7) gives (1, 2, 7).
template <class Vector>
void ReadVector(Reader& reader, const Node& node, Vector& value, std::size_t fewest) {
    std::array<float, Vector::length()> numbers{};
    if (node.IsScalar()) {
        Read(reader, node, numbers[0]);
        value = Vector(numbers[0]);
    } else if (ReadNumbers(reader, node, numbers, fewest)) {
        for (std::size_t i = 0; i < node.items.size(); ++i) value[static_cast<int>(i)] = numbers[i];
    }
}

// Adds the response only once its operation and target are found and 'with' fits the operation;
// each return before that leaves `responses` as it was. An unknown field is reported but does not
// end the reading.
void ReadResponse(Reader& reader, const Node& node, Responses& responses) {
    if (!reader.ExpectMap(node)) return;
    for (const Node& entry : node.items) {
        if (entry.key != "target" && entry.key != "call" && entry.key != "with") {
            reader.Mistake(entry, "a response has no field '{}'", entry.key);
        }
    }

    const Node* call = node.Find("call");
    // npos stands both for a missing 'call' and for one without a dot, so a single test covers
    // them. "Door.Open" has its dot at 4 and splits into "Door" and "Open".
    const std::size_t dot = call ? call->text.find('.') : std::string::npos;
    if (dot == std::string::npos) return reader.Mistake(node, "a response needs 'call: Type.Operation'");
    const std::string_view typeName = std::string_view(call->text).substr(0, dot);
    const std::string_view operationName = std::string_view(call->text).substr(dot + 1);

    const TypeInfo* type = reader.content.Types().Find(typeName);
    if (!type) return reader.Mistake(*call, "there is no type '{}'", typeName);
    const auto [operation, declarer] = type->FindOperation(operationName);
    if (!operation) return reader.Mistake(*call, "{} has no operation '{}'", typeName, operationName);

    const Node* argument = node.Find("with");
    // An operation takes an argument exactly if its `bind` is set. 'with' must agree, because its
    // presence alone decides below between `bind` and `call`.
    if (argument && !operation->bind) return reader.Mistake(*argument, "{} takes no argument", call->text);
    if (!argument && operation->bind) return reader.Mistake(*call, "{} needs 'with: argument'", call->text);

    // Without 'target', the text "." is resolved instead, under the file and line of this
    // response.
    const Node ownObject{.kind = Node::Kind::Scalar, .text = ".", .file = node.file, .line = node.line};
    const Node* targetName = node.Find("target");
    Described* target = reader.Resolve(targetName ? *targetName : ownObject, *type);
    if (!target) return;

    // The operation may be declared by a base of the named type, and its method needs a pointer to
    // that base, so the declaring type does the cast.
    void* instance = declarer->cast(target);
    reader.content.wiring.Called(*operation, target, node);
    if (argument) {
        responses.Add(target, operation->bind(instance, operation->method, reader, *argument));
    } else {
        // The function holds bare pointers, so the target and the operation's record must outlive
        // the response.
        responses.Add(target, [instance, chosen = operation] { chosen->call(instance, chosen->method); });
    }
}

}  // namespace

void Read(Reader& reader, const Node& node, bool& value) {
    if (node.text != "true" && node.text != "false") return reader.Mistake(node, "expected true or false");
    value = node.text == "true";
}

void Read(Reader& reader, const Node& node, int& value) {
    if (!Parse(node.text, value)) reader.Mistake(node, "expected a whole number");
}

void Read(Reader& reader, const Node& node, float& value) {
    // Parsed aside so that a mistake leaves `value` untouched. The finite test is needed because
    // from_chars accepts "inf" and "nan".
    float number = 0;
    if (!Parse(node.text, number) || !std::isfinite(number)) return reader.Mistake(node, "expected a number");
    value = number;
}

void Read(Reader& reader, const Node& node, std::string& value) {
    if (node.IsNull() || reader.ExpectScalar(node, "a text")) value = node.text;
}

void Read(Reader& reader, const Node& node, IVec2& value) {
    std::array<int, 2> numbers{};
    Read(reader, node, numbers);
    value = {numbers[0], numbers[1]};
}

void Read(Reader& reader, const Node& node, Vec2& value) {
    ReadVector(reader, node, value, 2);
}

void Read(Reader& reader, const Node& node, Vec3& value) {
    ReadVector(reader, node, value, 2);
}

void Read(Reader& reader, const Node& node, Vec4& value) {
    ReadVector(reader, node, value, 4);
}

void Read(Reader& reader, const Node& node, Color& value) {
    if (node.IsList()) {
        // Alpha starts at 1, so a list of three channels is opaque.
        std::array<float, 4> channels{1, 1, 1, 1};
        ReadNumbers(reader, node, channels, 3);
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }

    const std::string_view text = node.text;
    std::uint32_t bits = 0;
    // The '#' is tested first, so `substr(1)` has a character to skip. Six or eight hexadecimal
    // digits always fit in 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        !Parse(text.substr(1), bits, 16)) {
        return reader.Mistake(node, "expected a colour such as \"#ff8800\", in quotes");
    }
    // Six digits get an opaque alpha appended, so both forms end as RRGGBBAA: "#ff8800" becomes
    // ff8800ff, and its green is 0x88 / 255, about 0.53.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(Reader& reader, const Node& node, Curve& value) {
    // One key makes a constant curve, since a curve is level beyond both ends.
    if (node.IsScalar()) {
        Curve::Key level;
        Read(reader, node, level.value);
        value = Curve({level});
        return;
    }
    if (!reader.ExpectList(node)) return;

    std::vector<Curve::Key> keys;
    for (const Node& item : node.items) {
        std::array<float, 4> numbers{};
        if (!ReadNumbers(reader, item, numbers, 2)) return;
        // Equal times are refused too: the slope below divides by the difference of neighbouring
        // times.
        if (!keys.empty() && numbers[0] <= keys.back().time) {
            return reader.Mistake(item, "the keys of a curve must rise in time");
        }
        // Four numbers are time, value, tangent in and tangent out. With three, the last serves as
        // both tangents; with two, both are 0 until the next loop fills them.
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[item.items.size() == 3 ? 2 : 3]});
    }
    // Keys given without tangents get the slope of the straight line to each neighbour, so [[0,
    // 0], [2, 4]] has slope 2. Every item made one key, so the indices match. The outermost
    // tangents stay 0, and Evaluate never uses them.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (node.items[i - 1].items.size() == 2) keys[i - 1].outTangent = slope;
        if (node.items[i].items.size() == 2) keys[i].inTangent = slope;
    }
    value = Curve(std::move(keys));
}

void Read(Reader& reader, const Node& node, Layer& value) {
    const auto layer = reader.content.GetProject().FindLayer(node.text);
    if (!layer) return reader.Mistake(node, "there is no layer '{}'", node.text);
    value = *layer;
}

void Read(Reader& reader, const Node& node, LayerMask& value) {
    if (!reader.ExpectList(node)) return;
    // Cleared only after the list test, so a node of the wrong kind leaves the old mask in place.
    value.bits = 0;
    for (const Node& item : node.items) {
        Layer layer;
        Read(reader, item, layer);
        value.bits |= LayerMask::Of(layer).bits;
    }
}

void Read(Reader& reader, const Node& node, Responses& value) {
    if (!reader.ExpectList(node)) return;
    // The list replaces the responses already held instead of adding to them.
    value.Clear();
    for (const Node& item : node.items) ReadResponse(reader, item, value);
}

}  // namespace Tarnwick
