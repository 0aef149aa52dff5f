/*
 * Saves the running game as PNG files, one for each configured size. The key starts a routine that
 * stops time, waits for the end of the frame and takes one set of shots, or one set per lighting
 * theme. Each shot gives the world another screen size for the length of one drawing, then puts
 * the window's size back. `capturing` and `scaleFound` carry the state of a capture between the
 * routine, the key check and OnDisable, whichever of them has to end it.
 */
#include "game/devtools/screenshots/save_screenshot.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/ui/user_interface.h"
#include "game/devtools/developer_only.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/teaser_manager.h"

namespace Tarnwick {
namespace {

// The themes are numbered 0 to 9 when they go to SetLighting.
constexpr int kThemes = 10;

// Local time down to the second, with dashes throughout so that it can stand in a file name. A
// four-digit year gives 19 characters, well within the buffer.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H-%M-%S", &local);
    return text;
}

/// The whole picture, interface included, drawn at another size than the window's.
Bitmap DrawAt(IVec2 size) {
    World& world = TheWorld();
    Graphics& graphics = Use<Graphics>();
    UserInterface* interface = world.FindService<UserInterface>();
    const IVec2 shown = world.screenSize;

    // The new size has to be in place before the layout and the drawing. The overlay is emptied
    // both before and after, so that nothing put there for one size carries over into the other.
    world.screenSize = size;
    graphics.overlay.Clear();
    if (interface) interface->LayOut();
    Bitmap picture = graphics.DrawPicture();

    world.screenSize = shown;
    if (interface) interface->LayOut();  // So that the pointer finds what the player sees.
    graphics.overlay.Clear();
    return picture;
}

}  // namespace

void SaveScreenshot::Describe(Type<SaveScreenshot>& type) {
    type.Field("screenResolution", &SaveScreenshot::screenResolution)
        .Field("screenshotDirectory", &SaveScreenshot::screenshotDirectory)
        .Field("screenshotName", &SaveScreenshot::screenshotName)
        .Field("useCustomPath", &SaveScreenshot::useCustomPath)
        .Field("customPath", &SaveScreenshot::customPath)
        .Field("multiShot", &SaveScreenshot::multiShot)
        .Field("playerId", &SaveScreenshot::playerId)
        .Operation("MakeScreenshot", &SaveScreenshot::MakeScreenshot, MayBeWired("the screenshot key"))
        .MayBeCarriedBy("game", "which saves screenshots on its key");
}

// The player is looked up once, so a `playerId` changed after this has no effect on the key.
void SaveScreenshot::OnCreate() {
    player = &Use<Input>().Player(playerId);
}

void SaveScreenshot::OnStart() {
    gameManager = GameManagerOld::instance.Get();
}

void SaveScreenshot::OnFrame() {
    // A second routine during a capture would find the time scale at 0, record that as the scale
    // to restore, and leave the game stopped.
    if (!DeveloperToolsOn() || capturing || !player || !player->Pressed("Save Screenshot")) return;
    StartRoutine(Screenshot_or_it_didnt_happen());
}

void SaveScreenshot::OnDisable() {
    // A capture cut short, as its scene goes, still gives the time scale back.
    if (!capturing) return;
    // While this is set OnFrame ignores the key, so it must be cleared here too for the component
    // to work when enabled again.
    capturing = false;
    Time().scale = scaleFound;
}

Routine SaveScreenshot::Screenshot_or_it_didnt_happen() {
    capturing = true;
    // A shot taken while paused leaves the game paused.
    scaleFound = Time().scale;
    // With time stopped, the shots of all sizes and themes show the same moment.
    Time().scale = 0;
    co_await EndOfFrame();

    if (!multiShot) {
        MakeScreenshot();
    } else {
        // If OnStart found no manager, one that has appeared since is still picked up.
        GameManagerOld* manager = gameManager ? gameManager.Get() : GameManagerOld::instance.Get();
        TeaserManager* teaser = manager ? manager->teaserManager.Get() : nullptr;
        if (!teaser) {
            Log::Error("A multi-shot needs the first-generation game manager and its teaser lighting.");
        } else {
            for (int theme = 0; theme < kThemes; ++theme) {
                teaser->SetLighting(theme);
                MakeScreenshot();
                // Ten themes need nine waits: each later theme gets a frame of its own, and none
                // follows the last shot.
                if (theme + 1 < kThemes) {
                    co_await NextFrame();
                    co_await EndOfFrame();
                }
            }
        }
    }
    Time().scale = scaleFound;
    capturing = false;
}

std::filesystem::path SaveScreenshot::FileFor(const std::filesystem::path& folder, int width,
                                              int height) const {
    // At 1920 by 1080 the stem is the name, the time and "1920x1080". If that file exists, the
    // next tries end in " 2.png", " 3.png" and so on.
    const std::string stem = fmt::format("{} {} {}x{}", screenshotName, TimeStamp(), width, height);
    std::filesystem::path file = folder / (stem + ".png");
    // Shots within the same second would share a name, and the later would replace the earlier.
    for (int number = 2; std::filesystem::exists(file); ++number)
        file = folder / fmt::format("{} {}.png", stem, number);
    return file;
}

// Each size is handled on its own: one that is invalid or can't be saved is logged and the rest
// still follow. Called directly as an operation, it doesn't stop time first.
void SaveScreenshot::MakeScreenshot() {
    for (const Vec2 resolution : screenResolution) {
        Log::Info("Now Saving Screenshot...");
        // Rounds to the nearest whole pixel, by default with halves going to the even number:
        // 1080.5 becomes 1080, and 0.5 becomes 0, which is refused below.
        const int width = static_cast<int>(std::nearbyint(resolution.x));
        const int height = static_cast<int>(std::nearbyint(resolution.y));
        if (width < 1 || height < 1) {
            Log::Error("A screenshot cannot be {}x{}.", width, height);
            continue;
        }
        aTexture = DrawAt({width, height});

        std::filesystem::path folder;
        // A custom path is used as it stands; only the default folder is created on demand.
        if (useCustomPath) {
            folder = customPath;
        } else {
            // Joined as text on purpose: the directory starts with a slash, and the path operator
            // `/` would take it as absolute and drop the data folder.
            folder = Use<Storage>().DataFolder().string() + screenshotDirectory;
            std::error_code ignored;  // Writing then fails, and says so.
            std::filesystem::create_directories(folder, ignored);
        }
        saveToPath = folder.string();

        const std::filesystem::path file = FileFor(folder, width, height);
        if (aTexture.pixels.empty() || !aTexture.SavePng(file)) {
            Log::Error("Could not save the screenshot {}.", file.string());
            continue;
        }
        Log::Info("Screenshot saved to {}!", saveToPath);
    }
}

}  // namespace Tarnwick
