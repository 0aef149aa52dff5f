#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/framework/save/game_data.h"
#include "game/framework/save/player_preferences.h"

namespace Tarnwick {

/// Reads and writes one stored record. A write either succeeds or leaves the earlier file as it was, and a
/// file that cannot be read is set aside, never written over. Failures are logged.
class FileDataHandler {
public:
    static constexpr const char* kDefaultCodeWord = "starsailor";

    FileDataHandler(const std::filesystem::path& dataDirPath, const std::string& dataFileName, bool scramble,
                    std::string codeWord = kDefaultCodeWord);

    bool FileExists() const;

    /// Nothing if the file is missing or damaged.
    std::optional<GameData> Load();
    bool Save(const GameData& data);

    std::optional<PlayerPreferences> LoadPrefs();
    bool SavePrefs(const PlayerPreferences& preferences);

    /// Scrambles a text, or unscrambles it again. This deters casual editing and is no protection.
    std::string EncryptDecrypt(const std::string& data) const;

private:
    template <class Record>
    std::optional<Record> LoadRecord();

    template <class Record>
    bool SaveRecord(const Record& record);

    void SetAsideIfDamaged();

    std::filesystem::path path;
    bool useEncryption;
    std::string encryptionCodeWord;
    bool damagedFileInPlace = false;
};

}  // namespace Tarnwick
