/*
 * Stores recorded runs and races as named files in one folder, and turns a failed read into an
 * empty result. Both kinds share the same file access but differ in form: a game record writes its
 * own encoding and carries its own validity flag, while a race becomes indented JSON and is then
 * encrypted, which loading undoes in reverse order.
 */
#include "economy/save/GameRecordsHandler.h"

#include <fmt/core.h>

#include "economy/save/Crypto.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "foundation/storage/FileHandler.h"

namespace Brimo::GameRecordsHandler {
namespace {

std::filesystem::path ProvideFolder(const char* name) {
    const std::filesystem::path folder = Application::DataFolder() / name;
    Files::CreateFolder(folder);
    return folder;
}

}  // namespace

// Pads to three digits: level 7 gives UBT_007, and 1234 keeps all four. Another format would leave
// files saved under the present names unfound.
std::string GetFileNameForCachedUserBestTime(int levelID) {
    return fmt::format("UBT_{:03}", levelID);
}

std::string GetFileNameForFastestRace(int levelID) {
    return fmt::format("Fastest_{}", levelID);
}

std::filesystem::path GetFilePath() {
    return ProvideFolder("GameRecordings");
}

std::filesystem::path GetFilePathOld() {
    return ProvideFolder("Temp/Recordings");
}

bool SaveFile(const std::filesystem::path& filePath, const std::string& fileName, std::string_view content) {
    return FileHandler::SaveFile(filePath, fileName, content);
}

std::optional<std::string> LoadFile(const std::filesystem::path& filePath, const std::string& fileName) {
    return FileHandler::LoadFile(filePath, fileName);
}

bool DeleteFile(const std::string& fileName) {
    return FileHandler::DeleteFile(GetFilePath(), fileName);
}

bool SaveGameRecordToFile(const std::string& fileName, const GameRecord& gameRecord) {
    return SaveFile(GetFilePath(), fileName, gameRecord.Encode());
}

std::optional<GameRecord> LoadGameRecordFromFile(const std::string& fileName) {
    std::optional<std::string> text = LoadFile(GetFilePath(), fileName);
    // The old folder is tried just when the first gives no text. A text that is found but invalid
    // ends the search with nothing.
    if (!text) text = LoadFile(GetFilePathOld(), fileName);
    if (!text) return std::nullopt;
    GameRecord record(*text);
    if (!record.isValid) return std::nullopt;
    return record;
}

bool SaveBackendRaceToFile(const std::string& fileName, const BackendRace& race) {
    return SaveFile(GetFilePath(), fileName, Crypto::Encrypt(Json::ToText(race, Json::Layout::Indented)));
}

std::optional<BackendRace> LoadBackendRaceFromFile(const std::string& fileName) {
    try {
        const std::optional<std::string> text = LoadFile(GetFilePath(), fileName);
        // A missing file skips decryption and a missing marker gives nothing, whereas a malformed
        // text throws and is caught below.
        const std::optional<std::string> json = text ? Crypto::Decrypt(*text) : std::nullopt;
        if (!json) return std::nullopt;
        return Json::FromText<BackendRace>(*json);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace Brimo::GameRecordsHandler
