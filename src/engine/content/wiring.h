#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/type_info.h"

namespace Tarnwick {

class Content;
class Template;

/// What the content was seen to wire, gathered as it is read: the calls of responses, the references of
/// marked fields and the templates that fields name. `CheckWiring` holds it to the marks of the types.
class WiringUse {
public:
    /// Off, but while assets load and while the check builds the scenes.
    bool recording = false;

    void Referred(const FieldInfo& field, const TypeInfo& owner, const void* value, const Node& where);
    void Called(const OperationInfo& operation, const Described* target, const Node& where);
    void ReachedTemplate(const Template& named);

    /// The templates named since the last time they were taken.
    std::vector<const Template*> TakeTemplates();

    struct Use {
        const Described* target;
        const FieldInfo* field;  ///< Null for a call.
        const TypeInfo* owner;
        const Node* where;
    };

private:
    friend void CheckWiring(Content& content);

    std::map<const OperationInfo*, const Node*> wired;
    std::vector<Use> raised;
    std::vector<Use> answered;
    std::vector<const Template*> templates;
};

/// Reports, as content mistakes: an operation marked as wired that no scene calls; a scene without a
/// component that it must carry, or without an object that one of its components finds by name; an event
/// that code raises and nothing answers; and an answer to an event that nothing raises. Only types that
/// the content uses are held to their marks, and only scenes that it has.
void CheckWiring(Content& content);

/// How many marks the registry's types hold, for the record.
int CountWiringMarks(const class TypeRegistry& types);

}  // namespace Tarnwick
