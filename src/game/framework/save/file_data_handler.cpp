/*
 * Loads and saves one record as JSON text in one file, scrambled if asked, and reports failure by
 * an empty optional or false. The public methods for game data and preferences share the
 * LoadRecord and SaveRecord templates. The flag damagedFileInPlace links the two: a load that
 * cannot read the file sets it, and a save has to move that file away before it writes.
 */
#include "game/framework/save/file_data_handler.h"

#include "engine/storage/files.h"
#include "game/framework/save/save_format.h"

namespace Tarnwick {

FileDataHandler::FileDataHandler(const std::filesystem::path& dataDirPath, const std::string& dataFileName,
                                 bool scramble, std::string codeWord)
    : path(dataDirPath / dataFileName), useEncryption(scramble), encryptionCodeWord(std::move(codeWord)) {}

bool FileDataHandler::FileExists() const {
    // When in doubt there is one: "missing" would invite writing over it.
    std::error_code ignored;
    // If the query fails, the type is `none` and not `not_found`, so a file that cannot be
    // examined counts as present.
    return std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found;
}

template <class Record>
std::optional<Record> FileDataHandler::LoadRecord() {
    damagedFileInPlace = false;
    std::optional<Record> record;
    if (FileExists()) {
        try {
            const std::string text = ReadWholeFile(path);
            // The record starts from its defaults, so members absent from the text keep them.
            FromJson(useEncryption ? EncryptDecrypt(text) : text, record.emplace());
        } catch (const std::exception& failure) {
            Log::Error("Error occured when trying to load data from file: {}\n{}", path.string(),
                       failure.what());
            // A throw halfway leaves some members filled, so the whole record is dropped.
            record.reset();
            damagedFileInPlace = true;
        }
    }
    try {
        // What writes of earlier runs left behind; those of this run are cleared up as they fail.
        RemoveAbandonedTemporaries(path);
    } catch (const std::exception&) {
        // They go with the next save.
    }
    if (!damagedFileInPlace) return record;

    try {
        SetAsideIfDamaged();
    } catch (const std::exception& failure) {
        Log::Warning("The file cannot be set aside, and will not be written over: {}", failure.what());
    }
    return std::nullopt;
}

template <class Record>
bool FileDataHandler::SaveRecord(const Record& record) {
    try {
        SetAsideIfDamaged();
        const std::string text = ToJson(record);
        WriteFileAtomically(path, useEncryption ? EncryptDecrypt(text) : text);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Error occured when trying to save data to file: {}\n{}", path.string(), failure.what());
        return false;
    }
}

void FileDataHandler::SetAsideIfDamaged() {
    // The flag is cleared only after the move has succeeded. If the move throws, the flag stays
    // set, SaveRecord gives up before writing, and the next save tries again.
    if (damagedFileInPlace && FileExists()) SetAsideAsDamaged(path);
    damagedFileInPlace = false;
}

std::optional<GameData> FileDataHandler::Load() {
    return LoadRecord<GameData>();
}

bool FileDataHandler::Save(const GameData& data) {
    return SaveRecord(data);
}

std::optional<PlayerPreferences> FileDataHandler::LoadPrefs() {
    return LoadRecord<PlayerPreferences>();
}

bool FileDataHandler::SavePrefs(const PlayerPreferences& preferences) {
    return SaveRecord(preferences);
}

std::string FileDataHandler::EncryptDecrypt(const std::string& data) const {
    // The format scrambles UTF-16 code units. A path is the standard library's one way between UTF-8 and
    // those.
    std::u16string units = std::filesystem::path(std::u8string(data.begin(), data.end())).u16string();
    // XOR undoes itself: '{' (0x7B) with 's' (0x73) gives 0x08, and 0x08 with 's' gives '{' again.
    // Only the low byte of a unit changes, so surrogates stay paired and the result still converts
    // to UTF-8. The code word needs at least one character, as its length is the divisor.
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] ^= static_cast<unsigned char>(encryptionCodeWord[i % encryptionCodeWord.size()]);
    }
    const std::u8string bytes = std::filesystem::path(units).u8string();
    return {bytes.begin(), bytes.end()};
}

}  // namespace Tarnwick
