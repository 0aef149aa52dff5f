/*
 * Turns parsed descriptions into dormant object trees. The Apply methods recurse through
 * templates, children and overrides, creating objects and components on the way, and queue each
 * component's node in fieldsToRead; ReadAllFields then works through that queue, first to read and
 * then to check. The queue holds plain pointers, so nodes and objects must live until it has been
 * read. Nothing empties it or resets the flags set for a check, so a builder serves one build.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

Object& ObjectBuilder::BuildTemplate(const Template& original, Object* parent) {
    Object& object = TheWorld().CreateDormant(parent);
    ApplyTemplate(original, *original.description, object);
    ReadAllFields();
    return object;
}

std::vector<Object*> ObjectBuilder::BuildScene(const Node& scene) {
    std::vector<Object*> roots;
    if (!reader.ExpectList(scene)) return roots;
    for (const Node& description : scene.items) {
        // Each top object is its own template root, so "~" in what the scene itself describes
        // starts there.
        Object& root = *roots.emplace_back(&TheWorld().CreateDormant(nullptr));
        Apply(description, root, root);
    }
    ReadAllFields();
    return roots;
}

Object& ObjectBuilder::BuildReferred(const Template& original) {
    reader.withoutScene = true;
    return BuildTemplate(original, nullptr);
}

void ObjectBuilder::Discard(const std::vector<Object*>& roots) {
    for (Object* root : roots) root->Destroy();
    TheWorld().DestroyDoomed();
}

void ObjectBuilder::CheckTemplate(const Template& original) {
    reader.withoutScene = true;
    // A template that a field refers to is built as it stands, so it must be complete; another may
    // leave required fields to whoever uses it. References set the mark as they are resolved, so
    // they have to be read before this.
    mayBeIncomplete = !original.isReferredTo;
    BuildTemplate(original, nullptr).Destroy();
    TheWorld().DestroyDoomed();
}

void ObjectBuilder::CheckScene(const Node& scene) {
    for (Object* root : BuildScene(scene)) root->Destroy();
    TheWorld().DestroyDoomed();
}

void ObjectBuilder::Apply(const Node& description, Object& object, Object& templateRoot) {
    if (!reader.ExpectMap(description)) return;
    // The template goes first, so that the entries beside it replace its values.
    if (const Node* name = description.Find("template")) {
        const Template* original = reader.content.FindTemplate(name->text);
        if (!original) return reader.Mistake(*name, "there is no template '{}'", name->text);
        ApplyTemplate(*original, *name, object);
    }
    for (const Node& entry : description.items) ApplyEntry(entry, object, templateRoot);
}

void ObjectBuilder::ApplyTemplate(const Template& original, const Node& usedAt, Object& object) {
    // The stack holds the templates being applied. If A uses B and B uses A, the second A is found
    // here, which ends the recursion. Using B twice side by side is fine, since it is popped in
    // between.
    if (std::ranges::count(openTemplates, &original)) {
        return reader.Mistake(usedAt, "the template '{}' contains itself", original.name);
    }
    openTemplates.push_back(&original);
    Apply(*original.description, object, object);
    // This replaces a name given in the template's own description, but a "name" where the
    // template is used is applied later and wins.
    object.name = original.objectName;
    openTemplates.pop_back();
}

void ObjectBuilder::ApplyEntry(const Node& entry, Object& object, Object& templateRoot) {
    const std::string& key = entry.key;
    if (key == "name") {
        Read(reader, entry, object.name);
    } else if (key == "active") {
        Read(reader, entry, object.activeSelf);
    } else if (key == "layer") {
        Read(reader, entry, object.layer);
    } else if (key == "tag") {
        Read(reader, entry, object.tag);
        if (!object.tag.empty() && !std::ranges::count(reader.content.GetProject().tags, object.tag)) {
            reader.Mistake(entry, "there is no tag '{}'", object.tag);
        }
    } else if (key == "position") {
        Read(reader, entry, object.localPosition);
    } else if (key == "scale") {
        Read(reader, entry, object.localScale);
    } else if (key == "rotation") {
        Vec3 angles = kZero;
        // A single number turns about z alone: 90 gives (0, 0, 90). Read as a Vec3 it would count
        // for all axes.
        entry.IsScalar() ? Read(reader, entry, angles.z) : Read(reader, entry, angles);
        object.localRotation = FromEuler(angles);
    } else if (key == "components") {
        if (!reader.ExpectMap(entry)) return;
        for (const Node& component : entry.items) ApplyComponent(component, object, templateRoot);
    } else if (key == "children") {
        if (!reader.ExpectList(entry)) return;
        for (const Node& child : entry.items) Apply(child, TheWorld().CreateDormant(&object), templateRoot);
    } else if (key == "overrides") {
        if (!reader.ExpectMap(entry)) return;
        for (const Node& change : entry.items) {
            // Only objects made so far can be found: those of the template, or of entries further
            // up in this description. Any key containing ".." is refused, so that a change cannot
            // climb to a parent.
            Object* below = change.key.find("..") == std::string::npos ? object.Find(change.key) : nullptr;
            below ? Apply(change, *below, templateRoot)
                  : reader.Mistake(change, "there is no object '{}' to override", change.key);
        }
    } else if (key != "template") {
        reader.Mistake(entry, "an object has no field '{}'", key);
    }
}

void ObjectBuilder::ApplyComponent(const Node& entry, Object& object, Object& templateRoot) {
    auto [typeName, ordinal] = SplitOrdinal(entry.key);
    const TypeInfo* type = reader.content.Types().Find(typeName);
    if (!type || type->kind != TypeInfo::Kind::Component || !type->construct) {
        return reader.Mistake(entry, "there is no component type '{}'", typeName);
    }

    Component* component = nullptr;
    // Counts components of exactly this type. "Light" meets the one a template attached and
    // overrides it; "Light#2" beside a single Light counts down to 1, finds none, and attaches
    // another.
    for (const auto& existing : object.Components()) {
        if (&existing->GetType() == type && --ordinal == 0) component = existing.get();
    }
    fieldsToRead.push_back({component ? component : &object.Attach(*type), &entry, &templateRoot});
}

void ObjectBuilder::ReadAllFields() {
    std::unordered_map<Component*, std::vector<const Node*>> layers;
    // A template's nodes were queued before those that override it, so reading in order lets the
    // later value stand.
    for (const auto& [component, node, templateRoot] : fieldsToRead) {
        reader.self = &component->Owner();
        reader.templateRoot = templateRoot;
        reader.ReadFields(*node, *component);
        layers[component].push_back(node);
    }

    if (mayBeIncomplete) return;
    for (const auto& [component, node, templateRoot] : fieldsToRead) {
        const auto& nodes = layers[component];
        // A component with several nodes is checked once, at its last, when all of them are known.
        if (node != nodes.back()) continue;
        reader.CheckRequired(component->GetType(), nodes);
        // Values are judged only after everything has been read without a mistake, as a field that
        // failed to read could cause a misleading second report.
        if (!reader.withoutScene && reader.content.Mistakes().empty()) reader.CheckValues(*component, *node);
    }
}

}  // namespace Tarnwick
