/*
 * Runs one session of the game: it builds the world, loads the content, opens the window and the
 * sound, and then steps frames until the player or the world asks to quit. Unusable content and an
 * unknown scene name are refused before the window opens; a scene that fails to open is found only
 * afterwards.
 */
#include "app/run_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "app/all_types.h"
#include "app/content_check.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/framework/developer_mode.h"
#include "game/framework/game_platforms.h"

namespace Tarnwick {

void SetUpProcess() {
    LetOversizedWritesFail();
}

void ActAsPhone() {
    Use<Input>().mouseIsFinger = true;
    GamePlatforms::Instance().currentPlatform = platforms::Android;
}

bool RunGame(const GameOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    World world(AllTypes(), {ShippedContentFolder()});
    // A new seed for each start, so that sessions do not repeat the same random sequence.
    world.random.Seed(static_cast<int>(std::random_device()()));
    world.AddService<Storage>(Storage::UserDataFolder("tarnwick"));
    if (!world.LoadAssets()) return false;
    Log::Info("The content is loaded, after {:.0f} ms.", since());

    const auto& scenes = world.GetContent().GetProject().scenes;
    // Past this check `scenes.front()` below is valid.
    if (scenes.empty()) {
        Log::Error("There is no content in {}.", ShippedContentFolder().string());
        return false;
    }

    // Only a scene of the content's own: a path could reach any file.
    if (!options.scene.empty() && std::ranges::count(scenes, options.scene) == 0) {
        Log::Error("There is no scene '{}'. The scenes are {}.", options.scene,
                   fmt::to_string(fmt::join(scenes, ", ")));
        return false;
    }

    world.AddService<Localisation>(Localisation::SystemLocale());
    Use<DeveloperMode>().on = options.developerTools;
    // Has to follow LoadAssets, and comes before the first scene opens, so that the scene starts
    // with the phone's settings already in place.
    if (options.asPhone) ActAsPhone();

    Screen& screen = Use<Screen>();
    screen.Open();
    Log::Info("The window is open, after {:.0f} ms.", since());
    Use<AudioSystem>().OpenDevice();
    // Declared after the world whose input it is given, so it is destroyed before that world.
    InputDevices devices(Use<Input>());
    if (!world.OpenScene(options.scene.empty() ? scenes.front() : options.scene)) return false;

    // SIGTERM and SIGINT arrive as a closed window, so they end the game in the same orderly way.
    bool firstPicture = true;
    while (!world.QuitRequested()) {
        const float seconds = screen.WaitForNextFrame();
        // A false result leaves before RunFrame, so the world does not step once more after the
        // window has been closed.
        if (!devices.Poll()) break;
        world.RunFrame(seconds);
        // The exchange yields true once only, so the time is logged after the first frame and not
        // again.
        if (std::exchange(firstPicture, false))
            Log::Info("The first picture is shown, after {:.0f} ms.", since());
    }
    // Both ways out of the loop come through here; the early returns above do not.
    world.AnnounceQuit();
    return !world.SceneFailed();
}

}  // namespace Tarnwick
