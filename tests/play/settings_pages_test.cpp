/*
 * Drives the settings pages as a player would, with clicks and keys in a running game, and checks
 * what each page does to the labels, the stored preferences, the picture, the HUD and the sound. A
 * test first brings the game to the settings menu, opens one page and waits until the expected
 * control is selected, since later clicks rely on that page being up. It then acts, lets frames
 * pass so that the change can take effect, and reads the result back. The drawn tests also compare
 * a screenshot with what the window shows, at points spread over both.
 */
#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_system.h"
#include "engine/localisation/localised_text.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/surface_size.h"
#include "engine/render/graphics.h"
#include "engine/text/text_layout.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/save/player_preferences.h"
#include "game/interface/settings/settings_manager.h"
#include "game/interface/settings/ui_menu_graphics.h"
#include "play/play_world.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

// The root of the settings in the title's menu only. The settings opened from a round's pause page
// lie under "Interface/Settings", so a test there has to spell out its own paths.
constexpr std::string_view kSettings = "Menu Canvas/Settings";

// If the lookup throws, the answer is false, which lets a wait poll for an object before it can be
// found. A path that finds nothing and an object that is switched off therefore give the same
// answer.
bool Active(PlayWorld& game, std::string_view path) {
    try {
        return game.At(path).IsActive();
    } catch (const std::exception&) {
        return false;
    }
}

std::string Shown(PlayWorld& game, std::string_view path) {
    return game.Get<Text>(path).GetText();
}

/// Clicks a control of the title's settings and waits for the page that it opens to take the selection.
void Open(PlayWorld& game, std::string_view control, std::string_view selected) {
    // The control's path is relative to the settings root: "Menu/Holder/Panel/Graphics" becomes
    // "Menu Canvas/Settings/Menu/Holder/Panel/Graphics".
    game.Click(fmt::format("{}/{}", kSettings, control));
    // A failed ASSERT returns from this helper alone, not from the test that called it, so callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE to stop there too.
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == selected; }, 3)) << "at " << SelectedName();
}

/// From the intro, with a data folder as new, to the title's settings.
void ToTheSettings(PlayWorld& game) {
    // The waits go in the order of the screens: the title screen, then Space to the main menu with
    // "Play" selected, then the settings with "Graphics" selected. A wait ends once its condition
    // holds, so some further play follows before the next input.
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Title Canvas/Title Screen"); }, 30));
    game.Play(1);
    game.TapKey(Key::Space);
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    game.Play(0.5f);
    game.Click("Menu Canvas/Main Menu/Holder/Panel/Settings");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Graphics"; }, 3));
    game.Play(0.5f);
}

/// Whether the window shows the whole picture, scaled to its own size: compares points all over it.
testing::AssertionResult FillsTheWindow(const Bitmap& picture, const Bitmap& window) {
    // Without a known surface size, or with a capture of another size, the points below would not
    // stand for places in the real window, so the comparison stops here.
    const std::optional<IVec2> real = CurrentSurfaceSize();
    if (!real || window.size != *real) {
        return testing::AssertionFailure() << "the window is read at " << window.size.x << " x "
                                           << window.size.y << ", not at its own size";
    }
    int differ = 0;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            // The centre of a cell in a 16 by 16 grid, so no point falls on the border or outside.
            // Across a width of 960, i = 0 gives 0.03125 and pixel 30, and i = 15 gives 0.96875
            // and pixel 930.
            const Vec2 share{(i + 0.5f) / kSteps, (j + 0.5f) / kSteps};
            // Each bitmap is indexed by its own size, so the same share names the same place even
            // when the picture is stretched: 0.03125 is pixel 30 of 960 but pixel 60 of 1920.
            const Rgba shown = window.At(static_cast<int>(share.x * static_cast<float>(window.size.x)),
                                         static_cast<int>(share.y * static_cast<float>(window.size.y)));
            const Rgba drawn = picture.At(static_cast<int>(share.x * static_cast<float>(picture.size.x)),
                                          static_cast<int>(share.y * static_cast<float>(picture.size.y)));
            const int apart =
                std::abs(shown.r - drawn.r) + std::abs(shown.g - drawn.g) + std::abs(shown.b - drawn.b);
            // The differences of the three channels are summed, so being 16 off in each makes 48
            // and still passes, while 49 counts as different. This leaves room for the small
            // changes that scaling causes.
            if (apart > 48) ++differ;
        }
    }
    // Integer division makes the limit 256 / 20 = 12 points: 12 differing points pass and 13 fail.
    if (differ > kSteps * kSteps / 20) {
        return testing::AssertionFailure() << differ << " of " << kSteps * kSteps
                                           << " points of the window do not show the picture there";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsTheWholePicture(PlayWorld& game, std::string_view name) {
    // The picture is taken first and the window read right after it, with no play in between, so
    // that the two can be compared as the same frame.
    const Bitmap picture = game.Screenshot(name);
    return FillsTheWindow(picture, Use<Graphics>().CaptureWindow());
}

// A new player opens the graphics page in the window that the game opened: nothing changes, and the
// picture stays the window's size.
TEST(GraphicsPage, OpensOnTheWindowAsItIs) {
    PlayWorld game({.scene = "intro", .drawn = true, .launch = false});
    const Screen& screen = Use<Screen>();
    ASSERT_NO_FATAL_FAILURE(ToTheSettings(game));
    // Noted before the page opens, so that the checks below can tell whether opening it changed
    // the size.
    const IVec2 size = game.screenSize;
    ASSERT_FALSE(screen.IsFullScreen());

    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Graphics", "Resolution"));
    // Long enough for a change that comes some time after the page opens to show up in the checks.
    game.Play(1.5f);
    EXPECT_FALSE(screen.IsFullScreen());
    EXPECT_EQ(game.screenSize, size);
    EXPECT_EQ(Shown(game, "Menu Canvas/Settings/Graphics/Holder/Panel/Resolution/Value"),
              fmt::format("{} x {}", size.x, size.y));
    EXPECT_EQ(Shown(game, "Menu Canvas/Settings/Graphics/Holder/Panel/Fullscreen/Value"), OnOffText(false));
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-opened"));
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Full screen, and a size that the window system does not grant (the test's window cannot change size),
// leave the picture filling the window.
TEST(GraphicsPage, ThePictureFillsTheWindowAfterEachChange) {
    PlayWorld game({.scene = "intro", .drawn = true, .launch = false});
    // Held by reference, so each check below reads the preferences as the latest click left them.
    const PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
    ASSERT_NO_FATAL_FAILURE(ToTheSettings(game));
    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Graphics", "Resolution"));

    game.Click("Menu Canvas/Settings/Graphics/Holder/Panel/Fullscreen");
    EXPECT_TRUE(settings.fullscreenEnabled);
    // The picture is checked twice for this change: one frame after the click, while it may still
    // be under way, and again once it has had time to settle.
    game.Frame();
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-full-screen-asked"));
    game.Play(1.5f);
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-full-screen-settled"));

    // The list opens on the present size.
    const IVec2 size = game.screenSize;
    game.Click("Menu Canvas/Settings/Graphics/Holder/Panel/Resolution");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName().starts_with("R"); }, 3));
    game.Play(0.5f);
    const Object* selected = EventSystem::Current()->CurrentSelected();
    // The next line dereferences the selection, so the test has to end here if there is none.
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Get<UIButtonResolution>()->_resolution, Vec2(size)) << "at " << selected->name;
    // In full screen, a smaller picture is stretched over the window.
    game.Click("Menu Canvas/Settings/Resolutions/Grid/Column0/R0");
    // The first entry of the list is 960 x 540. The preference is checked right after the click,
    // the size of the picture only after more play.
    EXPECT_EQ(settings.screenWidth, 960);
    game.Play(1.5f);
    EXPECT_EQ(game.screenSize, IVec2(960, 540));
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-full-screen-smaller"));

    // Windowed, the window is asked for a size, which it cannot take.
    game.TapKey(Key::Escape);
    // Escape leaves the list of sizes and puts the selection back on the row that opened it, so
    // the graphics page is up again for the next click.
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Resolution"; }, 3));
    game.Click("Menu Canvas/Settings/Graphics/Holder/Panel/Fullscreen");
    EXPECT_FALSE(settings.fullscreenEnabled);
    game.Play(1.5f);
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-windowed"));
    game.Click("Menu Canvas/Settings/Graphics/Holder/Panel/Resolution");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName().starts_with("R"); }, 3));
    game.Play(0.5f);
    game.Click("Menu Canvas/Settings/Resolutions/Grid/Column0/R0");
    game.Frame();
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-windowed-size-asked"));
    game.Play(1.5f);
    EXPECT_FALSE(Use<Screen>().IsFullScreen());
    // The size asked for was 960 x 540, but the picture has to follow the size that the window
    // really has, not the one requested.
    EXPECT_EQ(game.screenSize, *CurrentSurfaceSize()) << "the picture is not the window's size";
    EXPECT_TRUE(ShowsTheWholePicture(game, "graphics-page-windowed-size-refused"));
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Held left or right on the resolution row, the keys step through the sizes at once and then each second,
// without leaving the row; the size is applied only when chosen.
TEST(GraphicsPage, HoldingLeftOrRightStepsTheResolution) {
    // Nothing is drawn here, as the test reads only labels and state. Starting at the title scene
    // also skips the intro that ToTheSettings waits through.
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    game.Click("Menu Canvas/Main Menu/Holder/Panel/Settings");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Graphics"; }, 3));
    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Graphics", "Resolution"));
    game.Play(0.5f);
    const std::string value = "Menu Canvas/Settings/Graphics/Holder/Panel/Resolution/Value";
    const auto& graphics = game.Get<UIMenuGraphics>("Menu Canvas/Settings/Graphics");
    // A copy, while graphics above is a reference to the live page. The comparison near the end
    // needs this list as it was before any size was chosen.
    const auto sizes = graphics.resolutions;
    // With three sizes, the start and the two steps after it are three different entries even when
    // the row wraps. With two, the second step would land on the first label again.
    ASSERT_GE(sizes.size(), 3u);
    const int first = graphics.currentResolutionNum;
    const auto label = [&](int index) {
        // Wraps past the end: with three sizes and a start at index 2, one step on is index 0 and
        // two steps on is index 1.
        const ResolutionItem& size = sizes[static_cast<std::size_t>(index) % sizes.size()];
        return fmt::format("{} x {}", size.width, size.height);
    };
    const IVec2 window = game.screenSize;

    // The key stays down over the next three checks, which fall at 0.2, 0.8 and 1.2 seconds of
    // holding: one step, still one step, then two.
    game.Key(Key::Right, true);
    game.Play(0.2f);
    EXPECT_EQ(Shown(game, value), label(first + 1)) << "no step at once";
    game.Play(0.6f);
    EXPECT_EQ(Shown(game, value), label(first + 1)) << "a second step before a second";
    game.Play(0.4f);
    EXPECT_EQ(Shown(game, value), label(first + 2));
    game.Key(Key::Right, false);
    game.Play(0.2f);
    // A single tap goes back one entry, from two steps past the start to one.
    game.TapKey(Key::Left);
    game.Play(0.2f);
    EXPECT_EQ(Shown(game, value), label(first + 1));
    EXPECT_EQ(SelectedName(), "Resolution");
    EXPECT_EQ(game.screenSize, window) << "stepping applied the size";

    // A size chosen from the list after a step keeps every size in the row.
    game.Click("Menu Canvas/Settings/Graphics/Holder/Panel/Resolution");
    ASSERT_TRUE(game.PlayUntil([&] { return game.At("Menu Canvas/Settings/Resolutions").IsActive(); }, 3));
    game.Play(0.5f);
    // Read before the click, while the list is still open, to be compared with the row's value
    // afterwards.
    const std::string chosen = Shown(game, "Menu Canvas/Settings/Resolutions/Grid/Column0/R0/Label");
    game.Click("Menu Canvas/Settings/Resolutions/Grid/Column0/R0");
    game.Play(0.5f);
    // Compares widths and heights in order. Lists of different lengths are unequal, so a lost size
    // is caught as well as a changed one.
    const auto sameSizes = [](const std::vector<ResolutionItem>& a, const std::vector<ResolutionItem>& b) {
        return std::ranges::equal(
            a, b, [](const auto& x, const auto& y) { return x.width == y.width && x.height == y.height; });
    };
    EXPECT_TRUE(sameSizes(graphics.resolutions, sizes)) << "choosing from the list lost a size of the row";
    // The label is looked up in the earlier copy by the page's present index, which is only
    // meaningful because the check above found both lists to hold the same sizes in the same
    // order.
    EXPECT_EQ(label(graphics.currentResolutionNum), chosen);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// During a round, from the pause page's settings, switching an element off on the HUD page hides it on
// the HUD at once, and switching it on shows it again.
TEST(HudPage, TheSwitchesActOnTheHudOfTheRoundAtOnce) {
    PlayWorld game({.seed = 3});
    game.Play(1);
    const std::string score = "Interface/HUD/Frame/ScoreUI";
    const std::string objectives = "Interface/HUD/Frame/Objectives";
    ASSERT_TRUE(Active(game, score));
    // Whether the objectives show at this moment is not assumed; the state is noted so that the
    // score's switch can be shown to leave it alone.
    const bool objectivesShown = Active(game, objectives);
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Interface/Pause"); }, 3));
    game.Play(0.5f);
    game.Click("Interface/Pause/Holder/Panel/Settings");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Graphics"; }, 3));
    // Clicked directly, because Open builds its paths from the title's settings and this page
    // belongs to the round's interface.
    game.Click("Interface/Settings/Menu/Holder/Panel/HUD");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Character"; }, 3));

    game.Click("Interface/Settings/HUD/Holder/Panel/Score");
    game.Frame();
    EXPECT_FALSE(Active(game, score)) << "the score still shows";
    EXPECT_FALSE(Active(game, "Interface/Settings/HUD/Holder/Panel/Score/Check"));
    EXPECT_FALSE(PlayerPrefsHandler::Instance().playerPrefs.UIScore);
    EXPECT_EQ(Active(game, objectives), objectivesShown) << "another element changed";

    // The score is already off at this point, so a button that flipped each switch instead of
    // turning it off would bring the score back and fail below.
    game.Click("Interface/Settings/HUD/Holder/Panel/AllOff");
    game.Frame();
    for (const char* element :
         {"Cockpit", "ScoreUI", "Energy", "Wave", "Objectives", "Critical", "Ability", "Banner"}) {
        EXPECT_FALSE(Active(game, fmt::format("Interface/HUD/Frame/{}", element))) << element;
    }
    // One click is enough to show the score again, so switching all off must have left its switch
    // in the off state.
    game.Click("Interface/Settings/HUD/Holder/Panel/Score");
    game.Frame();
    EXPECT_TRUE(Active(game, score));
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Sound and music off on the audio page silence their buses, and with them the mix, at once; on again
// brings them back.
TEST(AudioPage, TheSwitchesReachTheBusesAtOnce) {
    PlayWorld game({.scene = "intro", .launch = false});  // which starts the title's music
    // The recorder is given a way to run frames, so the game moves on while it records.
    MixRecorder mix(game, [&] { game.Frame(); });
    ASSERT_NO_FATAL_FAILURE(ToTheSettings(game));
    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Audio", "Music"));
    const PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
    const AudioBus& music = *Use<AudioSystem>().FindBus("bus:/Music");
    const AudioBus& sounds = *Use<AudioSystem>().FindBus("bus:/SFX");
    // The volumes are noted while both are on, to check later that switching back restores the
    // same values. They have to be above zero, or the checks for silence would prove nothing.
    const float musicOn = music.Volume();
    const float soundsOn = sounds.Volume();
    ASSERT_GT(musicOn, 0);
    ASSERT_GT(soundsOn, 0);

    // The sounds first, so that the music is all that is left to hear.
    game.Click("Menu Canvas/Settings/Audio/Holder/Panel/Sounds");
    game.Frame();
    EXPECT_EQ(sounds.Volume(), 0);
    EXPECT_FALSE(settings.sfxOn);
    mix.Record(1);  // what the recorder still holds from before
    // The second recording is the one measured, since the first takes up what was held from
    // before. The same pair follows each later switch of the music.
    const float playing = mix.Record(1).level;
    ASSERT_GT(playing, -60) << "no music to switch off";

    game.Click("Menu Canvas/Settings/Audio/Holder/Panel/Music");
    game.Frame();
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_FALSE(settings.musicOn);
    mix.Record(1);
    EXPECT_LT(mix.Record(1).level, -150) << "the music still plays";

    game.Click("Menu Canvas/Settings/Audio/Holder/Panel/Music");
    game.Frame();
    EXPECT_FLOAT_EQ(music.Volume(), musicOn);
    mix.Record(1);
    // Compared with the level heard before the music was switched off, allowing it to be up to 6
    // lower. The sounds are still off here, so they cannot make up for missing music.
    EXPECT_GT(mix.Record(1).level, playing - 6);
    game.Click("Menu Canvas/Settings/Audio/Holder/Panel/Sounds");
    game.Frame();
    EXPECT_FLOAT_EQ(sounds.Volume(), soundsOn);
    EXPECT_TRUE(settings.musicOn && settings.sfxOn);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The language page opens on the current language, and the list of sizes on the present size.
TEST(LanguagePage, OpensOnTheCurrentLanguage) {
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    game.Click("Menu Canvas/Main Menu/Holder/Panel/Settings");
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Graphics"; }, 3));
    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Language", "English"));
    game.Click("Menu Canvas/Settings/Language/Holder/Panel/PortugueseBrazil");
    // Escape goes back to the settings menu with "Language" selected, so the page can be opened
    // afresh and has to find the chosen language by itself.
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Language"; }, 3));
    ASSERT_NO_FATAL_FAILURE(Open(game, "Menu/Holder/Panel/Language", "PortugueseBrazil"));
    // Gives a late change of selection time to happen, which the wait in Open would miss because
    // it ends as soon as the name matches.
    game.Play(1);
    EXPECT_EQ(SelectedName(), "PortugueseBrazil") << "the selection moved on";
    // Puts the language back to the one that the page opened on at the start.
    game.Click("Menu Canvas/Settings/Language/Holder/Panel/English");
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// On the desktop the controls page shows the glyph rows of the keyboard and the gamepad, drawn from the
// icon atlas, in the title's settings and in those of the pause page.
TEST(ControlsPage, TheDesktopShowsTheGlyphRows) {
    // The expected texts are compared exactly, spaces included: four between the icons of "Thrust"
    // and "Aim", five for "Shoot" and "UseAbility". In each, the keyboard or mouse icon comes
    // first and the gamepad's second.
    const std::pair<const char*, const char*> rows[] = {
        {"Thrust",
         R"(<size=40px><sprite name="icons_KeySpace"><size=30px>    <size=40px><sprite name="icons_TriggerRight">)"},
        {"Aim",
         R"(<size=40px><sprite name="icons_MouseMoveLarge"><size=30px>    <size=40px><sprite name="icons_JoystickLeftMove">)"},
        {"Shoot",
         R"(<size=25px><sprite name="icons_MouseLMBLarge"><size=30px>     <size=25px><sprite name="icons_ButtonLeftLarge">)"},
        {"UseAbility",
         R"(<size=25px><sprite name="icons_MouseRMBLarge"><size=30px>     <size=25px><sprite name="icons_ButtonRightLarge">)"},
    };
    {
        // This game lives only inside the enclosing braces, so it is gone before the round's game
        // is made below.
        PlayWorld game({.scene = "title", .drawn = true, .launch = false});
        ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
        game.Click("Menu Canvas/Main Menu/Holder/Panel/Settings");
        ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Graphics"; }, 3));
        game.Click("Menu Canvas/Settings/Menu/Holder/Panel/Controls");
        ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Menu Canvas/Settings/Controls"); }, 3));
        game.Play(1);
        // Taken once for all the rows. No frame is played in the loop, so the bounds read there
        // still match this picture.
        const Bitmap picture = game.Screenshot("controls-page-desktop");

        for (const auto& [row, glyphs] : rows) {
            SCOPED_TRACE(row);
            const std::string cell = fmt::format("Menu Canvas/Settings/Controls/Table/{}/Keys", row);
            ASSERT_TRUE(Active(game, cell));
            Text& text = game.Get<Text>(cell);
            EXPECT_EQ(text.GetText(), glyphs);
            const TextLayout& laid = text.Laid();
            EXPECT_EQ(laid.MissingGlyphs(), 0);
            // Each expected text names two sprites, and each has to yield one quad.
            EXPECT_EQ(laid.Quads(1, Color{1, 1, 1, 1}).size(), 2u) << "not two icons";

            // The icons are light on the dark panel.
            const Rect bounds = RectTransform::Of(game.At(cell)).ScreenBounds();
            // The cell's bounds on the screen are used directly as pixel positions in the
            // screenshot, so both must have the same scale and origin.
            int light = 0;
            for (int y = static_cast<int>(bounds.min.y); y < static_cast<int>(bounds.Max().y); ++y) {
                for (int x = static_cast<int>(bounds.min.x); x < static_cast<int>(bounds.Max().x); ++x) {
                    const Rgba pixel = picture.At(x, y);
                    // The channels sum to 765 at most, so a pixel counts as light when they
                    // average more than 200: 200 in each makes 600 and does not count. At least 41
                    // such pixels are needed in a cell.
                    if (pixel.r + pixel.g + pixel.b > 600) ++light;
                }
            }
            EXPECT_GT(light, 40) << "no icon is drawn";
        }
        EXPECT_FALSE(Active(game, "Menu Canvas/Settings/Controls/Table/Thrust/Touch"));
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
    PlayWorld round({.launch = false});
    round.Play(0.5f);
    // Filling in the placeholder has to give the same text as the title's "Aim" row. That row is
    // taken by its index, 1, so reordering the table above means changing the index here.
    EXPECT_EQ(round.Get<LocalisationParameters>("Interface/Settings/Controls/Table/Aim/Keys").Fill("{AIM}"),
              rows[1].second);
}

}  // namespace
}  // namespace Tarnwick
