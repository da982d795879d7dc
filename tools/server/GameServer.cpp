#include "server/GameServer.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "economy/backend/BackendConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DateTime.h"
#include "foundation/GameCommon.h"
#include "foundation/resources/AssetBundlesHandler.h"
#include "level/LevelSettingsData.h"
#include "server/RaceCheck.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

constexpr int rowsEitherSide = 10;
constexpr std::size_t guidBytes = 16;

constexpr std::array schema{
    R"(CREATE TABLE IF NOT EXISTS accounts (
           guid TEXT PRIMARY KEY,
           platform_id TEXT NOT NULL DEFAULT '',
           install_id TEXT NOT NULL,
           player_name TEXT NOT NULL DEFAULT '',
           inventory TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS races (
           id INTEGER PRIMARY KEY,
           guid TEXT NOT NULL,
           track INTEGER NOT NULL,
           track_version INTEGER NOT NULL,
           time INTEGER NOT NULL,
           is_ranked INTEGER NOT NULL,
           json TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS ranking ON races (track, track_version, is_ranked, guid, time)",
};

constexpr const char* byPlatformId = "SELECT guid, install_id, inventory FROM accounts WHERE platform_id = ?";
constexpr const char* byGuid = "SELECT guid, install_id, inventory FROM accounts WHERE guid = ?";
constexpr const char* byInstallId =
    "SELECT guid, install_id, inventory FROM accounts WHERE install_id = ? ORDER BY rowid DESC";

/// Each account's best race on a track version, fastest first. Of equal times the earlier wins. A race whose
/// time no run could have, which only a damaged or edited file holds, is left out.
constexpr const char* board = R"(
    SELECT id, time, player_name, guid
    FROM (SELECT id, time, guid, row_number() OVER (PARTITION BY guid ORDER BY time, id) AS attempt
          FROM races WHERE track = ?1 AND track_version = ?2 AND is_ranked = 1
                           AND typeof(time) = 'integer' AND time BETWEEN 1 AND ?3)
    JOIN accounts USING (guid) WHERE attempt = 1 ORDER BY time, id)";
/// Those left out.
constexpr const char* impossibleRaces = R"(
    SELECT id FROM races WHERE track = ?1 AND track_version = ?2 AND is_ranked = 1
                               AND NOT (typeof(time) = 'integer' AND time BETWEEN 1 AND ?3))";
enum BoardColumn { raceIdColumn, timeColumn, nameColumn, guidColumn };

/// The rank that the client will look for among the rows.
int TargetRank(const ResponseContentGetLeaderboardData& leaderboard) {
    const int percent = std::min(leaderboard.PositionAsPercent, 100);
    if (percent < 0) return std::max(leaderboard.UserPosition, 1);
    return std::max(Math::RoundToInt(static_cast<float>(leaderboard.RaceCount * percent) / 100.0f), 1);
}

/// Refused with `BackendConfig::accountRefusedStatus`: it concerns whoever asks, not what they send.
struct AccountRefused : DataError {
    using DataError::DataError;
};

/// Gives what the heap holds free back to the system as it goes. Reading a large request may take many small
/// blocks, which the heap of the reading thread would keep once they are freed, each worker as much again.
struct HeapTrim {
    bool isWanted;

    ~HeapTrim() {
        if (isWanted) malloc_trim(0);
    }
};

/// The game's own rule, so that it never sends a name that is refused here.
template <class Refusal = DataError>
void CheckName(std::string_view field, const std::string& name) {
    using enum GameCommon::PlayerNameFault;
    switch (GameCommon::FindPlayerNameFault(name)) {
        case None: return;
        case HiddenCharacter: throw Refusal(fmt::format("{} holds a hidden character", field));
        case TooLong:
            throw Refusal(
                fmt::format("{} is longer than {} characters", field, GameCommon::playerNameMaxLength));
        case NothingVisible: throw Refusal(fmt::format("{} has no visible character", field));
    }
}

template <class Enum>
void CheckEnum(std::string_view field, Enum value) {
    if (!IsEnumDefined(value))
        throw DataError(fmt::format("{} has no value {}", field, static_cast<int>(value)));
}

std::set<int> LevelsOfTheGame() {
    std::set<int> levels;
    for (const auto& [levelID, level] : LevelSettingsData::CreateInstance().levelData) levels.insert(levelID);
    if (levels.empty()) throw std::runtime_error("the game's level settings list no level");
    return levels;
}

}  // namespace

GameServer::GameServer(const std::filesystem::path& databaseFile)
    : GameServer(databaseFile,
                 CourseOutline::LoadAll(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath())) {}

GameServer::GameServer(const std::filesystem::path& databaseFile, CourseOutline::Catalogue courses)
    : database(databaseFile), levels(LevelsOfTheGame()), courses(std::move(courses)) {
    for (const int level : levels) {
        if (!std::ranges::any_of(this->courses,
                                 [level](const auto& course) { return course.first.first == level; }))
            throw std::runtime_error(
                fmt::format("level {} has no course outline among the baked levels", level));
    }
    database.Transact([this] {
        for (const char* statement : schema) database.Run(statement);
    });
}

Answer GameServer::Handle(const std::string& path, const std::string& body) {
    std::unique_lock oneLarge(largeReading, std::defer_lock);
    if (body.size() > largeRequestBytes) oneLarge.lock();
    const HeapTrim trim{oneLarge.owns_lock()};
    try {
        const std::optional<std::string> reply = Dispatch(path, body);
        return reply ? Answer{.body = *reply} : Answer::Refusal(404, "there is no such operation");
    } catch (const AccountRefused& error) {
        return Answer::Refusal(BackendConfig::accountRefusedStatus, error.what());
    } catch (const DataError& error) {
        return Answer::Refusal(400, error.what());
    } catch (const std::exception& error) {
        return Answer::Refusal(500, error.what());
    }
}

std::optional<std::string> GameServer::Dispatch(const std::string& path, const std::string& body) {
    using namespace BackendConfig;
    if (path == urlGetTime) return Serve(body, &GameServer::GetTime);
    if (path == urlSaveInventory) return Serve(body, &GameServer::SaveInventory);
    if (path == urlSaveProgress) return Serve(body, &GameServer::SaveProgress);
    if (path == urlCheckConflict) return Serve(body, &GameServer::CheckConflict);
    if (path == urlSolveConflict) return Serve(body, &GameServer::SolveConflict);
    if (path == urlSaveRace) return Serve(body, &GameServer::SaveRace);
    if (path == urlGetRace) return Serve(body, &GameServer::GetRace);
    if (path == urlGetLeaderboard) return Serve(body, &GameServer::GetLeaderboard);
    if (path == urlGetFastestRace) return Serve(body, &GameServer::GetFastestRace);
    return std::nullopt;
}

template <class Request, class Result>
std::string GameServer::Serve(const std::string& body,
                              std::optional<Result> (GameServer::*operation)(Login&, const Request&)) {
    const auto request = Json::FromText<BackendPayload<Request>>(body);
    if (!request.UserData || request.UserData->InstallID.empty())
        throw AccountRefused("UserData.InstallID is missing");
    CheckName<AccountRefused>("UserData.PlayerName", request.UserData->PlayerName);
    if (!request.OperationData && !std::is_same_v<Request, NoData>)
        throw DataError("OperationData is missing");
    if constexpr (requires { request.OperationData->Race; }) CheckRace(request.OperationData->Race);

    // Reading a large request takes a while, and others need not wait for it; the rest is one transaction.
    const std::scoped_lock lock(mutex);
    std::string reply;
    database.Transact([&] {
        Login login = LogIn(*request.UserData);
        BackendPayload<Result> content;
        content.OperationData = (this->*operation)(login, request.OperationData.value_or(Request()));
        content.UserData = login.user;
        content.UserData->InstallID = login.account.installID;
        // The client adopts whatever id comes back, so in a conflict it gets its own.
        if (!login.IsInConflict()) content.UserData->GUID = login.account.guid;

        const BackendResponseBase header{
            .Status = BackendResponseBase::statusOk,
            .LoginStatus = login.IsInConflict() ? LoginStatus::Conflict : LoginStatus::OK,
            .OperationStatus = content.OperationData ? OperationStatus::OK : OperationStatus::UserDataOnly};
        reply = Json::ToText(BackendResponse<BackendPayload<Result>>{header, std::move(content)});
    });
    return reply;
}

GameServer::Login GameServer::LogIn(const BackendLoginData& user) {
    const std::optional<Account> named = FindAccount(byGuid, user.GUID);
    std::optional<Account> account = FindAccount(byPlatformId, user.GameCenterId);
    if (!account) account = named;
    if (!account) account = FindAccount(byInstallId, user.InstallID);
    Login login{user, account ? *account : CreateAccount(user.InstallID)};

    if (named && named->guid != login.account.guid) {
        login.conflict = LoginConflictType::UserChange;
    } else if (login.account.installID != user.InstallID && !login.account.inventory.empty()) {
        // Progress that no device has saved is nothing to choose between, so such a change always offers a
        // copy.
        login.conflict = named ? LoginConflictType::Update : LoginConflictType::DeviceChange;
    } else {
        Claim(login);
    }
    return login;
}

std::optional<GameServer::Account> GameServer::FindAccount(const char* query, const std::string& key) {
    if (key.empty()) return std::nullopt;
    const auto rows = database.Run(query, {key});
    if (rows.empty()) return std::nullopt;
    return Account{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

GameServer::Account GameServer::CreateAccount(const std::string& installID) {
    const Account account{Cipher::Md5Hex(Cipher::RandomBytes(guidBytes)), installID};
    database.Run("INSERT INTO accounts (guid, install_id) VALUES (?, ?)", {account.guid, installID});
    return account;
}

void GameServer::Claim(Login& login) {
    // An account stays with the first platform user who signed in to it.
    database.Run(R"(UPDATE accounts SET install_id = ?, player_name = ?,
                        platform_id = iif(platform_id = '', ?, platform_id) WHERE guid = ?)",
                 {login.user.InstallID, login.user.PlayerName, login.user.GameCenterId, login.account.guid});
    login.account.installID = login.user.InstallID;
    login.conflict = LoginConflictType::None;
}

void GameServer::CheckRace(const BackendRace& race) const {
    if (!levels.contains(race.Track))
        throw DataError(fmt::format("OperationData.Race.Track: the game has no level {}", race.Track));
    const auto course = courses.find({race.Track, race.TrackVersion});
    if (course == courses.end()) {
        throw DataError(
            fmt::format("OperationData.Race.TrackVersion: the server has no version {} of level {}",
                        race.TrackVersion, race.Track));
    }
    CheckName("OperationData.Race.UserName", race.UserName);
    CheckEnum("OperationData.Race.RaceType", race.RaceType);
    CheckEnum("OperationData.Race.SphereModel", race.SphereModel);
    CheckEnum("OperationData.Race.RaceStatus", race.RaceStatus);
    RaceCheck::Check(race, course->second);
}

void GameServer::StoreInventory(const Login& login, const std::string& inventory) {
    if (inventory.empty()) return;
    database.Run("UPDATE accounts SET inventory = ? WHERE guid = ?", {inventory, login.account.guid});
}

std::int64_t GameServer::StoreRace(const Login& login, BackendRace race) {
    race.Id.reset();
    const std::int64_t isRanked = race.RaceStatus == BackendRaceStatus::Finished && race.Time > 0;
    const std::initializer_list<Database::Value> columns{login.account.guid, race.Track, race.TrackVersion,
                                                         race.Time,          isRanked,   Json::ToText(race)};
    // A client whose confirmation got lost sends the same race again.
    auto rows = database.Run(R"(SELECT id FROM races WHERE guid = ? AND track = ? AND track_version = ?
                                    AND time = ? AND is_ranked = ? AND json = ?)",
                             columns);
    if (rows.empty()) {
        rows = database.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                                   VALUES (?, ?, ?, ?, ?, ?) RETURNING id)",
                            columns);
    }
    return rows.at(0).Int64(0);
}

std::optional<BackendRace> GameServer::LoadRace(std::int64_t id) {
    const auto rows = database.Run("SELECT json FROM races WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    auto race = Json::FromText<BackendRace>(rows[0].Text(0));
    race.Id = id;
    return race;
}

std::optional<ResponseContentGetTimeData> GameServer::GetTime(Login&, const NoData&) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return ResponseContentGetTimeData{DateTime::FromCalendar(1970, 1, 1).ticks + sinceEpoch.count()};
}

std::optional<GameServer::NoData> GameServer::SaveInventory(Login& login,
                                                            const RequestSaveInventoryData& data) {
    if (!login.IsInConflict()) StoreInventory(login, data.Inventory);
    return std::nullopt;
}

std::optional<ResponseContentSaveProgressData> GameServer::SaveProgress(Login& login,
                                                                        const RequestSaveProgressData& data) {
    if (!login.IsInConflict()) {
        StoreRace(login, data.Race);
        StoreInventory(login, data.Inventory);
    }
    return ResponseContentSaveProgressData{.Success = !login.IsInConflict()};
}

std::optional<ResponseContentCheckConflictData> GameServer::CheckConflict(Login& login, const NoData&) {
    return ResponseContentCheckConflictData{login.conflict, login.account.guid, login.account.inventory};
}

std::optional<GameServer::NoData> GameServer::SolveConflict(Login& login,
                                                            const RequestSolveConflictData& data) {
    CheckEnum("OperationData.ConflictType", data.ConflictType);
    // Whichever progress the player kept, this installation has it now and will upload it.
    Claim(login);
    return std::nullopt;
}

std::optional<ResponseContentSaveRaceData> GameServer::SaveRace(Login& login,
                                                                const RequestSaveRaceData& data) {
    if (login.IsInConflict()) return std::nullopt;
    return ResponseContentSaveRaceData{StoreRace(login, data.Race)};
}

std::optional<ResponseContentGetRaceData> GameServer::GetRace(Login&, const RequestGetRaceData& data) {
    const std::optional<BackendRace> race = LoadRace(data.RaceId);
    return race ? std::optional(ResponseContentGetRaceData{race}) : std::nullopt;
}

std::vector<Database::Row> GameServer::Board(int track, int trackVersion) {
    const std::initializer_list<Database::Value> parameters{track, trackVersion,
                                                            BackendConfig::longestRaceTime};
    for (const Database::Row& row : database.Run(impossibleRaces, parameters)) {
        if (loggedRaces.insert(row.Int64(0)).second)
            Log::Warning("{}: race {} has a time that no run could have, and is left off its leaderboard",
                         database.File().string(), row.Int64(0));
    }
    return database.Run(board, parameters);
}

std::optional<ResponseContentGetLeaderboardData> GameServer::GetLeaderboard(
    Login& login, const RequestGetLeaderboardData& data) {
    const auto rows = Board(data.Track, data.TrackVersion);
    ResponseContentGetLeaderboardData result{.Track = data.Track,
                                             .TrackVersion = data.TrackVersion,
                                             .PositionAsPercent = data.PositionAsPercent,
                                             .RaceCount = static_cast<int>(rows.size()),
                                             .UserPosition = -1};
    for (int rank = 1; rank <= result.RaceCount; ++rank) {
        const Database::Row& row = rows[rank - 1];
        if (row.Text(guidColumn) != login.account.guid) continue;
        result.UserPosition = rank;
        result.UserTime = row.Int(timeColumn);
        result.UserRaceId = row.Int64(raceIdColumn);
    }

    const int target = TargetRank(result);
    const int lastRank = std::min(target + rowsEitherSide, result.RaceCount);
    for (int rank = std::max(target - rowsEitherSide, 1); rank <= lastRank; ++rank) {
        const Database::Row& row = rows[rank - 1];
        result.Races.push_back({rank, row.Int(timeColumn), row.Text(nameColumn), row.Int64(raceIdColumn)});
    }
    return result;
}

std::optional<ResponseContentGetFastestRaceData> GameServer::GetFastestRace(
    Login&, const RequestGetFastestRaceData& data) {
    const auto rows = Board(data.Track, data.TrackVersion);
    if (rows.empty()) return std::nullopt;
    return ResponseContentGetFastestRaceData{LoadRace(rows[0].Int64(raceIdColumn))};
}

}  // namespace Brimo
