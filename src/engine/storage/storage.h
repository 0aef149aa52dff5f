#pragma once

#include <filesystem>

#include "engine/scene/service.h"
#include "engine/storage/preferences.h"

namespace Tarnwick {

/// The folder in which the player's files are kept, and the preference store in it.
class Storage : public Service {
public:
    /// Uses a scratch folder that goes with the world, so that no test or tool can touch a real save.
    Storage();

    /// The folder need not exist yet.
    explicit Storage(std::filesystem::path folder);
    ~Storage() override;

    /// Where the desktop's conventions put the data of a program of that name.
    static std::filesystem::path UserDataFolder(std::string_view program);

    const std::filesystem::path& DataFolder() const { return dataFolder; }
    Preferences& GetPreferences() { return preferences; }

private:
    std::filesystem::path dataFolder;
    Preferences preferences;
    bool isScratch = false;
};

}  // namespace Tarnwick
