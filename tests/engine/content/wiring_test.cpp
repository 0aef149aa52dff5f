/*
 * Checks that content is wired as the marks on component fields and operations demand: what is
 * raised is answered, what is answered is raised, and required calls, objects and components are
 * there. Small types declare one mark or reference each, and MistakesIn builds a world of them
 * around a scene and returns what the full check finds. The test starts from a scene that
 * satisfies all marks, then leaves out or adds one piece at a time and expects the one matching
 * message.
 */
#include "engine/content/wiring.h"

#include <gmock/gmock.h>

#include "engine/content/type.h"
#include "engine/scene/responses.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

struct Signal : Asset {
    // The mark makes a scripted call of Raise count as raising the signal it targets. The case
    // with Puff relies on this.
    static void Describe(Type<Signal>& type) { type.Operation("Raise", &Signal::Raise, RaisesItsTarget); }
    void Raise() {}
};

/// Answers a signal, as a listener of game events does.
struct Answer : Component {
    static void Describe(Type<Answer>& type) { type.Field("signal", &Answer::signal, Answers); }
    Ref<Signal> signal;
};

/// Rings a signal from code, wants its button wired, and looks for its bell.
struct Alarm : Component {
    static void Describe(Type<Alarm>& type) {
        // The marks differ in strictness. Something must answer 'rings', while 'echoes' may go
        // unanswered; a scene must call Silence, while Test may stay uncalled.
        type.Field("rings", &Alarm::rings, Raises)
            .Field("echoes", &Alarm::echoes, RaisesUnanswered)
            .Operation("Silence", &Alarm::Silence, Wired("the alarm's button"))
            .Operation("Test", &Alarm::Test, MayBeWired("a developer's button"))
            .FindsObject("Bell");
    }
    void Silence() {}
    void Test() {}
    Ref<Signal> rings;
    std::vector<Ref<Signal>> echoes;
};

struct Clicker : Component {
    static void Describe(Type<Clicker>& type) { type.Field("onClick", &Clicker::onClick); }
    Responses onClick;
};

/// Must be in the main scene; it may come from a template that a field names.
struct Keeper : Component {
    // The second text ends the message that the check gives when the scene 'main' lacks this
    // component.
    static void Describe(Type<Keeper>& type) { type.CarriedBy("main", "which keeps the score"); }
};

struct Spawner : Component {
    static void Describe(Type<Spawner>& type) { type.Field("prefab", &Spawner::prefab); }
    Ref<Template> prefab;
};

// Loads the scene as 'main' beside fixed signals and a keeper template, and returns all mistakes.
// The result of LoadAssets is not looked at, because a failure there would show in the list as
// well.
std::vector<std::string> MistakesIn(const std::string& scene) {
    TypeRegistry types;
    types.Add<Signal>().Add<Answer>().Add<Alarm>().Add<Clicker>().Add<Keeper>().Add<Spawner>();
    World world(types, {{},
                        {{"assets/signals.yaml", "Signal: {Fire: {}, Smoke: {}, Mist: {}}"},
                         {"templates/keeper.yaml", "components: {Keeper: {}}"},
                         {"scenes/main.yaml", scene}}});
    world.LoadAssets();
    world.GetContent().CheckEverything();
    return world.GetContent().Mistakes();
}

TEST(WiringCheck, HoldsTheContentToItsMarks) {
    const std::string bell = "- {name: Bell}\n";
    // Mist has no listener in any of the cases, and Alarm.Test has no caller. The cases without a
    // mistake thus also prove that the lenient marks stay silent.
    const std::string alarm = "- {name: Alarm, components: {Alarm: {rings: Fire, echoes: [Mist]}}}\n";
    const std::string answer = "- {name: Ear, components: {Answer: {signal: Fire}}}\n";
    const std::string button =
        "- {name: Button, components: {Clicker: {onClick: [{target: /Alarm, call: "
        "Alarm.Silence}]}}}\n";
    // The Keeper is not in the scene itself. It is found through the template that the prefab
    // field names, so leaving out this line leaves the scene without one.
    const std::string keeper = "- {name: Spawner, components: {Spawner: {prefab: keeper}}}\n";
    const std::string whole = bell + alarm + answer + button + keeper;
    struct Case {
        std::string scene;
        std::string mistake;  ///< Empty if there should be none.
    };
    for (const Case& check : {
             Case{whole, ""},
             Case{bell + alarm + answer + keeper,
                  "content/scenes: no scene calls Alarm.Silence, which the alarm's button calls"},
             Case{bell + alarm + button + keeper,
                  "content/scenes/main.yaml:2: Alarm.rings raises 'Fire', and nothing answers it"},
             Case{whole + "- {name: Ear 2, components: {Answer: {signal: Smoke}}}\n",
                  "content/scenes/main.yaml:6: Answer.signal answers 'Smoke', which nothing raises"},
             Case{whole + "- {name: Ear 2, components: {Answer: {signal: Smoke}}}\n" +
                      "- {name: Puff, components: {Clicker: {onClick: [{target: Smoke, call: "
                      "Signal.Raise}]}}}\n",
                  ""},
             Case{alarm + answer + button + keeper,
                  "content/scenes: the scene 'main' holds Alarm, which looks for an object 'Bell' that it "
                  "does "
                  "not have"},
             Case{bell + alarm + answer + button,
                  "content/scenes: the scene 'main' has no Keeper, which keeps the score"},
         }) {
        if (check.mistake.empty()) {
            EXPECT_THAT(MistakesIn(check.scene), testing::IsEmpty()) << check.scene;
        } else {
            // ElementsAre wants exactly this one message, so a missing piece must not bring up a
            // second complaint.
            EXPECT_THAT(MistakesIn(check.scene), testing::ElementsAre(check.mistake)) << check.scene;
        }
    }
}

}  // namespace
}  // namespace Tarnwick
