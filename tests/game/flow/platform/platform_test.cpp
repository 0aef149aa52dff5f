/*
 * Opens scenes under different platform settings and checks the text, object activity, rendering
 * and events that come out. PlatformWorld does the set-up in its constructor: it hands the scene
 * over as scenes/platform.yaml, sets the online services switch and the platform, opens the scene
 * and runs frames, so a test body starts after the components have reacted. The platform is held
 * by the GamePlatforms instance and the scene itself may change it, so tests read it back through
 * Current() instead of relying on the value they gave.
 */
#include "app/content_check.h"
#include "engine/localisation/localised_text.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/platform/mobile_manager.h"
#include "game/flow/platform/online_services.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/game_platforms.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// The shipped content, in which `scene` is opened only once the platform is set, as the program does.
class PlatformWorld : public TestWorld {
public:
    explicit PlatformWorld(platforms platform, std::string scene, bool onlineServices = false)
        : TestWorld(ShippedContent({{"scenes/platform.yaml", std::move(scene)}})) {
        // Both values are written before OpenScene so that the components find them as the scene
        // starts. An Android world with the switch on, for example, has already settled on
        // EpicAndroid when the constructor returns.
        GetAsset<BoolVariable>("UseEpicOnlineServices").value = onlineServices;
        GamePlatforms::Instance().currentPlatform = platform;
        // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in, so a
        // scene that fails to open ends the test with an exception before anything is looked up in
        // it.
        if (!OpenScene("platform")) throw std::runtime_error("The scene has mistakes; see the log.");
        RunFrames();
    }

    static platforms Current() { return GamePlatforms::Instance().currentPlatform; }
};

// The three holders start with no parameters of their own, so whatever Filled replaces in them was
// put there by the PlatformManager, which finds them by their paths from the scene's root.
constexpr const char* kTexts = R"(
- name: Platform
  template: platform/platform
  components:
    PlatformManager: {titleScenePressStartText: /Title, tutorialText: /Tutorial, settingsControlsShoot: /Shoot}
- {name: Title, components: {LocalisationParameters: {}}}
- {name: Tutorial, components: {LocalisationParameters: {}}}
- {name: Shoot, components: {LocalisationParameters: {}}}
)";

// A name the holder does not know comes back with its braces, while one set to an empty text
// vanishes. Comparing the result with the input therefore tells "never set" from "set to nothing".
std::string Filled(TestWorld& world, std::string_view object, std::string_view text) {
    return world.Get<LocalisationParameters>(object).Fill(text);
}

}  // namespace

TEST(PlatformManager, FillsTheGlyphsOfThePlatformsColumn) {
    struct Case {
        platforms given;
        bool onlineServices;
        // Differs from the given platform only for Android with the online services on, which
        // becomes EpicAndroid.
        platforms settled;
        const char* start;
        const char* shoot;
    };
    for (
        const Case& check : {
            // Each element names Case because a braced list needs elements of one known type to be
            // looped over. The list lives until the loop ends, so the reference to an element
            // stays valid.
            Case{
                platforms::Steam, true, platforms::Steam,
                R"(<sprite name="icons_KeySpace">/<sprite name="icons_ButtonBottom">)",
                R"(<size=25px><sprite name="icons_MouseLMBLarge"><size=30px>     <size=25px><sprite name="icons_ButtonLeftLarge">)"},
            Case{platforms::Xbox, false, platforms::Xbox, R"(<sprite name="icons_ButtonBottom">)",
                 R"(<size=25px><sprite name="icons_ButtonLeftLarge">)"},
            Case{platforms::Android, false, platforms::Android, "",
                 R"(<size=25px><sprite name="icons_shoot" tint=1>)"},
            Case{platforms::Android, true, platforms::EpicAndroid, "",
                 R"(<size=25px><sprite name="icons_shoot" tint=1>)"},
        }) {
        // Both Android cases get the same label, so the label alone does not tell them apart.
        SCOPED_TRACE(Names(check.given)[static_cast<int>(check.given)]);
        PlatformWorld world(check.given, kTexts, check.onlineServices);
        EXPECT_EQ(PlatformWorld::Current(), check.settled);
        // Compared with the given platform and not the settled one: the line is logged once even
        // when the scene then moves on to EpicAndroid.
        EXPECT_EQ(world.log.Count("Current platform = ANDROID"), check.given == platforms::Android ? 1 : 0);
        // Steam gives a key and a pad glyph with a slash between them. Android's start text is
        // empty, so "Press {START}" becomes "Press " with its trailing space.
        EXPECT_EQ(Filled(world, "Title", "Press {START}"), std::string("Press ") + check.start);
        EXPECT_EQ(Filled(world, "Shoot", "{SHOOT}"), check.shoot);
        // The holders left unassigned are skipped, and one holder takes all four tutorial parameters.
        EXPECT_EQ(Filled(world, "Tutorial", "{LAUNCH}"), "{LAUNCH}");
        // Only the fact that AIM was replaced is checked, so another choice of glyph passes here.
        EXPECT_NE(Filled(world, "Tutorial", "{AIM}"), "{AIM}");
    }
}

// The placeholder comes back whole because no parameter was set at all, unlike on Android, where
// START is set to an empty text.
TEST(PlatformManager, FillsNothingOnAPlatformWithoutGlyphs) {
    PlatformWorld world(platforms::Switch, kTexts);
    EXPECT_EQ(world.log.Count("Platform Not Set"), 1);
    EXPECT_EQ(Filled(world, "Title", "{START}"), "{START}");
}

// Joins the glyph texts of each platform into one string and looks up the icon file behind every
// sprite tag in it. A text without tags, such as Android's START, simply adds nothing to look up.
TEST(PlatformManager, NamesOnlyIconsThatExist) {
    static constexpr std::string_view kStart = "<sprite name=\"";
    for (platforms platform : {platforms::Steam, platforms::Xbox, platforms::Android}) {
        PlatformWorld world(platform, kTexts);
        const std::string all = Filled(world, "Title", "{START}") +
                                Filled(world, "Tutorial", "{THRUST}{AIM}{SHOOT}{ABILITY}") +
                                Filled(world, "Shoot", "{SHOOT}");
        // The search goes on one character past the last match, so it moves forward each time and
        // ends at npos.
        for (std::size_t at = all.find(kStart); at != std::string::npos; at = all.find(kStart, at + 1)) {
            // The name runs from just after the opening quote to the next quote. For <sprite
            // name="icons_KeySpace"> at position 0, first is 14 and the closing quote is at 28,
            // which leaves the 14 characters of icons_KeySpace.
            const std::size_t first = at + kStart.size();
            const std::string icon = all.substr(first, all.find('"', first) - first);
            EXPECT_TRUE(std::filesystem::exists(ShippedContentFolder() / "art/icons" / (icon + ".svg")))
                << icon;
        }
    }
}

// The disabling flags are applied before the enabling ones, so an object with both for the current
// platform ends up active, as the first case shows. Flags for other platforms change nothing:
// enableOnSteam does not rescue an object disabled on Android.
TEST(SetActivePerPlatform, DisablesThenEnablesByTheCurrentPlatform) {
    struct Case {
        platforms platform;
        const char* flags;
        bool active;
    };
    for (const Case& check : {
             Case{platforms::Android, "{disableOnAndroid: true, enableOnAndroid: true}", true},
             Case{platforms::Android, "{disableOnAndroid: true, enableOnSteam: true}", false},
             Case{platforms::Steam, "{disableOnSteam: true}", false},
             Case{platforms::EpicAndroid, "{disableOnEpicAndroid: true}", false},
             Case{platforms::Xbox, "{disableOnAndroid: true}", true},
             Case{platforms::Switch, "{disableOnSteam: true, disableOnXbox: true, disableOnAndroid: true}",
                  true},
         }) {
        SCOPED_TRACE(check.flags);
        // Doubled braces come out of fmt::format as single ones and the lone pair takes the flags,
        // giving for example {SetActivePerPlatform: {disableOnSteam: true}}.
        PlatformWorld world(check.platform, fmt::format(R"(
- name: Thing
  components: {{SetActivePerPlatform: {}}}
  children: [{{name: Child, components: {{PlatformButtonHandler: {{}}}}}}]
)",
                                                        check.flags));
        EXPECT_EQ(world.At("Thing").IsActive(), check.active);
        // The child's handler has no flags set, so it does not hide itself and its activity
        // follows its parent's.
        EXPECT_EQ(world.At("Thing/Child").IsActive(), check.active);
    }
}

// Each object switches off one platform and leaves the other flags at their defaults, so on
// Android both must stay active.
TEST(PlatformButtonHandler, HidesItsButtonOnlyWhereItIsNotShown) {
    for (platforms platform : {platforms::Steam, platforms::Xbox, platforms::Android}) {
        PlatformWorld world(platform, R"(
- {name: NotOnSteam, components: {PlatformButtonHandler: {showOnSteam: false}}}
- {name: NotOnXbox, components: {PlatformButtonHandler: {showOnXbox: false}}}
)");
        EXPECT_EQ(world.At("NotOnSteam").IsActive(), platform != platforms::Steam);
        EXPECT_EQ(world.At("NotOnXbox").IsActive(), platform != platforms::Xbox);
    }
}

TEST(MobileManager, LightensTheRenderingAndEnlargesTheHudOnPhones) {
    constexpr const char* kScene = R"(
- name: Platform
  template: platform/platform
  overrides:
    Phone/Mobile Manager:
      components:
        MobileManager:
          volumeStandard: /Standard
          volumeMobile: /Mobile
          backgroundCamera: /Background
          mainCamera: /Main
          UIPlayerInfo: /Canvas/Player Info
- {name: Standard, components: {PostVolume: {}}}
- {name: Mobile, active: false, components: {PostVolume: {}}}
- {name: Background, components: {Camera: {}}}
- {name: Main, tag: MainCamera, components: {Camera: {}, CameraSettings: {}}}
- name: Canvas
  components: {Canvas: {}}
  children: [{name: Player Info, components: {RectTransform: {}}}]
)";
    {
        PlatformWorld world(platforms::Android, kScene);
        EXPECT_FALSE(world.At("Standard").IsActive());
        EXPECT_TRUE(world.At("Mobile").IsActive());
        // The scene gives Background no CameraSettings, so the component found here was added
        // while the scene ran. Main keeps its anti-aliasing and loses only its shadows.
        const auto& background = world.Get<CameraSettings>("Background");
        const auto& main = world.Get<CameraSettings>("Main");
        EXPECT_FALSE(background.antiAliasing);
        EXPECT_FALSE(background.renderShadows);
        EXPECT_TRUE(main.antiAliasing);
        EXPECT_FALSE(main.renderShadows);
        EXPECT_EQ(world.At("Canvas/Player Info").LocalScale(), Vec3{1.2f});
        world.At("Platform/Phone/Touch Controls").SetActive(true);  // As the round does.
        EXPECT_TRUE(world.At("Platform/Phone/Touch Controls").IsActive());
    }
    {
        // The desktop build has neither the phone's rendering nor its touch controls.
        PlatformWorld world(platforms::Steam, kScene);
        EXPECT_TRUE(world.At("Standard").IsActive());
        EXPECT_FALSE(world.At("Mobile").IsActive());
        // A null result shows that the desktop run adds no settings at all, rather than adding
        // some with everything switched on.
        EXPECT_EQ(world.At("Background").Get<CameraSettings>(), nullptr);
        EXPECT_EQ(world.At("Canvas/Player Info").LocalScale(), Vec3{1});
        world.At("Platform/Phone/Touch Controls").SetActive(true);
        EXPECT_FALSE(world.At("Platform/Phone/Touch Controls").IsActive());
    }
}

// The service component and the EpicAndroid platform both depend on the switch, and without the
// component nothing answers StartLogin.
TEST(EpicGamesManager, AddsAnOnlineServiceThatFailsEveryLogin) {
    for (bool switchedOn : {false, true}) {
        PlatformWorld world(platforms::Android, "- {name: Platform, template: platform/platform}",
                            switchedOn);
        EXPECT_EQ(world.At("Platform").Get<OnlineServicesManager>() != nullptr, switchedOn);
        EXPECT_EQ(PlatformWorld::Current(), switchedOn ? platforms::EpicAndroid : platforms::Android);

        int failures = 0;
        auto& title = world.CreateObject("Title").Add<GameEventListener>();
        title.gameEventListeners.push_back({&world.GetAsset<GameEvent>("LoginFailed"), {}});
        title.gameEventListeners[0].responses.Add(&title, [&] { ++failures; });
        // Registering comes last, once the entry has both its event and its response.
        title.Register();
        // Two attempts show that a failed login does not use up the service: each raise brings its
        // own LoginFailed, so the count is 2 with the switch on and 0 without.
        for (int attempt = 0; attempt < 2; ++attempt) world.GetAsset<GameEvent>("StartLogin").Raise();
        EXPECT_EQ(failures, switchedOn ? 2 : 0);
    }
}

}  // namespace Tarnwick
