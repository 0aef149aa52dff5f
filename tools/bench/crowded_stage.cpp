// The crowded stage: a round at its thickest, held there frame after frame, to time what a frame costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "allocation_count.h"
#include "app/all_types.h"
#include "app/content_check.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUp = 1200;

/// The camera and sky of a round, and the pools that its shots, explosions and enemies come from.
const char* const kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -30]
  components: {Camera: {}}
- template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
- name: Pools
  components:
    SpawnPool:
      pools:
        - {poolType: Shots, objectPools: [SingleShotPool]}
        - poolType: Explosions
          objectPools: [ExplosionSmallPool, ExplosionLargePool, ExplosionAsteroidPool]
        - {poolType: Enemies, objectPools: [SmallFryPool, PredatorPool]}
        - {poolType: Enemy shots, objectPools: [EnemyShotLightPool, EnemyShotHeavyPool]}
        - poolType: Field
          objectPools: [StardustPool, AsteroidPool1, AsteroidPool2, AsteroidPool3, AsteroidPool4, AsteroidPool5]
)";

/// The screen effects as a round shows them at their strongest: at critical energy, and behind the loadout.
const char* const kEffects = R"(
PostProfile:
  CriticalEnergy:
    vignette: {intensity: 3.5, color: "#1a0207"}
    chromaticAberration: {intensity: 1.2}
  OutOfFocus:
    depthOfField: {focalLength: 35}
)";

/// One copy that the stage keeps in play, and the pool that it came from.
struct Member {
    GameObjectPool* pool;
    Object* object = nullptr;
};

class CrowdedStage {
public:
    /// `crowd` times 60 steering enemies, 30 asteroids, 300 shots and 200 grains of stardust, seen through
    /// the screen effects of `effects` if it names a profile.
    CrowdedStage(int crowd, bool drawn, std::string_view effects = {})
        : world(
              AllTypes(),
              ContentSource{ShippedContentFolder(),
                            {{"scenes/crowded.yaml",
                              effects.empty() ? std::string(kScene)
                                              : fmt::format("{}- {{name: Effects, components: {{PostVolume: "
                                                            "{{profile: {}}}}}}}\n",
                                                            kScene, effects)},
                             {"assets/bench_effects.yaml", kEffects}}}) {
        if (!world.LoadAssets()) throw std::runtime_error("The content has mistakes.");
        Content& content = world.GetContent();
        const auto pool = [&](const char* name, int amount) {
            auto* found = content.Find<GameObjectPool>(name);
            if (!found) throw std::runtime_error(fmt::format("There is no pool '{}'.", name));
            found->amount = std::max(found->amount, amount);
            return found;
        };
        // Room for the crowd and for what the enemies drop and shoot besides.
        GameObjectPool* enemies[] = {pool("SmallFryPool", 40 * crowd), pool("PredatorPool", 20 * crowd)};
        GameObjectPool* rocks[] = {pool("AsteroidPool1", 6 * crowd), pool("AsteroidPool2", 6 * crowd),
                                   pool("AsteroidPool3", 6 * crowd), pool("AsteroidPool4", 6 * crowd),
                                   pool("AsteroidPool5", 6 * crowd)};
        GameObjectPool* shots = pool("SingleShotPool", 300 * crowd);
        GameObjectPool* stardust = pool("StardustPool", 300 * crowd);
        pool("ExplosionSmallPool", 20 * crowd);
        pool("ExplosionAsteroidPool", 10 * crowd);
        pool("EnemyShotLightPool", 60 * crowd);
        pool("EnemyShotHeavyPool", 30 * crowd);

        auto& stage = *content.Find<SceneVariables>("Stage");
        stage.stageBoundsLeft = -40;
        stage.stageBoundsRight = 40;
        stage.stageBoundsTop = 30;
        stage.stageBoundsBottom = -30;
        stage.stageBoundsBG = {-120, 120, 90, -90};
        GameDataHandler::Instance().gameData.tutorialComplete = true;
        playerTag = content.Find<ObjectType>("Player_Tag");
        content.Find<VectorVariable>("PlayerPosition")->Value = kZero;

        if (drawn) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            Use<Screen>().Open({.size = {1280, 720}, .hidden = true});
        }
        if (!world.OpenScene("crowded")) throw std::runtime_error("The stage cannot be opened.");

        for (int i = 0; i < 60 * crowd; ++i) members.push_back({enemies[i % 3 == 2]});
        enemyCount = members.size();
        for (int i = 0; i < 30 * crowd; ++i) members.push_back({rocks[i % 5]});
        rockEnd = members.size();
        for (int i = 0; i < 300 * crowd; ++i) members.push_back({shots});
        shotEnd = members.size();
        for (int i = 0; i < 200 * crowd; ++i) members.push_back({stardust});
        world.RunFrame(kFrame);
        // Long enough for every copy in the pools to have been used, and every list to have grown.
        for (int frame = 0; frame < kWarmUp; ++frame) RunFrame();
    }

    /// Brings back what died or ran out, then plays a frame.
    void RunFrame() {
        for (std::size_t i = 0; i < members.size(); ++i) {
            Member& member = members[i];
            if (member.object && member.object->IsActive()) continue;
            if (i < enemyCount) {
                member.object =
                    member.pool->GetNextInactivePooledObject(Anywhere(), RotationZ(random.Float(0, 360)));
                if (member.object) member.object->Get<EnemyController>()->OnObjectSpawn();
            } else if (i >= rockEnd && i < shotEnd) {
                member.object =
                    member.pool->GetNextInactivePooledObject(Anywhere(), RotationZ(random.Float(0, 360)));
                if (member.object) Launch(*member.object->Get<BaseBullet>());
            } else {  // Rocks and stardust.
                member.object = member.pool->GetNextInactivePooledObject(Anywhere(), kNoRotation);
            }
        }
        world.RunFrame(kFrame);
    }

    int Active() const {
        return static_cast<int>(std::ranges::count_if(
            members, [](const Member& member) { return member.object && member.object->IsActive(); }));
    }

    World world;

private:
    Vec3 Anywhere() { return {random.Float(-38, 38), random.Float(-28, 28), 0}; }

    /// As the player's gun fires it, with a life of one to two seconds.
    void Launch(BaseBullet& bullet) {
        bullet.shotByTag = playerTag;
        bullet.initialForce = 900;
        bullet.TriggerBullet();
        bullet.lifetime = random.Float(1, 2);
        bullet.StartBulletLife();
    }

    std::vector<Member> members;
    std::size_t enemyCount = 0, rockEnd = 0, shotEnd = 0;
    ObjectType* playerTag = nullptr;
    Random random{7};
};

/// The processor time of every thread of the process so far, the renderer's included, in milliseconds.
double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Plays frame after frame, and reports the slowest hundredth, the heap allocations and the processor
/// time of all threads in a frame.
void Play(benchmark::State& state, CrowdedStage& stage) {
    const double processBefore = ProcessMilliseconds();
    std::vector<double> frames;
    frames.reserve(1 << 20);
    std::uint64_t allocations = 0;
    const bool trace = std::getenv("TARNWICK_TRACE_ALLOCATIONS") != nullptr;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t before = HeapAllocations();
        TraceAllocations(trace);
        stage.RunFrame();
        TraceAllocations(false);
        allocations += HeapAllocations() - before;
        if (frames.size() < frames.capacity())
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["p99_ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    state.counters["allocs/frame"] = static_cast<double>(allocations) / iterations;
    state.counters["all_threads_ms"] = (ProcessMilliseconds() - processBefore) / iterations;
    state.counters["in_play"] = stage.Active();
}

void BM_CrowdedStage(benchmark::State& state) {
    CrowdedStage stage(static_cast<int>(state.range(0)), false);
    Play(state, stage);
}

void PlayDrawn(benchmark::State& state, std::string_view effects) {
    CrowdedStage stage(1, true, effects);
    // A window that did not open would make this a second undrawn case.
    if (Use<Graphics>().DrawCalls() == 0) throw std::runtime_error("The stage was not drawn.");
    Play(state, stage);
    state.counters["draw_calls"] = Use<Graphics>().DrawCalls();
}

void BM_CrowdedStageDrawn(benchmark::State& state) {
    PlayDrawn(state, "");
}

void BM_CrowdedStageDrawnCritical(benchmark::State& state) {
    PlayDrawn(state, "CriticalEnergy");
}

void BM_CrowdedStageDrawnBlurred(benchmark::State& state) {
    PlayDrawn(state, "OutOfFocus");
}

}  // namespace
}  // namespace Tarnwick

BENCHMARK(Tarnwick::BM_CrowdedStage)->Name("CrowdedStage")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(Tarnwick::BM_CrowdedStageDrawn)->Name("CrowdedStageDrawn")->Unit(benchmark::kMillisecond);
BENCHMARK(Tarnwick::BM_CrowdedStageDrawnCritical)
    ->Name("CrowdedStageDrawn/critical")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Tarnwick::BM_CrowdedStageDrawnBlurred)
    ->Name("CrowdedStageDrawn/blurred")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
