/*
 * Enters the types of the game flow into the registry it is given, from scene changes, menus and
 * round handling to platform services. It holds no state and does its work in a single pass. A new
 * flow type needs its header above and an Add below. The types shown with a static Describe list
 * their fields and operations there, under the names that content refers to.
 */
#include "game/flow/flow_types.h"

#include "engine/content/type.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/stars_follow_camera.h"
#include "game/flow/hud/ui_manager.h"
#include "game/flow/loading/load_scene.h"
#include "game/flow/menus/last_selected_handler.h"
#include "game/flow/platform/mobile_manager.h"
#include "game/flow/platform/online_services.h"
#include "game/flow/platform/placeholders.h"
#include "game/flow/platform/platform_manager.h"
#include "game/flow/round/game_flow.h"
#include "game/flow/round/game_manager.h"
#include "game/flow/round/game_over_manager.h"
#include "game/flow/round/pause_menu.h"
#include "game/flow/round/tutorial_handler.h"
#include "game/flow/stage/scene_handler.h"
#include "game/flow/title/intro_credits.h"
#include "game/flow/title/title_manager.h"

namespace Tarnwick {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<SceneHandler>().Add<CameraManager>().Add<StarsFollowCamera>();
    // The action also names GameAction, the base class whose PerformAction it overrides; the two
    // components beside it are added without one.
    types.Add<LoadScene>().Add<GameAction_LoadScene, GameAction>().Add<TransitionManager>();
    types.Add<IntroCredits>().Add<TitleManager>();
    types.Add<GameFlow>();
    types.Add<PauseMenu>();
    types.Add<GameOverManager>();
    types.Add<GameManager>();
    types.Add<TutorialHandler>();
    types.Add<UIManager>();
    types.Add<LastSelectedHandler>();
    types.Add<PlatformManager>();
    types.Add<SetActivePerPlatform>();
    types.Add<PlatformButtonHandler>();
    types.Add<MobileManager>();
    types.Add<EpicGamesManager>();
    types.Add<OnlineServicesSettings>();
    types.Add<OnlineServicesManager>();
    types.Add<GamingRuntimeManager>();
    types.Add<GamingRuntimeManagerMk2>();
    types.Add<UserAttributes>();
    types.Add<UserSceneManager>();
    types.Add<Xbox_Achievements>();
    types.Add<SteamManager>();
    types.Add<SteamScript>();
    types.Add<SteamWishlist>();
    types.Add<Analytics>();
}

}  // namespace Tarnwick
