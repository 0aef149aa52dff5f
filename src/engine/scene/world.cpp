/*
 * Drives the one live world: its services, its content, its tree of objects and the change from
 * scene to scene. RunFrame fixes the order of a frame, from input through simulation steps and
 * animation to presentation, and leaves freeing and scene changes to the end. Doomed objects and
 * components wait in two lists until DestroyDoomed frees them, so that pointers to them outlast
 * the hooks of the frame. New objects start dormant and are given their values before they are
 * refreshed or woken.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/content/type.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/ticker.h"

namespace Tarnwick {
namespace {

/// Depth first through the active objects, until `matches` says yes.
template <class Predicate>
Object* FindActive(const std::vector<Object*>& objects, const Predicate& matches) {
    // An inactive object hides its whole subtree, since its children are not visited either.
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* found = FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

World::World(const TypeRegistry& registry, const ContentSource& source)
    : types(registry),
      content(std::make_unique<Content>(registry, source)),
      ticker(std::make_unique<Ticker>(registry)),
      scheduler(std::make_unique<Scheduler>(clock)) {
    // A constructor that throws gets no destructor call, so `current` still names the first world
    // afterwards.
    if (current) throw std::logic_error("Only one world can exist at a time.");
    current = this;
}

World::~World() {
    // Objects use assets, and both use services.
    DestroyRoots(true);
    content->Unload();
    content.reset();
    // The last service added goes first, as it may use earlier ones. Its entry by id is cleared
    // before `last` frees it at the end of the pass, so FindService gives null while its
    // destructor runs.
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        std::replace(servicesById.begin(), servicesById.end(), last.get(), static_cast<Service*>(nullptr));
    }
    current = nullptr;
}

bool World::LoadAssets() {
    content->LoadAssets();
    return content->Mistakes().empty();
}

void World::RunFrame(float realSeconds) {
    clock.BeginFrame(realSeconds);
    RunServices(&Service::ReadInput);
    ticker->StartPending();

    RunServices(&Service::BeginSteps);
    // The clock decides how many steps fit, so this body may run several times in a frame or not
    // at all. Work that is due once per frame belongs outside it.
    while (clock.NextStep()) {
        ticker->Run(Tick::Step);
        RunServices(&Service::Simulate);
        scheduler->ResumeWaitingFor(Wait::For::Step);
    }
    RunServices(&Service::EndSteps);

    ticker->Run(Tick::Frame);
    scheduler->ResumeDue();
    RunServices(&Service::Animate);
    ticker->Run(Tick::AfterFrame);

    RunServices(&Service::UpdateCameras);
    RunServices(&Service::LayOut);
    RunServices(&Service::UpdateVisibility);
    RunServices(&Service::Present);
    scheduler->ResumeWaitingFor(Wait::For::EndOfFrame);

    DestroyDoomed();
    if (nextScene) {
        // The request is taken out before the scene opens. A hook of the new scene may call
        // LoadScene itself, and clearing `nextScene` afterwards would lose that request.
        const auto scene = std::move(*nextScene);
        nextScene.reset();
        if (!OpenScene(scene)) {
            // What was there is gone, and what is left would only show an empty window.
            Log::Error("The game cannot go on without the scene '{}', and ends.", scene);
            sceneFailed = true;
            RequestQuit();
        }
    }
}

Service& World::Adopt(std::size_t id, std::unique_ptr<Service> service) {
    // Ids are counted per service type across the program, so this table can have null gaps, while
    // `services` keeps the order of adding in which the hooks run.
    if (id >= servicesById.size()) servicesById.resize(id + 1);
    servicesById[id] = service.get();
    return *services.emplace_back(std::move(service));
}

void World::RunServices(void (Service::*hook)()) {
    // By index, because a hook may add a service through `Use` and so reallocate the list. The
    // newcomer still gets this same hook in this pass.
    for (std::size_t i = 0; i < services.size(); ++i) (services[i].get()->*hook)();
}

Object& World::CreateDormant(Object* parent) {
    auto& object = static_cast<Object&>(*types.Get(TypeName<Object>()).Make());
    object.parent = parent;
    object.Siblings().push_back(&object);
    return object;
}

Object& World::CreateObject(std::string name, Object* parent) {
    Object& object = CreateDormant(parent);
    object.name = std::move(name);
    object.Refresh();
    return object;
}

Object& World::Instantiate(const Template& original, Object* parent) {
    Object& copy = ObjectBuilder(*content).BuildTemplate(original, parent);
    copy.Refresh();
    return copy;
}

Object& World::Instantiate(const Template& original, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = ObjectBuilder(*content).BuildTemplate(original, parent);
    // Placed before Refresh, so that the hooks of the copy already see its final position.
    copy.SetPositionAndRotation(position, rotation);
    copy.Refresh();
    return copy;
}

Object* World::Find(std::string_view name) const {
    return FindActive(roots, [&](const Object& object) { return object.name == name; });
}

Object* World::FindWithTag(std::string_view tag) const {
    return FindActive(roots, [&](const Object& object) { return object.tag == tag; });
}

Object* World::FindPath(std::string_view path) const {
    // For "Hud/Score" the slash is at 3: the root must be named "Hud", and "Score" is looked up
    // below it. Without a slash, the whole path is the root's name.
    const std::size_t slash = path.find('/');
    for (Object* root : roots) {
        if (root->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void World::LoadScene(std::string name) {
    nextScene = std::move(name);
}

void World::LoadNextScene() {
    const auto& scenes = content->GetProject().scenes;
    const auto here = std::ranges::find(scenes, sceneName);
    // The distance to the end is 1 for the last scene and 0 for one that is not in the list. For
    // the second of three it is 2, and here[1] is the third.
    if (scenes.end() - here < 2) return Log::Error("No scene follows '{}'.", sceneName);
    LoadScene(here[1]);
}

bool World::OpenScene(const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    // Looked up before anything is destroyed, so a missing name leaves the objects as they are.
    const Node* description = content->FindScene(name);
    if (!description) {
        Log::Error("There is no scene '{}'.", name);
        return false;
    }

    DestroyRoots(false);
    sceneName = name;
    const std::vector<Object*> built = ObjectBuilder(*content).BuildScene(*description);
    if (!content->Mistakes().empty()) {
        // Components take their required references for granted, so none may run.
        for (Object* root : built) root->Destroy();
        DestroyDoomed();
        return false;
    }
    Object::WakeTogether(built);
    Log::Info("Scene '{}' is open, after {:.0f} ms.", name,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return true;
}

void World::KeepAcrossScenes(Object& object) {
    // DestroyRoots looks at the mark on roots alone, so a kept object has to be one, or it would
    // go with its parent.
    if (object.Parent()) object.SetParent(nullptr);
    object.survivesScenes = true;
}

void World::AnnounceQuit() {
    std::vector<Object*> active;
    // The predicate says no to each object, which turns the search into a walk over all active
    // ones. They are gathered first because a quit hook may change the tree.
    FindActive(roots, [&](Object& object) {
        active.push_back(&object);
        return false;
    });
    // Survivors of earlier scenes come last, so that the scene can hand them its state first.
    std::ranges::stable_partition(active, [](const Object* object) { return !object->survivesScenes; });
    for (Object* object : active) object->Notify(&Component::OnQuit);
}

void World::DestroyDoomed() {
    // Removing components can doom further objects, so the passes repeat until both lists are
    // empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // All hooks run before anything is freed. They may doom more, hence the indexes.
        for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
            if (Object* object = doomedObjects[i]) object->Retire();
        }
        for (Object* object : doomedObjects) {
            if (!object) continue;
            // Unlinked before it is freed, so that no list of siblings keeps a dangling pointer.
            std::erase(object->Siblings(), object);
            delete object;
        }
        doomedObjects.clear();

        for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
            if (Component* component = doomedComponents[i]) component->Owner().Remove(*component);
        }
        doomedComponents.clear();
    }
    scheduler->Sweep();
}

void World::DestroyRoots(bool survivorsToo) {
    // A disable hook may create objects of its own; they go with the scene as well.
    do {
        // Each pass frees what the one before doomed, then dooms the roots that are left. If a
        // hook makes a new root during the second pass, that pass dooms it and the third frees it.
        // The loop ends when a pass finds nothing more to doom.
        DestroyDoomed();
        for (Object* root : roots) {
            if (survivorsToo || !root->survivesScenes) root->Destroy();
        }
    } while (!doomedObjects.empty());
}

}  // namespace Tarnwick
