#include <string>
#include <vector>

#include "engine/content/type.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// Does something drastic from a hook or from a nested routine.
struct Daredevil : Component {
    std::function<void(Object&)> fromHook;
    int frames = 0;
    int ticks = 0;

    void OnFrame() override {
        ++frames;
        if (fromHook) fromHook(Owner());
    }

    Routine Tick(std::function<void(Object&)> deed) {
        co_await NextFrame();
        ++ticks;
        deed(Owner());
    }

    Routine Repeat(std::function<void(Object&)> deed) {
        while (true) co_await Tick(deed);
    }
};

TEST(Lifetime, HooksAndRoutinesMayEndTheirOwnObject) {
    TypeRegistry types;
    types.Add<Daredevil>();
    const std::function<void(Object&)> deeds[] = {
        [](Object& own) { own.SetActive(false); },
        [](Object& own) { own.Destroy(); },
        [](Object&) { TheWorld().LoadScene("test"); },
    };
    for (const auto& deed : deeds) {
        for (const bool inRoutine : {false, true}) {
            TestWorld world("- {name: A, components: {Daredevil: {}}}", "", types);
            const Ref<Daredevil> daredevil = &world.Get<Daredevil>("A");
            if (!inRoutine) daredevil->fromHook = deed;
            const RoutineHandle routine =
                daredevil->StartRoutine(daredevil->Repeat(inRoutine ? deed : [](Object&) {}));
            world.RunFrames(5);

            EXPECT_FALSE(routine.IsRunning());
            ASSERT_EQ(daredevil.Get() != nullptr, &deed == deeds);
            if (!daredevil) continue;
            EXPECT_EQ(daredevil->frames, 1);
            EXPECT_EQ(daredevil->ticks, inRoutine ? 1 : 0);
        }
    }
}

/// Waits, on start, for as long as it is told, and notes when it was woken.
struct Sleeper : Component {
    float seconds = 0;
    std::vector<std::string>* woken = nullptr;

    static void Describe(Type<Sleeper>& type) { type.Field("seconds", &Sleeper::seconds); }

    void OnStart() override { StartRoutine(Sleep()); }

    Routine Sleep() {
        co_await Seconds(seconds);
        woken->push_back(Owner().name);
    }
};

// On a slow machine one frame can end several waits. They end in the order of their lengths, whatever order
// they were begun in.
TEST(Lifetime, WaitsEndedInOneFrameEndInTheirOwnOrder) {
    TypeRegistry types;
    types.Add<Sleeper>();
    TestWorld world(
        "- {name: Long, components: {Sleeper: {seconds: 0.05}}}\n"
        "- {name: Short, components: {Sleeper: {seconds: 0.01}}}",
        "", types);
    std::vector<std::string> woken;
    world.Get<Sleeper>("Long").woken = &woken;
    world.Get<Sleeper>("Short").woken = &woken;
    world.RunFrame(0.1f);  // they begin
    world.RunFrame(0.1f);  // and both are over
    EXPECT_EQ(woken, (std::vector<std::string>{"Short", "Long"}));
}

}  // namespace

}  // namespace Tarnwick
