#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/all_types.h"
#include "engine/content/content.h"
#include "engine/input/controls.h"
#include "engine/scene/world.h"

namespace Tarnwick {

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    /// How many lines contain the text.
    int Count(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> problems;  ///< The warnings and errors among them.

private:
    Log::Subscription subscription;
};

/// An empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

using Files = decltype(ContentSource::files);

/// The game's own content, with some files added or replaced.
ContentSource ShippedContent(Files files = {});

/// A headless world with its assets loaded, stepped at 60 frames a second.
class TestWorld : public World {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// Opens "scenes/test.yaml" if there is one. Any mistake in the content fails the test.
    explicit TestWorld(const ContentSource& source, const TypeRegistry& registry = AllTypes());

    /// A world of nothing but this scene and these assets.
    explicit TestWorld(std::string scene, std::string assets = "", const TypeRegistry& registry = AllTypes());

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);

    /// A key held for one frame, then let go for one.
    void Tap(Key key);

    /// Runs until the condition holds; false if it still does not after `realSeconds`.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// These three throw, and so fail the test, if there is no such thing.
    Object& At(std::string_view path);

    template <class T>
    T& Get(std::string_view path) {
        return Existing(At(path).Get<T>(), path);
    }

    template <class T>
    T& GetAsset(std::string_view name) {
        return Existing(GetContent().Find<T>(name), name);
    }

    LogCapture log;

private:
    template <class T>
    static T& Existing(T* found, std::string_view name) {
        if (!found) throw std::runtime_error(fmt::format("There is no {} '{}'.", TypeName<T>(), name));
        return *found;
    }
};

}  // namespace Tarnwick
