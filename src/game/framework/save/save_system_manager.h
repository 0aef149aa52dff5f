#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/framework/save/file_data_handler.h"

namespace Tarnwick {

/// Moves the save record between memory and its file. The first one created serves the whole run.
class SaveSystemManager : public Component {
public:
    static void Describe(Type<SaveSystemManager>& type);

    std::string Problem() const override;

    void LoadGame();
    void NewGame();

    /// Writes the record and the sound switches, but never over a save that has not been read.
    void SaveGame();

    /// Default data at once, and on disk two seconds later.
    void ResetGame();

    static inline Ref<SaveSystemManager> instance;

    std::string fileName;
    bool useEncryption = false;
    std::string encryptionCodeWord = FileDataHandler::kDefaultCodeWord;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    Routine ResetRoutine();
    bool WriteSave();

    std::optional<FileDataHandler> dataHandler;

    /// The record in memory supersedes the file: it was read from it, written to it, or reset on purpose.
    bool ownsFile = false;
};

}  // namespace Tarnwick
