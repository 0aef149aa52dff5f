#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Content;
struct ContentSource;
class Scheduler;
class Template;
class Ticker;
class TypeRegistry;

/// One running game: its clock, services, assets and scene. Only one exists at a time, and all that looks
/// global elsewhere (singleton assets, static instances) dies with it.
class World {
public:
    /// Loads nothing yet, so that services can be added before `LoadAssets`.
    World(const TypeRegistry& registry, const ContentSource& source);
    ~World();

    static World& Current() { return *current; }

    Clock clock;
    Random random;

    /// Of the picture, in pixels. The window keeps it current; without one it is whatever was set.
    IVec2 screenSize{1280, 720};

    const TypeRegistry& Types() const { return types; }
    Content& GetContent() { return *content; }

    /// Reads all data assets. False if content had mistakes, which have been logged.
    bool LoadAssets();

    /// Runs one whole frame that took `realSeconds`.
    void RunFrame(float realSeconds);

    // Services

    template <class T, class... Arguments>
    T& AddService(Arguments&&... arguments) {
        return static_cast<T&>(
            Adopt(ServiceId<T>(), std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* FindService() const {
        const std::size_t id = ServiceId<T>();
        return id < servicesById.size() ? static_cast<T*>(servicesById[id]) : nullptr;
    }

    // Objects

    Object& CreateObject(std::string name, Object* parent = nullptr);

    /// Copies a template, placed relative to `parent` as it was designed. If the copy is active, its
    /// creation and enable hooks have run when this returns.
    Object& Instantiate(const Template& original, Object* parent = nullptr);

    /// The same, at a position and rotation in the world.
    Object& Instantiate(const Template& original, Vec3 position, Quat rotation, Object* parent = nullptr);

    const std::vector<Object*>& Roots() const { return roots; }

    /// The first active object of that name, anywhere in the tree.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;

    /// Follows a path such as "Hud/Score" from the top of the scene, through inactive objects too.
    Object* FindPath(std::string_view path) const;

    /// The first `T` on an active object. Walks the whole scene, so keep the result.
    template <class T>
    T* FindComponent() const {
        for (const Object* root : roots) {
            if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    // Scenes

    /// Replaces the scene at the end of the frame. If that scene cannot be opened, the game cannot go on:
    /// the world asks to quit, and `SceneFailed` says so.
    void LoadScene(std::string name);

    /// The same, for the scene that follows this one in the project's list.
    void LoadNextScene();

    /// Replaces the scene at once; only for use between frames. False if it is missing or has mistakes.
    bool OpenScene(const std::string& name);

    const std::string& SceneName() const { return sceneName; }

    /// A scene asked for by `LoadScene` could not be opened.
    bool SceneFailed() const { return sceneFailed; }

    /// Makes the object a root that scene changes leave alone.
    void KeepAcrossScenes(Object& object);

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Runs the quit hook of every live component.
    void AnnounceQuit();

private:
    friend class Component;
    friend class Object;
    friend class ObjectBuilder;

    template <class T>
    static std::size_t ServiceId() {
        static const std::size_t id = serviceKinds++;
        return id;
    }

    Service& Adopt(std::size_t id, std::unique_ptr<Service> service);
    void RunServices(void (Service::*hook)());

    /// A new object that stays inactive until it is refreshed.
    Object& CreateDormant(Object* parent);
    void DestroyDoomed();
    void DestroyRoots(bool survivorsToo);

    static inline World* current = nullptr;
    static inline std::size_t serviceKinds = 0;

    const TypeRegistry& types;
    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> servicesById;
    std::unique_ptr<Content> content;
    std::unique_ptr<Ticker> ticker;
    std::unique_ptr<Scheduler> scheduler;

    std::vector<Object*> roots;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::string sceneName;
    std::optional<std::string> nextScene;
    bool quitRequested = false;
    bool sceneFailed = false;
};

inline World& TheWorld() {
    return World::Current();
}

inline Clock& Time() {
    return TheWorld().clock;
}

/// The generator behind everything that the seed decides. Purely visual effects keep their own.
inline Random& Rng() {
    return TheWorld().random;
}

/// The world's service of that type, made on first use unless one was added.
template <class T>
T& Use() {
    T* service = TheWorld().FindService<T>();
    return service ? *service : TheWorld().AddService<T>();
}

}  // namespace Tarnwick
