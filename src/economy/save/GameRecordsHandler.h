#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "economy/backend/BackendRace.h"
#include "gameplay/record/GameRecord.h"

/// Recorded runs kept on the device. Nothing here throws: any failure is false or nothing.

namespace Brimo::GameRecordsHandler {

std::string GetFileNameForCachedUserBestTime(int levelID);
std::string GetFileNameForFastestRace(int levelID);
/// Both folders are created when missing. Game records, but not races, are also looked for in the old one.
std::filesystem::path GetFilePath();
std::filesystem::path GetFilePathOld();

bool SaveFile(const std::filesystem::path& filePath, const std::string& fileName, std::string_view content);
std::optional<std::string> LoadFile(const std::filesystem::path& filePath, const std::string& fileName);
/// True only if the file was there and is gone.
bool DeleteFile(const std::string& fileName);

bool SaveGameRecordToFile(const std::string& fileName, const GameRecord& gameRecord);
std::optional<GameRecord> LoadGameRecordFromFile(const std::string& fileName);
/// Races are stored encrypted.
bool SaveBackendRaceToFile(const std::string& fileName, const BackendRace& race);
std::optional<BackendRace> LoadBackendRaceFromFile(const std::string& fileName);

}  // namespace Brimo::GameRecordsHandler
