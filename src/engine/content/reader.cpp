/*
 * Reads nodes into the fields of described instances and records, and resolves the names and paths
 * by which they refer to each other. Each field's own read function is called through its
 * FieldInfo, and may come back here through ReadRecord, ReadRef or ReadChoice. Paths depend on
 * self and templateRoot, which the caller sets before reading a component. Mistakes go to the
 * content and reading carries on, so one pass can report many.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

// "Light#2" gives "Light" and 2. A suffix that is not a whole number from 1 up, as in "Light#",
// "Light#0" or "Light#x", counts as part of the name, with ordinal 1. So does a number too large
// for an int, since it leaves the ordinal at 0. The name is a view into the text given.
std::pair<std::string_view, int> SplitOrdinal(std::string_view text) {
    const std::size_t mark = text.rfind('#');
    if (mark == std::string_view::npos) return {text, 1};
    int ordinal = 0;
    const auto [end, error] = std::from_chars(text.data() + mark + 1, text.data() + text.size(), ordinal);
    if (end != text.data() + text.size() || ordinal < 1) return {text, 1};
    return {text.substr(0, mark), ordinal};
}

void Reader::Report(const Node& where, const std::string& message) {
    content.ReportMistake(where, message);
}

bool Reader::ExpectMap(const Node& node) {
    if (node.IsMap() || node.IsNull()) return true;
    Mistake(node, "expected 'name: value' entries");
    return false;
}

bool Reader::ExpectList(const Node& node) {
    if (node.IsList() || node.IsNull()) return true;
    Mistake(node, "expected a list");
    return false;
}

bool Reader::ExpectScalar(const Node& node, std::string_view what) {
    if (!node.IsScalar()) Mistake(node, "expected {}", what);
    return node.IsScalar();
}

void Reader::ReadFields(const Node& node, Described& instance, std::string_view keyToSkip) {
    if (!ExpectMap(node)) return;
    const TypeInfo& type = instance.GetType();
    for (const Node& entry : node.items) {
        if (const auto [field, declarer] = type.FindField(entry.key); field) {
            // The field may belong to a base, and its member pointer fits only the class that
            // declared it, so the instance is cast to that class first.
            void* value = field->locate(declarer->cast(&instance), field->member);
            field->read(*this, entry, value);
            // Told after the read, when the value already holds what it refers to.
            content.wiring.Referred(*field, *declarer, value, entry);
        } else if (keyToSkip.empty() || entry.key != keyToSkip) {
            Mistake(entry, "{} has no field '{}'", type.name, entry.key);
        }
    }
}

void Reader::ReadRecord(const Node& node, const TypeInfo& type, void* record) {
    if (!ExpectMap(node)) return;
    for (const Node& entry : node.items) {
        if (const FieldInfo* field = type.FindField(entry.key).member) {
            void* value = field->locate(record, field->member);
            field->read(*this, entry, value);
            content.wiring.Referred(*field, type, value, entry);
        } else {
            Mistake(entry, "{} has no field '{}'", type.name, entry.key);
        }
    }
    // One node gives the whole record, so it can be checked at once. A component may be spread
    // over several nodes, so its check waits for the builder.
    CheckRequired(type, std::array{&node});
}

void Reader::CheckRequired(const TypeInfo& type, std::span<const Node* const> layers) {
    for (const TypeInfo* declarer = &type; declarer; declarer = declarer->base) {
        for (const FieldInfo& field : declarer->fields) {
            if (!field.required) continue;
            bool given = false;
            for (const Node* layer : layers) {
                // The last layer to name the field decides. If a template gives "speed: 3" and an
                // override an empty "speed:", the field counts as missing. The report goes to the
                // last layer, so there must be at least one.
                if (const Node* value = layer->Find(field.name)) given = !value->IsNull();
            }
            if (!given) Mistake(*layers.back(), "{} needs a value for '{}'", type.name, field.name);
        }
    }
}

void Reader::CheckValues(const Described& instance, const Node& where) {
    const std::string problem = instance.Problem();
    if (!problem.empty()) Mistake(where, "{}: {}", instance.GetType().name, problem);
}

void Reader::ReadRef(const Node& node, std::string_view typeName, UntypedRef& ref) {
    // Unbound first, so a name that cannot be resolved leaves the reference null rather than at
    // its former target.
    ref.Bind(nullptr, nullptr);
    if (node.IsNull()) return;
    const TypeInfo* type = content.Types().Find(typeName);
    if (!type) return Mistake(node, "the type '{}' is not registered", typeName);
    if (Described* target = Resolve(node, *type)) ref.Bind(target, type->cast(target));
}

Described* Reader::Resolve(const Node& node, const TypeInfo& type) {
    const bool isInScene = type.kind == TypeInfo::Kind::Object || type.kind == TypeInfo::Kind::Component;
    return isInScene ? ResolveInScene(node, type) : ResolveAsset(node, type);
}

Described* Reader::ResolveAsset(const Node& node, const TypeInfo& type) {
    const bool isTemplate = type.name == TypeName<Template>();
    const bool isFile = type.kind == TypeInfo::Kind::FileAsset && type.construct;
    // Only an asset that can be constructed and does not live in a file may be written out in
    // place; for the rest a map is reported as a missing name.
    if (node.IsMap() && type.construct && !isTemplate && !isFile) return &content.InlineAsset(node, type);
    if (!ExpectScalar(node, "a name")) return nullptr;

    Asset* asset = isTemplate ? content.FindTemplate(node.text)
                   : isFile   ? content.OpenFile(node.text, type.name)
                              : content.FindAsset(node.text);
    if (!asset) {
        Mistake(node, "there is no {} '{}'", isTemplate ? "template" : isFile ? "file" : "asset", node.text);
    } else if (!type.cast(asset)) {
        Mistake(node, "'{}' is of type {}, not {}", node.text, asset->GetType().name, type.name);
        return nullptr;
    } else if (isTemplate) {
        // The mark makes ObjectBuilder::CheckTemplate insist on this template's required fields.
        static_cast<Template*>(asset)->isReferredTo = true;
        content.wiring.ReachedTemplate(*static_cast<Template*>(asset));
    }
    return asset;
}

Described* Reader::ResolveInScene(const Node& node, const TypeInfo& type) {
    if (!ExpectScalar(node, "the path of an object")) return nullptr;
    if (!self) {
        Mistake(node, "an asset cannot refer to an object");
        return nullptr;
    }

    auto [path, ordinal] = SplitOrdinal(node.text);
    Object* object = nullptr;
    if (path.starts_with('/')) {
        // The scene is absent while a template is checked alone, so the reference stays null
        // without a mistake.
        if (withoutScene) return nullptr;
        object = TheWorld().FindPath(path.substr(1));
    } else if (path == "~" || path.starts_with("~/")) {
        // "~/Arm" becomes "Arm" and "~" an empty path. The minimum matters for "~" alone, where a
        // substr from 2 would throw.
        object = templateRoot->Find(path.substr(std::min<std::size_t>(2, path.size())));
    } else {
        object = self->Find(path);
    }
    if (!object) {
        Mistake(node, "there is no object '{}'", path);
        return nullptr;
    }

    if (type.kind == TypeInfo::Kind::Object) return object;
    for (const auto& component : object->Components()) {
        // Derived types count too, unlike in ObjectBuilder::ApplyComponent. With "Arm#2" the first
        // match lowers the ordinal to 1 and the second is returned.
        if (type.cast(component.get()) && --ordinal == 0) return component.get();
    }
    Mistake(node, "'{}' has no {}", node.text == "." ? object->name : node.text, type.name);
    return nullptr;
}

std::optional<int> Reader::ReadChoice(const Node& node, std::span<const char* const> names) {
    const auto found = std::ranges::find(names, node.text);
    // The result is the index in the list, so the order of the names must follow the values of the
    // enumeration.
    if (node.IsScalar() && found != names.end()) return static_cast<int>(found - names.begin());
    Mistake(node, "expected one of {}", fmt::to_string(fmt::join(names, ", ")));
    return std::nullopt;
}

}  // namespace Tarnwick
