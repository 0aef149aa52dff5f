/*
 * Changes the save record at start: one component fills in a missing stardust total and destroys
 * its owner, the other resets the game.
 */
#include "game/framework/save/fixes/save_fixes.h"

#include "engine/content/type.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"

namespace Tarnwick {

void StardustTotal_hotfix::Describe(Type<StardustTotal_hotfix>& type) {
    type.CarriedBy("game", "which fills in the all-time stardust total of an older save");
}

void StardustTotal_hotfix::OnStart() {
    GameData& data = GameDataHandler::Instance().gameData;
    if (!data.stardustCollectedAllTime_hotfixApplied) {
        // With 300 stardust held and a total of 0, the total becomes 300.
        if (data.stardustCollectedAllTime == 0 && data.stardustCollected > 0)
            data.stardustCollectedAllTime = data.stardustCollected;
        // Set even if nothing was filled in, so a later start skips the test.
        data.stardustCollectedAllTime_hotfixApplied = true;
        if (SaveSystemManager::instance) SaveSystemManager::instance->SaveGame();
    }
    Owner().Destroy();
}

void DemoResetGame::Describe(Type<DemoResetGame>& type) {
    type.Field("saveSystemManager", &DemoResetGame::saveSystemManager, Required);
}

void DemoResetGame::OnStart() {
    if (saveSystemManager) saveSystemManager->ResetGame();
}

}  // namespace Tarnwick
