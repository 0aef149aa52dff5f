#pragma once

#include <vector>

#include "engine/content/reader.h"

namespace Tarnwick {

class Component;
class Template;

/// Makes objects from their descriptions, in two passes: first the whole tree with its components, then
/// the fields, so that anything can refer to anything. A template and what overrides it are simply read
/// one after the other. What is built stays dormant until the world wakes it.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Content& content) : reader(content) {}

    Object& BuildTemplate(const Template& original, Object* parent);
    std::vector<Object*> BuildScene(const Node& scene);

    /// A template as a field names it, away from any scene, as the check of wiring follows it.
    Object& BuildReferred(const Template& original);

    /// Destroys what was built, at once.
    static void Discard(const std::vector<Object*>& roots);

    // Build, only to report mistakes, and throw the result away. For use between frames.
    void CheckTemplate(const Template& original);
    void CheckScene(const Node& scene);

private:
    /// One description of a component; the same component may get several.
    struct FieldsToRead {
        Component* component;
        const Node* node;
        Object* templateRoot;
    };

    void Apply(const Node& description, Object& object, Object& templateRoot);
    void ApplyTemplate(const Template& original, const Node& usedAt, Object& object);
    void ApplyEntry(const Node& entry, Object& object, Object& templateRoot);
    void ApplyComponent(const Node& entry, Object& object, Object& templateRoot);
    void ReadAllFields();

    Reader reader;
    std::vector<FieldsToRead> fieldsToRead;
    std::vector<const Template*> openTemplates;
    bool mayBeIncomplete = false;
};

}  // namespace Tarnwick
