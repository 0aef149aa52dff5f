/*
 * Records which events, calls and templates the content uses while it is read, then compares that
 * record with the marks on the types. Reading code reports to WiringUse, which ignores the reports
 * unless `recording` is on. CheckWiring switches it on, builds each scene with the templates it
 * reaches, notes the types and object names found, and discards the objects. Only then does it
 * judge, because a raise in one scene may be answered in another.
 */
#include "engine/content/wiring.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

// A field that refers to several targets yields one use for each. The uses keep the addresses of
// the field, type and node, so all of these must last until CheckWiring has reported.
void WiringUse::Referred(const FieldInfo& field, const TypeInfo& owner, const void* value,
                         const Node& where) {
    if (!recording || !field.referents) return;
    const bool raises = field.mark.wiring == Wiring::Raises || field.mark.wiring == Wiring::RaisesUnanswered;
    if (!raises && field.mark.wiring != Wiring::Answers) return;
    std::vector<const Described*> targets;
    field.referents(value, targets);
    for (const Described* target : targets)
        (raises ? raised : answered).push_back({target, &field, &owner, &where});
}

void WiringUse::Called(const OperationInfo& operation, const Described* target, const Node& where) {
    if (!recording) return;
    // try_emplace keeps the first place that called the operation; later calls change nothing.
    wired.try_emplace(&operation, &where);
    // Such a call counts as raising its target, so answers to that target are accepted. Its null
    // field also exempts it from needing an answer in CheckWiring.
    if (operation.mark.wiring == Wiring::RaisesItsTarget)
        raised.push_back({target, nullptr, nullptr, &where});
}

void WiringUse::ReachedTemplate(const Template& named) {
    if (recording) templates.push_back(&named);
}

std::vector<const Template*> WiringUse::TakeTemplates() {
    // The exchange leaves the list empty, so each caller gets only what was named since the
    // previous call.
    return std::exchange(templates, {});
}

namespace {

/// What one scene holds: the types of its components, with their bases, and the names of its objects.
struct SceneHoldings {
    // Holding the bases too lets a derived component satisfy a demand for its base type.
    std::set<const TypeInfo*> types;
    // The transparent comparison allows lookup by string_view without making a string.
    std::set<std::string, std::less<>> names;

    void Add(const Object& object) {
        names.insert(object.name);
        for (const auto& component : object.Components()) {
            for (const TypeInfo* type = &component->GetType(); type; type = type->base) types.insert(type);
        }
        for (const Object* child : object.Children()) Add(*child);
    }
};

/// Builds the scene and every template that it names, and what they name in turn, without waking any.
SceneHoldings BuildReach(Content& content, const Node& scene,
                         const std::vector<const Template*>& everywhere) {
    SceneHoldings holdings;
    std::vector<Object*> built = ObjectBuilder(content).BuildScene(scene);
    // Building the scene has just recorded the templates it names; these start the list of work.
    std::vector<const Template*> waiting = content.wiring.TakeTemplates();
    // Templates named by assets belong to no single scene, so they are counted as within reach of
    // each one.
    waiting.insert(waiting.end(), everywhere.begin(), everywhere.end());
    std::set<const Template*> seen;
    while (!waiting.empty()) {
        const Template* next = waiting.back();
        waiting.pop_back();
        // Templates may name each other. If A names B and B names A, the second A is skipped here;
        // without this the loop would not end.
        if (!seen.insert(next).second) continue;
        built.push_back(&ObjectBuilder(content).BuildReferred(*next));
        for (const Template* named : content.wiring.TakeTemplates()) waiting.push_back(named);
    }
    // The names are copied and the types noted before the objects are discarded.
    for (const Object* root : built) holdings.Add(*root);
    ObjectBuilder::Discard(built);
    return holdings;
}

std::string NameOf(const Described* target) {
    const auto* asset = dynamic_cast<const Asset*>(target);
    return asset ? asset->name : std::string(target ? target->GetType().name : "nothing");
}

std::string WhoUses(const WiringUse::Use& use) {
    return use.field ? fmt::format("{}.{}", use.owner->name, use.field->name) : std::string("a response");
}

}  // namespace

void CheckWiring(Content& content) {
    WiringUse& use = content.wiring;
    // Taken before any scene is built, or the first scene would claim them as its own.
    const std::vector<const Template*> everywhere = use.TakeTemplates();  // Named by assets.
    use.recording = true;
    std::map<std::string, SceneHoldings, std::less<>> scenes;
    std::set<const TypeInfo*> usedTypes;
    for (const std::string& path : content.List("scenes", ".yaml")) {
        const Node* scene = content.Document(path);
        if (!scene) continue;
        // Cuts the folder and the five characters of ".yaml": for "scenes/town.yaml" the slash is
        // at 6, and 16 - 6 - 6 leaves the 4 letters of "town".
        const std::string name = path.substr(path.find('/') + 1, path.size() - path.find('/') - 6);
        SceneHoldings& holdings = scenes[name] = BuildReach(content, *scene, everywhere);
        usedTypes.insert(holdings.types.begin(), holdings.types.end());
    }
    use.recording = false;
    for (const Asset* asset : content.FindAll<Asset>()) {
        for (const TypeInfo* type = &asset->GetType(); type; type = type->base) usedTypes.insert(type);
    }

    for (const auto& type : content.Types().All()) {
        // A type that no scene or asset uses is passed over, so its uncalled operations are not
        // reported.
        if (!usedTypes.contains(type.get())) continue;
        for (const OperationInfo& operation : type->operations) {
            // Operations are matched by address, so the record and the registry must speak of the
            // same OperationInfo.
            if (operation.mark.wiring == Wiring::Wired && !use.wired.contains(&operation)) {
                content.ReportMistake(fmt::format("content/scenes: no scene calls {}.{}, which {} calls",
                                                  type->name, operation.name, operation.mark.by));
            }
        }
        for (const auto& [scene, holdings] : scenes) {
            if (!holdings.types.contains(type.get())) continue;
            for (const std::string_view name : type->findsObjects) {
                if (!holdings.names.contains(name)) {
                    content.ReportMistake(
                        fmt::format("content/scenes: the scene '{}' holds {}, which looks for an object '{}' "
                                    "that it does not have",
                                    scene, type->name, name));
                }
            }
        }
    }
    // This pass does not ask whether a type is used: a component missing from the one scene that
    // must carry it would be in no scene, and would escape the loop above.
    for (const auto& type : content.Types().All()) {
        for (const Carriage& carriage : type->carriedBy) {
            const auto scene = scenes.find(carriage.scene);
            // A carriage that names a scene the content lacks is skipped, not reported.
            if (carriage.optional || scene == scenes.end() || scene->second.types.contains(type.get()))
                continue;
            content.ReportMistake(fmt::format("content/scenes: the scene '{}' has no {}, {}", carriage.scene,
                                              type->name, carriage.why));
        }
    }

    Log::Info("The wiring ledger holds {} marks.", CountWiringMarks(content.Types()));
    const auto isAmong = [](const Described* target, const std::vector<WiringUse::Use>& uses) {
        return std::ranges::any_of(uses, [&](const WiringUse::Use& each) { return each.target == target; });
    };
    for (const WiringUse::Use& raise : use.raised) {
        // Only fields marked Raises demand an answer. RaisesUnanswered fields and calls are still
        // in `raised`, where they can justify an answer in the loop after this one.
        const bool needsAnswer = raise.field && raise.field->mark.wiring == Wiring::Raises;
        if (needsAnswer && !isAmong(raise.target, use.answered)) {
            content.ReportMistake(*raise.where, fmt::format("{} raises '{}', and nothing answers it",
                                                            WhoUses(raise), NameOf(raise.target)));
        }
    }
    for (const WiringUse::Use& answer : use.answered) {
        if (!isAmong(answer.target, use.raised)) {
            content.ReportMistake(*answer.where, fmt::format("{} answers '{}', which nothing raises",
                                                             WhoUses(answer), NameOf(answer.target)));
        }
    }
}

// Each marked operation or field counts once, and so does each entry of `carriedBy` and
// `findsObjects`: one marked operation, two marked fields and one carriage make 4.
int CountWiringMarks(const TypeRegistry& types) {
    int count = 0;
    for (const auto& type : types.All()) {
        count += static_cast<int>(std::ranges::count_if(
            type->operations, [](const OperationInfo& each) { return each.mark.wiring != Wiring::None; }));
        count += static_cast<int>(std::ranges::count_if(
            type->fields, [](const FieldInfo& each) { return each.mark.wiring != Wiring::None; }));
        count += static_cast<int>(type->carriedBy.size() + type->findsObjects.size());
    }
    return count;
}

}  // namespace Tarnwick
