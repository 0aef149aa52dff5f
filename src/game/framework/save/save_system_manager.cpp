/*
 * Carries the shared GameData record between GameDataHandler and its file, through a
 * FileDataHandler that OnStart makes, except on Xbox. OnCreate keeps the first manager alive
 * across scenes and destroys later ones. Loading, resetting or a permitted write sets ownsFile;
 * until then, WriteSave leaves an existing file alone. SaveGame, OnQuit and the delayed part of a
 * reset all end in WriteSave.
 */
#include "game/framework/save/save_system_manager.h"

#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "game/framework/game_platforms.h"
#include "game/framework/save/game_data_handler.h"

namespace Tarnwick {

void SaveSystemManager::Describe(Type<SaveSystemManager>& type) {
    type.Field("fileName", &SaveSystemManager::fileName, Required)
        .Field("useEncryption", &SaveSystemManager::useEncryption)
        .Field("encryptionCodeWord", &SaveSystemManager::encryptionCodeWord)
        .Operation("LoadGame", &SaveSystemManager::LoadGame)
        .Operation("NewGame", &SaveSystemManager::NewGame)
        .Operation("SaveGame", &SaveSystemManager::SaveGame)
        .Operation("ResetGame", &SaveSystemManager::ResetGame, MayBeWired("the reset page's confirm button"));
    type.RunOrder(-1000);  // Others load and save when they start.
    type.CarriedBy("intro", "which reads the save file before the title");
}

std::string SaveSystemManager::Problem() const {
    // Checked even when useEncryption is off. The letters are taken as unsigned char because
    // std::isalpha is undefined for negative values.
    const bool isTenLetters =
        encryptionCodeWord.size() == 10 &&
        std::ranges::all_of(encryptionCodeWord, [](unsigned char letter) { return std::isalpha(letter); });
    return isTenLetters ? "" : "encryptionCodeWord must be ten letters";
}

void SaveSystemManager::OnCreate() {
    if (instance) {
        Log::Info("Found more than one Save System Manager in the scene");
        return Destroy();
    }
    instance = this;
    TheWorld().KeepAcrossScenes(Owner());
}

void SaveSystemManager::OnStart() {
    // On Xbox dataHandler stays empty, which LoadGame and WriteSave both test before they touch a
    // file.
    if (GamePlatforms::Instance().currentPlatform == platforms::Xbox) return;
    dataHandler.emplace(Use<Storage>().DataFolder(), fileName, useEncryption, encryptionCodeWord);
}

void SaveSystemManager::OnQuit() {
    // A run that quits before it has loaded, saved or reset anything writes nothing here.
    if (ownsFile) SaveGame();
}

void SaveSystemManager::LoadGame() {
    if (!dataHandler) return Log::Warning("There is no save file on this platform; nothing was loaded.");
    ownsFile = true;
    if (std::optional<GameData> loaded = dataHandler->Load()) {
        GameDataHandler::Instance().gameData = std::move(*loaded);
    } else {
        Log::Info("No data was found, Initializing data to defaults.");
        NewGame();
    }
}

void SaveSystemManager::NewGame() {
    GameDataHandler::Instance().gameData = {};
}

void SaveSystemManager::SaveGame() {
    WriteSave();
}

bool SaveSystemManager::WriteSave() {
    bool written = false;
    if (!dataHandler) {
        Log::Warning("There is no save file on this platform; nothing was saved.");
    } else if (!ownsFile && dataHandler->FileExists()) {
        Log::Warning("The save file was never read, so it is left as it is.");
    } else {
        ownsFile = true;
        written = dataHandler->Save(GameDataHandler::Instance().gameData);
    }
    // The preferences are saved even when the record is not, and the returned result speaks only
    // for the record.
    PlayerPrefsSimple().SavePrefs();
    return written;
}

void SaveSystemManager::ResetGame() {
    // A scene may have wired its own, superfluous manager, which is about to go.
    SaveSystemManager& manager = instance ? *instance : *this;
    manager.StartRoutine(manager.ResetRoutine());
}

Routine SaveSystemManager::ResetRoutine() {
    NewGame();
    // Claimed before the wait, so that quitting within the two seconds still writes the defaults
    // over the old save.
    ownsFile = true;
    co_await Seconds(2);
    if (WriteSave()) Log::Info("Game Data Successfully Reset!");
}

}  // namespace Tarnwick
