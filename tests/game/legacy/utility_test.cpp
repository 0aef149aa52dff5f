/*
 * Feeds small inputs to assorted legacy helpers, from a table reader and a row layout to ship
 * turning and input actions, and compares the results with values worked out by hand. Components
 * live in inline scenes and do their work as frames are run, so results are read after a Run call
 * or an explicit hook. What is not driven by the world, such as the input asset, is updated by the
 * test itself.
 */
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/legacy/prototypes/movement_prototypes.h"
#include "game/legacy/test/test_zone.h"
#include "game/legacy/utility/csv_reader.h"
#include "game/legacy/utility/input_manager.h"
#include "game/legacy/utility/spare.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

TEST(CSVReader, ReadsRowsOfNumbersAndTextFromATextFile) {
    TestWorld world(ShippedContent({{"data/table.csv",
                                     "name,count,rate,note\r\n"
                                     "alpha,12,1.5,\"a,b\"\n"
                                     ",3,4,skipped\n"
                                     "beta,a\\bc,\"7\",x,extra\r"
                                     "gamma,5\n"}}));
    const auto rows = CSVReader::Read("data/table.csv");
    // Four lines follow the header, ended in three different ways, but the one whose first cell is
    // empty is skipped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::get<std::string>(rows[0].at("name")), "alpha");
    // std::get throws when the variant holds another type, so these lines also check the choice of
    // type: 12 is an int, 1.5 a float.
    EXPECT_EQ(std::get<int>(rows[0].at("count")), 12);
    EXPECT_FLOAT_EQ(std::get<float>(rows[0].at("rate")), 1.5f);
    EXPECT_EQ(std::get<std::string>(rows[0].at("note")), "a,b");
    // Extra values are dropped, backslashes removed, and a short line gives a short row.
    EXPECT_EQ(std::get<std::string>(rows[1].at("count")), "abc");
    // The quotes are stripped before the number is recognised, so a quoted 7 is still an int.
    EXPECT_EQ(std::get<int>(rows[1].at("rate")), 7);
    EXPECT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(rows[2].size(), 2u);

    EXPECT_TRUE(CSVReader::Parse("only,a,header\n").empty());
    EXPECT_TRUE(CSVReader::Parse("").empty());
}

TEST(CustomLayoutGroup, LaysOutItsActiveChildrenAndMovesThemOnePerFrame) {
    TestWorld world(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Row
      components:
        RectTransform: {}
        CustomLayoutGroup: {padding: {left: 10, right: 10, top: 10, bottom: 10}, spacing: 5}
      children:
        - {name: A, components: {RectTransform: {sizeDelta: [100, 20]}}}
        - {name: Off, active: false, components: {RectTransform: {sizeDelta: [500, 500]}}}
        - {name: B, components: {RectTransform: {sizeDelta: [50, 40]}}}
        - {name: C, components: {RectTransform: {sizeDelta: [80, 30]}}}
)");
    auto& group = world.Get<CustomLayoutGroup>("Canvas/Row");
    world.RunFrames(3);
    ASSERT_EQ(group.attributes.size(), 3u);
    // The inactive child is counted among the children but gets no place in the layout, hence 4
    // here and 3 above.
    EXPECT_EQ(group.AllChildGameObjects.size(), 4u);
    // A starts at the left padding, B at 10 + 100 + 5 = 115, C at 115 + 50 + 5 = 170. The top
    // padding of 10 counts downwards, so y is -10.
    const std::array<float, 3> xs{10, 115, 170};
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(group.attributes[i].position, Vec3(xs[i], -10, 0));
    // Width is C's start, its width and the right padding, 170 + 80 + 10 = 260; height is the
    // tallest active child with its padding, 10 + 40 + 10 = 60.
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Row").sizeDelta, Vec2(260, 60));
    // Children are moved one per frame, so C, the third, needs these further frames to arrive.
    world.RunFrames(3);
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Row/C").anchoredPosition, Vec2(170, -10));

    const CustomLayoutGroup::Padding padding(1, 2, 3, 4);
    EXPECT_EQ(Vec4(padding.left, padding.right, padding.top, padding.bottom), Vec4(1, 2, 3, 4));
}

TEST(SpareComponents, ReplaceTextDrawLinesAndSwitchFog) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Label
  components:
    Text: {text: "a cat and a cat", font: FontBold}
    ReplaceString: {stringToReplace: cat}
- {name: P, position: [1, 2, 3]}
- {name: Q, position: [4, 5, 6]}
- name: Line
  components:
    LineRenderer: {}
    LineController: {nodes: [/P, /Q]}
- name: Camera
  components: {NoFog: {}}
)"}}));
    Environment& environment = Use<Graphics>().environment;
    // Switched on first, so that finding it on at the end shows it was restored.
    environment.fog = true;
    world.RunFrames();
    auto& label = world.Get<Text>("Label");
    EXPECT_EQ(label.text, "a test and a test");
    world.At("Label").SetActive(false);
    label.text = "cat test";
    // No frame runs before the check, so the replacement has to happen while the object is being
    // activated.
    world.At("Label").SetActive(true);
    EXPECT_EQ(label.text, "test test");

    world.RunFrames();
    const auto& line = world.Get<LineRenderer>("Line");
    ASSERT_EQ(line.positions.size(), 2u);
    // x and y come from Q, but z is 1 and not the node's own 6.
    EXPECT_EQ(line.positions[1], Vec3(4, 5, 1));

    // The camera draws without fog, and the scene gets it back afterwards.
    auto& noFog = world.Get<NoFog>("Camera");
    noFog.OnBeforeRender();
    EXPECT_FALSE(environment.fog);
    noFog.OnAfterRender();
    EXPECT_TRUE(environment.fog);
}

TEST(TestZone, SwingsItsTargetAndRaisesTheTestResponsesWhileSpaceIsHeld) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- {name: A, position: [0, 0, 0]}
- {name: B, position: [10, 0, 0]}
- {name: Swinger}
- name: Zone
  components:
    TestZoneManager: {global: Globals, target: /Swinger, pointA: /A, pointB: /B, moveSpeed: 1, pingPongTarget: true}
    TestEvent: {testEventSO: TestEvent}
)"}}));
    float farthest = 0;
    // The target takes one second from A to B and one back, so it is near x = 10 at one second and
    // near 0 when the loop ends at two.
    while (Time().Now() < 2) {
        world.RunFrames();
        farthest = std::max(farthest, world.At("Swinger").Position().x);
        if (std::abs(Time().Now() - 1) < 0.01) {
            EXPECT_NEAR(world.At("Swinger").Position().x, 10, 0.2);
        }
    }
    EXPECT_NEAR(farthest, 10, 0.2);
    EXPECT_NEAR(world.At("Swinger").Position().x, 0, 0.2);

    Use<Input>().Feed(Key::Space, true);
    world.RunFrames(4);
    // The response is raised once per frame while Space is held, so four frames give four lines.
    EXPECT_EQ(world.log.Count("Sumtn"), 4);
    world.At("Zone").SetActive(false);
    // Raised straight on the asset, which exists apart from the zone. The count stays at 4 because
    // the deactivated zone no longer listens.
    world.GetAsset<TestEventScriptableObject>("TestEvent").Raise();
    EXPECT_EQ(world.log.Count("Sumtn"), 4);
}

TEST(MovementPrototypes, TurnTowardsTheSideOfTheTargetAndWrapTheSpin) {
    // With the nose along up, a target on the right gives -1 and one on the left 1. One directly
    // behind gives 0, as it lies on neither side.
    EXPECT_EQ(MovementTest::AngleDir(kUp, kRight, kForward), -1);
    EXPECT_EQ(MovementTest::AngleDir(kUp, -kRight, kForward), 1);
    EXPECT_EQ(MovementTest::AngleDir(kUp, -kUp, kForward), 0);

    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Spinner
  components:
    RigidBody: {}
    TurnShipOld: {turnSpeed: {Value: 0.2}, shipSpinAmount: {Value: 1}, shipTurnSpeed: {Value: 90},
                  shipSpinSpeed: {Value: 100}, spinDirection: -1}
)"}}));
    auto& turner = world.Get<TurnShipOld>("Spinner");
    // The spin runs in the negative direction, so it can be above zero 0.05 seconds later only by
    // wrapping round.
    turner.currentSpinValue = -150;
    world.RunSeconds(0.05f);
    EXPECT_GT(turner.currentSpinValue, 0);
    // A single call moves the angle part of the way to 90 and does not jump there.
    turner.SetAngle(90);
    EXPECT_GT(turner.angle, 0);
    EXPECT_LT(turner.angle, 90);
}

// Keeps the reports in the order they come, so that the test can compare both their sequence and
// their number.
struct Receiver : InputManager::IUIActions {
    void OnJoystick(const InputActionContext& context) override { sticks.push_back(context.value); }
    void OnFire1(const InputActionContext& context) override { fires.push_back(context.phase); }
    std::vector<Vec2> sticks;
    std::vector<InputActionContext::Phase> fires;
};

TEST(InputManager, ReportsTheStickAndTheButtonToItsReceiverWhileEnabled) {
    TestWorld world(ShippedContent());
    InputManager manager;
    EXPECT_EQ(manager.Actions().size(), 2u);
    EXPECT_TRUE(manager.Contains(manager.UI().Fire1()));
    EXPECT_EQ(manager.GamePadScheme().bindingGroup, "GamePad");
    EXPECT_EQ(manager.GamePadScheme().devices, std::vector<std::string>{"<Gamepad>"});

    Receiver first;
    Receiver second;
    manager.UI().SetCallbacks(&first);
    // Replaces the first receiver, which must hear nothing from here on.
    manager.UI().SetCallbacks(&second);
    Input& input = Use<Input>();
    const auto frame = [&] {
        world.RunFrames();
        // The asset is not part of the world, so it has to be given the input by hand after the
        // frame.
        manager.asset->Update(input);
    };
    input.FeedPad(Control::PadSouth, 1);
    frame();
    EXPECT_TRUE(second.fires.empty());  // Not yet enabled.

    manager.UI().Enable();
    EXPECT_TRUE(manager.UI().enabled());
    frame();
    input.FeedPad(Control::PadSouth, 0);
    input.FeedPadStick({0, 1});
    frame();
    EXPECT_TRUE(first.fires.empty());
    using Phase = InputActionContext::Phase;
    // The button was already down when the actions were enabled, so the first enabled frame
    // reports Started and Performed; its release in the next reports Canceled.
    EXPECT_EQ(second.fires, (std::vector{Phase::Started, Phase::Performed, Phase::Canceled}));
    ASSERT_FALSE(second.sticks.empty());
    EXPECT_NEAR(second.sticks.back().y, 1, 0.01);

    manager.UI().SetCallbacks(nullptr);
    input.FeedPadStick({0, 0});
    frame();
    // Centring the stick adds nothing once the receiver is removed, so both values date from
    // before.
    EXPECT_EQ(second.sticks.size(), 2u);
    manager.Dispose();
    // Dispose lets go of the asset, so the frame helper, which goes through it, must not be called
    // after this.
    EXPECT_FALSE(manager.asset);
}

}  // namespace
}  // namespace Tarnwick
