#include "app/run_game.h"

#include <random>

#include "app/all_types.h"
#include "app/content_check.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/storage/storage.h"
#include "game/framework/developer_mode.h"
#include "game/framework/game_platforms.h"

namespace Tarnwick {

void ActAsPhone() {
    Use<Input>().mouseIsFinger = true;
    GamePlatforms::Instance().currentPlatform = platforms::Android;
}

bool RunGame(const GameOptions& options) {
    World world(AllTypes(), {ShippedContentFolder()});
    world.random.Seed(static_cast<int>(std::random_device()()));
    world.AddService<Storage>(Storage::UserDataFolder("tarnwick"));
    if (!world.LoadAssets()) return false;

    const auto& scenes = world.GetContent().GetProject().scenes;
    if (scenes.empty()) {
        Log::Error("There is no content in {}.", ShippedContentFolder().string());
        return false;
    }

    world.AddService<Localisation>(Localisation::SystemLocale());
    Use<DeveloperMode>().on = options.developerTools;
    if (options.asPhone) ActAsPhone();

    Screen& screen = Use<Screen>();
    screen.Open();
    Use<AudioSystem>().OpenDevice();
    InputDevices devices(Use<Input>());
    if (!world.OpenScene(options.scene.empty() ? scenes.front() : options.scene)) return false;

    // SIGTERM and SIGINT arrive as a closed window, so they end the game in the same orderly way.
    while (!world.QuitRequested()) {
        const float seconds = screen.WaitForNextFrame();
        if (!devices.Poll()) break;
        world.RunFrame(seconds);
    }
    world.AnnounceQuit();
    return true;
}

}  // namespace Tarnwick
