// What the player waits for: from the program's start to its first picture, and a scene's opening.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/all_types.h"
#include "app/content_check.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr IVec2 kPicture{1280, 720};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

/// As the program starts: the content, a window, the first scene and its first frame. Each iteration
/// starts from nothing, so the driver compiles its shaders anew.
void BM_FirstPicture(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    double content = 0, window = 0, scene = 0, frame = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        World world(AllTypes(), {ShippedContentFolder()});
        Require(world.LoadAssets(), "The content has mistakes.");
        const Clock::time_point loaded = Clock::now();
        Use<Screen>().Open({.size = kPicture, .hidden = true});
        const Clock::time_point opened = Clock::now();
        Require(world.OpenScene(world.GetContent().GetProject().scenes.front()),
                "The first scene cannot open.");
        const Clock::time_point built = Clock::now();
        world.RunFrame(kFrame);
        Require(Use<Graphics>().DrawCalls() > 0, "The first scene was not drawn.");
        const Clock::time_point shown = Clock::now();
        content += Milliseconds(start, loaded);
        window += Milliseconds(loaded, opened);
        scene += Milliseconds(opened, built);
        frame += Milliseconds(built, shown);
        // The world is taken down outside the time.
        state.SetIterationTime(Milliseconds(start, shown) / 1000);
    }
    const auto average = [&](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["content_ms"] = average(content);
    state.counters["window_ms"] = average(window);
    state.counters["scene_ms"] = average(scene);
    state.counters["frame_ms"] = average(frame);
}

/// Opening a scene and playing its first frame, in which its objects start (the pools fill then), with
/// or without drawing it. Each iteration opens the scene again over the last; a drawn case opens the
/// title first, so that it times what the game scene adds.
void OpenScene(benchmark::State& state, const char* name, bool drawn) {
    if (drawn) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    World world(AllTypes(), {ShippedContentFolder()});
    Require(world.LoadAssets(), "The content has mistakes.");
    if (drawn) {
        Use<Screen>().Open({.size = kPicture, .hidden = true});
        Require(world.OpenScene("title"), "The title cannot open.");
        world.RunFrame(kFrame);
    }
    for (auto _ : state) {
        Require(world.OpenScene(name), "The scene cannot open.");
        world.RunFrame(kFrame);
    }
}

void BM_OpenGame(benchmark::State& state) {
    OpenScene(state, "game", false);
}

void BM_OpenTitle(benchmark::State& state) {
    OpenScene(state, "title", false);
}

void BM_OpenGameDrawn(benchmark::State& state) {
    OpenScene(state, "game", true);
}

}  // namespace
}  // namespace Tarnwick

BENCHMARK(Tarnwick::BM_FirstPicture)
    ->Name("FirstPicture")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(Tarnwick::BM_OpenGame)->Name("OpenScene/game")->Unit(benchmark::kMillisecond);
BENCHMARK(Tarnwick::BM_OpenTitle)->Name("OpenScene/title")->Unit(benchmark::kMillisecond);
BENCHMARK(Tarnwick::BM_OpenGameDrawn)
    ->Name("OpenSceneDrawn/game")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
