#include "game/flow/flow_types.h"

#include "engine/content/type.h"
#include "game/flow/platform/mobile_manager.h"
#include "game/flow/platform/online_services.h"
#include "game/flow/platform/placeholders.h"
#include "game/flow/platform/platform_manager.h"

namespace Tarnwick {

void RegisterFlowTypes([[maybe_unused]] TypeRegistry& types) {
    types.Add<PlatformManager>().Add<SetActivePerPlatform>().Add<PlatformButtonHandler>();
    types.Add<MobileManager>()
        .Add<EpicGamesManager>()
        .Add<OnlineServicesSettings>()
        .Add<OnlineServicesManager>();
    types.Add<GamingRuntimeManager>()
        .Add<GamingRuntimeManagerMk2>()
        .Add<UserAttributes>()
        .Add<UserSceneManager>();
    types.Add<Xbox_Achievements>()
        .Add<SteamManager>()
        .Add<SteamScript>()
        .Add<SteamWishlist>()
        .Add<Analytics>();
}

}  // namespace Tarnwick
