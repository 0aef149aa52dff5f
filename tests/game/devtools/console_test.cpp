/*
 * Types code words into the developer console as SDL keyboard events and checks what they do to
 * the game. The fixture loads a play field with waves, HUD, camera and console; events go into
 * SDL's queue, the input devices poll them, and a frame lets the console react. A word is run by
 * opening the console, typing its letters and pressing Return, after which the console closes
 * itself. Results are read from shared variables, the save data, the scene and the log. The world
 * lives for one test, so words run in the same test build on each other's effects.
 */
#include <SDL.h>

#include <climits>

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/combat/damage/death.h"
#include "game/devtools/console/dev_tools.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/framework/developer_mode.h"
#include "game/framework/pools.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// Stands in for the loadout shop, counting how often it is asked to show the unlocked items again.
struct ShopProbe : Component {
    // Registers the method under its name, so that it can be called by that name without the
    // caller knowing this type.
    static void Describe(Type<ShopProbe>& type) {
        type.Operation("SetupLockedAndUnlockedItems", &ShopProbe::SetupLockedAndUnlockedItems);
    }
    void SetupLockedAndUnlockedItems() { ++refreshes; }
    int refreshes = 0;
};

// The full set of types plus the probe, built once; the scene text needs ShopProbe to be known by
// name.
const TypeRegistry& Types() {
    static const TypeRegistry types = [] {
        TypeRegistry made = MakeAllTypes();
        made.Add<ShopProbe>();
        return made;
    }();
    return types;
}

/// The play field with the waves, the HUD, the game camera and the console wired to them.
constexpr auto kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -26]
  components: {Camera: {}, CameraBrain: {}, AudioListener: {}}
- name: Game Camera
  components: {VirtualCamera: {}, FramingTransposer: {cameraDistance: 40}}
- {template: enemies/wave_manager}
- name: Player
  template: ship/player_ship
- name: HUD
  components: {Canvas: {}, CanvasGroup: {}}
- name: LoadoutManager
  components: {ShopProbe: {}}
- template: devtools/console
  components:
    DevTools:
      waveSegmentNum: WaveSegment
      score: Score
      hudUI: /HUD
      waveManagerGO: /WaveManager
      waveManager: /WaveManager
      gameCam: /Game Camera
)";

// Small and capital letters share a key, since a scancode names the key and not the character. SDL
// places 0 after 9, so it cannot be reached by counting from 1 and gets its own line. Callers pass
// letters and digits only; the last line would turn anything else into an unrelated code.
SDL_Scancode ScancodeOf(char typed) {
    if (typed >= 'a' && typed <= 'z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (typed - 'a'));
    if (typed >= 'A' && typed <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (typed - 'A'));
    if (typed == '0') return SDL_SCANCODE_0;
    return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (typed - '1'));
}

class Console : public testing::Test {
public:
    // Developer mode, the stage bounds and the finished tutorial are set before the first frames,
    // so the scene already starts under these conditions. The second frame gives objects that were
    // set up in the first time to settle.
    Console() : world(ShippedContent({{"scenes/test.yaml", kScene}}), Types()), devices(Use<Input>()) {
        Use<DeveloperMode>().on = true;
        auto& stage = world.GetAsset<SceneVariables>("Stage");
        stage.stageBoundsLeft = -40;
        stage.stageBoundsRight = 40;
        stage.stageBoundsTop = 30;
        stage.stageBoundsBottom = -30;
        GameDataHandler::Instance().gameData.tutorialComplete = true;
        world.RunFrames(2);
    }

    // This only queues the event. Nothing reaches the game until the devices are polled.
    static void Push(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
    }

    /// One frame in which the keys go down, as the keyboard reports them, and one in which they come up.
    void Keys(std::initializer_list<SDL_Scancode> codes, std::string text = "") {
        for (SDL_Scancode code : codes) Push(code, true);
        if (!text.empty()) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            // The event's buffer has a fixed size; a longer text is cut off and still ends in a
            // zero.
            SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
            SDL_PushEvent(&event);
        }
        devices.Poll();
        world.RunFrames();
        for (SDL_Scancode code : codes) Push(code, false);
        devices.Poll();
        world.RunFrames();
    }

    // The same keys open and close, so the effect depends on the state the console is in.
    void OpenOrClose() { Keys({SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RETURN}); }
    void Type(std::string_view line) {
        // One character at a time, two frames each, so a word of five letters takes ten frames. A
        // capital is typed without Shift; its case is carried by the text.
        for (const char typed : line) Keys({ScancodeOf(typed)}, std::string(1, typed));
    }
    void Enter() { Keys({SDL_SCANCODE_RETURN}); }
    // Expects a closed console. If it were open, the first step would close it and the letters
    // would go nowhere.
    void Run(std::string_view word) {
        OpenOrClose();
        Type(word);
        Enter();
    }

    DevTools& Tools() { return world.Get<DevTools>("DevTools"); }
    GameData& Save() { return GameDataHandler::Instance().gameData; }
    int Var(std::string_view name) { return world.GetAsset<IntVariable>(name).value; }
    bool Flag(std::string_view name) { return world.GetAsset<BoolVariable>(name).value; }
    WaveManager& Waves() { return world.Get<WaveManager>("WaveManager"); }

    // Puts an enemy into the state a wave would leave it in: taken from the pool, told that it has
    // spawned, and listed with the wave manager, whose list the console's words work on. The pool
    // must have a free copy, since its answer is not checked.
    Object& Enemy(Vec3 at) {
        Object* enemy =
            world.GetAsset<GameObjectPool>("SmallFryPool").GetNextInactivePooledObject(at, kNoRotation);
        enemy->Get<EnemyController>()->OnObjectSpawn();
        Waves().AddToActiveEnemeies(enemy);
        return *enemy;
    }

    // Built in this order and destroyed in reverse: the world is there before the devices ask for
    // the input, and it outlives them.
    TestWorld world;
    InputDevices devices;
};

// Five characters, five ships and five weapons; a new item has to be added both here and in the
// check below.
bool AllUnlocked(const GameData& d) {
    return d.isUnlocked_Character_Gertie && d.isUnlocked_Character_Olly && d.isUnlocked_Character_Roscoe &&
           d.isUnlocked_Character_Sasha && d.isUnlocked_Character_Xander && d.isUnlocked_Ship_Floaty &&
           d.isUnlocked_Ship_Heavy && d.isUnlocked_Ship_Light && d.isUnlocked_Ship_Standard &&
           d.isUnlocked_Ship_Tuned && d.isUnlocked_Weapon_DoubleShot && d.isUnlocked_Weapon_Firework &&
           d.isUnlocked_Weapon_HomingMissile && d.isUnlocked_Weapon_SingleShot && d.isUnlocked_Weapon_Spray;
}

// One starter of each kind must be unlocked and the other twelve locked, so a leftover unlock
// fails the check too.
bool OnlyStartersUnlocked(const GameData& d) {
    return d.isUnlocked_Character_Xander && d.isUnlocked_Ship_Standard && d.isUnlocked_Weapon_SingleShot &&
           !d.isUnlocked_Character_Gertie && !d.isUnlocked_Character_Olly && !d.isUnlocked_Character_Roscoe &&
           !d.isUnlocked_Character_Sasha && !d.isUnlocked_Ship_Floaty && !d.isUnlocked_Ship_Heavy &&
           !d.isUnlocked_Ship_Light && !d.isUnlocked_Ship_Tuned && !d.isUnlocked_Weapon_DoubleShot &&
           !d.isUnlocked_Weapon_Firework && !d.isUnlocked_Weapon_HomingMissile && !d.isUnlocked_Weapon_Spray;
}

TEST_F(Console, EveryCodeWordTypedAtTheKeyboardDoesWhatItSays) {
    // The before step usually sets a state that differs from the expected one, so that check
    // cannot pass unless the word did something.
    struct Case {
        std::string word;
        std::function<void(Console&)> before;
        std::function<void(Console&)> check;
    };
    // For words whose starting state already differs, either by default or through an earlier
    // case. For example, nopane follows lumen, which leaves the HUD visible.
    const auto none = [](Console&) {};
    // The segment is first set to 99, a value no preset gives. Presets lie three segments apart:
    // surf4 leads to segment 9, with a score of 3900.
    const auto wave = [](std::string word, int segment, int score) {
        return Case{word, [](Console& c) { c.world.GetAsset<IntVariable>("WaveSegment").value = 99; },
                    [=](Console& c) {
                        EXPECT_EQ(c.Var("WaveSegment"), segment);
                        EXPECT_EQ(c.Var("Score"), score);
                    }};
    };
    // Starts from a distance of 1, which none of the zoom words set.
    const auto zoom = [](std::string word, float distance) {
        return Case{word,
                    [](Console& c) { c.world.Get<FramingTransposer>("Game Camera").cameraDistance = 1; },
                    [=](Console& c) {
                        EXPECT_EQ(c.world.Get<FramingTransposer>("Game Camera").cameraDistance, distance);
                    }};
    };
    // The order matters: all cases run in one world, and some rely on what the one before them
    // left behind.
    std::vector<Case> cases{
        {"godmodeyes", none, [](Console& c) { EXPECT_TRUE(c.Flag("PlayerInvulnerable")); }},
        {"godmodeno", [](Console& c) { c.Run("godmodeyes"); },
         [](Console& c) { EXPECT_FALSE(c.Flag("PlayerInvulnerable")); }},
        {"lumen", [](Console& c) { c.world.Get<CanvasGroup>("HUD").alpha = 0; },
         [](Console& c) { EXPECT_EQ(c.world.Get<CanvasGroup>("HUD").alpha, 1); }},
        {"nopane", none, [](Console& c) { EXPECT_EQ(c.world.Get<CanvasGroup>("HUD").alpha, 0); }},
        {"shufflelookon", [](Console& c) { c.world.GetAsset<BoolVariable>("RandomTheme").value = false; },
         [](Console& c) { EXPECT_TRUE(c.Flag("RandomTheme")); }},
        {"shufflelookoff", none, [](Console& c) { EXPECT_FALSE(c.Flag("RandomTheme")); }},
        wave("surf1", 0, 0),
        wave("surf2", 3, 1250),
        wave("surf3", 6, 2670),
        wave("surf4", 9, 3900),
        wave("surf5", 12, 5000),
        wave("surf6", 15, 6720),
        wave("surf7", 18, 8510),
        wave("surf8", 21, 10120),
        wave("surf9", 24, 11930),
        wave("surf10", 27, 12350),
        {"surfhalt",
         [](Console& c) {
             // With an enemy alive, halting has something to deal with before the manager is
             // switched off.
             c.Enemy({10, 10, 0});
         },
         [](Console& c) {
             // The manager does not have to be gone at once, so the check waits for it, up to a
             // limit.
             EXPECT_TRUE(c.world.RunUntil([&] { return !c.world.At("WaveManager").IsActive(); }, 2));
         }},
        {"surfrun",
         [](Console& c) {
             c.world.At("WaveManager").SetActive(false);
             c.world.GetAsset<IntVariable>("WaveSegment").value = 0;
         },
         [](Console& c) {
             EXPECT_TRUE(c.world.At("WaveManager").IsActive());
             EXPECT_EQ(c.Var("WaveSegment"), 1);  // The first wave is under way.
         }},
        {"coins", [](Console& c) { c.Save().stardustCollected = 5; },
         [](Console& c) { EXPECT_EQ(c.Save().stardustCollected, 10005); }},
        {"deepcash", none, [](Console& c) { EXPECT_EQ(c.Save().stardustCollected, 99999990); }},
        {"wipeoutall",
         [](Console& c) {
             c.Enemy({10, 10, 0});
             c.Enemy({-10, 10, 0});
         },
         [](Console& c) {
             // The enemies are destroyed one after another with a pause between them, so the check
             // needs some time to pass.
             c.world.RunSeconds(0.5f);
             // A copy passes if it is back in the pool or if its Death is no longer active, which
             // means that it is already dying.
             for (const Ref<Object>& enemy : c.world.GetAsset<GameObjectPool>("SmallFryPool").spawnedObjs)
                 EXPECT_FALSE(enemy->IsActive() && enemy->Get<Death>()->active);
         }},
        {"freegears", none,
         [](Console& c) {
             EXPECT_TRUE(AllUnlocked(c.Save()));
             // The shop must be told once, or it would go on showing the old locks.
             EXPECT_EQ(c.world.Get<ShopProbe>("LoadoutManager").refreshes, 1);
         }},
        {"shutkit", [](Console& c) { c.Run("freegears"); },
         [](Console& c) {
             EXPECT_TRUE(OnlyStartersUnlocked(c.Save()));
             // One refresh from the freegears case, one from the freegears run as preparation, and
             // one from shutkit itself.
             EXPECT_EQ(c.world.Get<ShopProbe>("LoadoutManager").refreshes, 3);  // With the one just before.
         }},
        {"clocklag", none, [](Console&) { EXPECT_EQ(Time().scale, 0.25f); }},
        {"clocknormal", [](Console&) { Time().scale = 0.25f; }, [](Console&) { EXPECT_EQ(Time().scale, 1); }},
        zoom("vue0", 22),
        zoom("vue1", 16),
        zoom("vue2", 30),
        zoom("vue3", 40),
        zoom("vue4", 55),
    };
    for (int theme = 1; theme <= 8; ++theme) {
        // Words count from 1 and theme numbers from 0: paint1 sets 0 and paint8 sets 7.
        cases.push_back({fmt::format("paint{}", theme),
                         [](Console& c) { c.world.GetAsset<IntVariable>("CurrentThemeNum").value = -1; },
                         [=](Console& c) { EXPECT_EQ(c.Var("CurrentThemeNum"), theme - 1); }});
    }
    // Stops here if a word was added to the console without a case, or the other way round; both
    // sides now hold 38.
    ASSERT_EQ(cases.size(), Tools().debugCodes.size());
    // The table's own order, which differs from that of the cases above: the themes come fourth
    // from the start there but are added last here.
    std::vector<std::string> order{"godmodeyes", "godmodeno", "lumen", "nopane"};
    for (int theme = 1; theme <= 8; ++theme) order.push_back(fmt::format("paint{}", theme));
    order.insert(order.end(), {"shufflelookon", "shufflelookoff"});
    for (int wave = 1; wave <= 10; ++wave) order.push_back(fmt::format("surf{}", wave));
    order.insert(order.end(), {"surfhalt", "surfrun", "coins", "deepcash", "wipeoutall", "freegears",
                               "shutkit", "clocklag", "clocknormal", "vue0", "vue1", "vue2", "vue3", "vue4"});
    std::vector<std::string> table;
    for (const DevTools::DebugCode& code : Tools().debugCodes) table.push_back(code.debugCodeString);
    EXPECT_EQ(table, order);

    for (const Case& code : cases) {
        SCOPED_TRACE(code.word);
        code.before(*this);
        // The log covers all cases so far, so the test compares with the count just before the run
        // instead of expecting 1.
        const int entered = world.log.Count("Code Entered: " + code.word);
        Run(code.word);
        EXPECT_EQ(world.log.Count("Code Entered: " + code.word), entered + 1);
        // A word that has run closes the console and hides its canvas.
        EXPECT_FALSE(Tools().codesOn);
        EXPECT_FALSE(world.At("DevTools/Codes Canvas").IsActiveSelf());
        code.check(*this);
    }
}

TEST_F(Console, OpeningShowsAnEmptyLineThatEveryWordBegins) {
    OpenOrClose();
    EXPECT_TRUE(Tools().codesOn);
    EXPECT_TRUE(world.At("DevTools/Codes Canvas").IsActive());
    // An empty line is the beginning of all 38 words, so all of them are reported as possible, yet
    // none is run.
    EXPECT_EQ(world.log.Count("Code is currently valid"), 38);
    EXPECT_EQ(world.log.Count("Code Entered"), 0);
    EXPECT_EQ(world.Get<Text>("DevTools/Codes Canvas/Panel/Code Text").GetText(), "code: _");

    Type("sur");
    EXPECT_EQ(world.Get<Text>("DevTools/Codes Canvas/Panel/Code Text").GetText(), "code: sur_");
    Type("X");  // Words are lower case: a capital clears the line.
    EXPECT_EQ(Tools().inputStringCurrent, "");
    // No word begins with q or z, so either letter clears the line again.
    Type("qz");
    EXPECT_EQ(Tools().inputStringCurrent, "");
    Enter();  // Nothing ends the line: it stays open.
    EXPECT_TRUE(Tools().codesOn);

    OpenOrClose();  // Closing runs nothing.
    EXPECT_FALSE(Tools().codesOn);
    EXPECT_EQ(world.log.Count("Code Entered"), 0);
}

TEST_F(Console, TheFirstWavePresetIsTheBeginningOfTheTenth) {
    OpenOrClose();
    // The line is already a complete word here, but nothing may run before Return, or surf10 could
    // not be typed at all.
    Type("surf1");
    EXPECT_EQ(Tools().inputStringCurrent, "surf1");
    Type("0");
    Enter();
    EXPECT_EQ(Var("WaveSegment"), 27);

    // The same five letters followed by Return lead to the first wave, not to the longer word.
    Run("surf1");
    EXPECT_EQ(Var("WaveSegment"), 0);
}

TEST_F(Console, RepeatedCodes) {
    Save().stardustCollected = 0;
    // The reward is added on each run: two times 10000.
    Run("coins");
    Run("coins");
    EXPECT_EQ(Save().stardustCollected, 20000);

    // The hoard stops at the limit of its count instead of wrapping round to a debt.
    Save().stardustCollected = INT_MAX - 5;
    Run("coins");
    EXPECT_EQ(Save().stardustCollected, INT_MAX);

    // Entering the word twice neither toggles the flag back nor stacks up: it stays on, and a
    // single godmodeno ends it.
    Run("godmodeyes");
    Run("godmodeyes");
    world.RunFrames(3);
    EXPECT_TRUE(Flag("PlayerInvulnerable"));
    Run("godmodeno");
    world.RunFrames(2);
    EXPECT_FALSE(Flag("PlayerInvulnerable"));
}

TEST_F(Console, DestroyingAllPassesOverEnemiesThatAreAlreadyGone) {
    Object& dead = Enemy({10, 10, 0});
    Object& pooled = Enemy({-10, 10, 0});
    Object& alive = Enemy({0, 20, 0});
    Object& late = Enemy({0, -20, 0});
    // One enemy is already dying and one is back in its pool before the word is run. Neither may
    // stop the walk from reaching the two that follow.
    dead.Get<Death>()->DestroyObj();
    pooled.SetActive(false);
    Run("wipeoutall");
    // The list changes while the walk waits between enemies.
    Waves().activeEnemies.clear();
    world.RunSeconds(0.5f);
    EXPECT_FALSE(alive.Get<Death>()->active);
    EXPECT_FALSE(late.Get<Death>()->active);
    // The message comes once for the word, not once for an enemy.
    EXPECT_EQ(world.log.Count("Destroying all enemies!"), 1);
}

TEST_F(Console, IsInertWithoutDeveloperModeOrItsSwitch) {
    // Without developer mode the opening keys do nothing, so the letters and Return that follow
    // have no line to act on.
    Use<DeveloperMode>().on = false;
    Run("coins");
    EXPECT_FALSE(Tools().codesOn);
    EXPECT_EQ(world.log.Count("Toggle Codes Active"), 0);

    Use<DeveloperMode>().on = true;
    // Developer mode is on again, so the console's own switch alone must keep it shut. The log
    // still holds the first half, and the count of 0 covers both.
    Tools().toolsOn = false;
    Run("coins");
    EXPECT_EQ(world.log.Count("Toggle Codes Active"), 0);
}

}  // namespace
}  // namespace Tarnwick
