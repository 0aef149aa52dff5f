#include "support/test_world.h"

namespace Tarnwick {

TEST(Content, EachMistakeGivesOneLineWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Nothing: {}}", "there is no component type 'Nothing'"},
        {"components: {SpawnPool: {tme: 1}}", "SpawnPool has no field 'tme'"},
        {"components: {SaveSystemManager: {}}", "SaveSystemManager needs a value for 'fileName'"},
        {"components: {ObjectDetails: {objectType: Gone}}", "there is no asset 'Gone'"},
        {"components: {GameEventListener: {gameEventListeners: [{responses: [{call: Object.Fly}]}]}}",
         "Object has no operation 'Fly'"},
        {"components: {GameEventListener: {gameEventListeners: [{responses: [{target: /B, call: "
         "Object.Destroy}]}]}}",
         "there is no object '/B'"},
        {"template: gone", "there is no template 'gone'"},
        {"active: perhaps", "expected true or false"},
    };
    for (const auto& [line, message] : cases) {
        World world(AllTypes(), {{}, {{"scenes/game.yaml", "- name: A\n  " + line}}});
        EXPECT_FALSE(world.OpenScene("game"));
        EXPECT_EQ(world.GetContent().Mistakes(), std::vector{"content/scenes/game.yaml:2: " + message});
    }
}

}  // namespace Tarnwick
