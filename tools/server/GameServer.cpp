/*
 * Answers the game's requests out of a SQLite file. A request passes from `Handle` through
 * `Dispatch` to `Serve`, which parses and checks its body before a transaction opens; `Respond`
 * then logs the sender in, runs the operation and builds the reply inside that one transaction.
 * Reads run side by side on pooled connections, while writes share a single connection under
 * `mutex`, and a read that finds the account must change is run again there. Leaderboards are not
 * computed in C++: SQL triggers on `races` keep `bests` and `board_sizes` in step, and the
 * operations read those. The constructor has to bring the tables and triggers up first.
 */
#include "server/GameServer.h"

#include <fmt/core.h>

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
#include "engine/platform/Heap.h"
#include "foundation/GameCommon.h"
#include "foundation/resources/AssetBundlesHandler.h"
#include "level/LevelSettingsData.h"
#include "server/RaceCheck.h"

namespace Brimo {
namespace {

using Answer = LoopbackListener::Answer;

// A full window is 21 rows: the target and ten on either side, cut at both ends of the board.
constexpr int rowsEitherSide = 10;
// Random bytes drawn for a new account's id; their MD5 in hexadecimal, 32 digits, is what is
// stored.
constexpr std::size_t guidBytes = 16;

/// What makes a race count on its board: a race whose time no run could have, which only a damaged or edited
/// file holds, is left out. `row` is empty, or names the row of a trigger ("NEW.").
std::string RankedRace(std::string_view row = "") {
    // SQLite keeps a text or a fraction that it cannot convert even in an INTEGER column, and text
    // sorts after numbers, hence the `typeof` test. The first filling and the triggers must share
    // this condition, or a recount would disagree with an insert. The limit is written into the
    // trigger's text, and `IF NOT EXISTS` leaves the trigger that a file already has as it is.
    return fmt::format("{0}is_ranked = 1 AND typeof({0}time) = 'integer' AND {0}time BETWEEN 1 AND {1}", row,
                       BackendConfig::longestRaceTime);
}

/// Makes the best race that `row` (OLD or NEW) names on its board, for its account, the one that the board
/// holds, whatever changed in `races`.
std::string RecountBest(std::string_view row) {
    // The delete comes first because the account may have no ranked race left, and then the insert
    // adds nothing and the account leaves the board. Otherwise the delete and the insert fire
    // `board_shrunk` and `board_grown` in turn, and the size ends where it was.
    return fmt::format(
        R"(DELETE FROM bests WHERE track = {0}.track AND track_version = {0}.track_version AND guid = {0}.guid;
           INSERT INTO bests SELECT track, track_version, guid, time, id FROM races
               WHERE track = {0}.track AND track_version = {0}.track_version AND guid = {0}.guid AND {1}
               ORDER BY time, id LIMIT 1;)",
        row, RankedRace());
}

/// The tables. `bests` holds each account's best race on each board, so that a board's rows and a player's
/// rank are read from one index in the order of the board, and `board_sizes` how many it holds. The triggers
/// keep both so whatever writes `races`, this server or a tool.
std::vector<std::string> Schema() {
    // The statements run in this order, so a table precedes what is built on it. In
    // `best_of_new_race` a conflict updates the row in place, which fires no insert trigger and
    // leaves the board's size alone. Say an account's best is time 61000 with id 4: a race of
    // 60500 with id 9 replaces it, while one of 61000 with id 9 does not, since (61000, 9) is not
    // below (61000, 4). `best_of_changed_race` recounts both OLD and NEW because a change may move
    // a race between boards or accounts.
    return {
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
        // Every request looks its account up by one of these.
        "CREATE INDEX IF NOT EXISTS by_platform_id ON accounts (platform_id)",
        "CREATE INDEX IF NOT EXISTS by_install_id ON accounts (install_id)",
        "CREATE INDEX IF NOT EXISTS ranking ON races (track, track_version, is_ranked, guid, time)",
        "CREATE INDEX IF NOT EXISTS by_time ON races (track, track_version, is_ranked, time)",
        R"(CREATE TABLE IF NOT EXISTS bests (
               track INTEGER NOT NULL,
               track_version INTEGER NOT NULL,
               guid TEXT NOT NULL,
               time INTEGER NOT NULL,
               race_id INTEGER NOT NULL,
               PRIMARY KEY (track, track_version, guid)) WITHOUT ROWID)",
        "CREATE INDEX IF NOT EXISTS board ON bests (track, track_version, time, race_id)",
        R"(CREATE TABLE IF NOT EXISTS board_sizes (
               track INTEGER NOT NULL,
               track_version INTEGER NOT NULL,
               races INTEGER NOT NULL,
               PRIMARY KEY (track, track_version)) WITHOUT ROWID)",
        R"(CREATE TRIGGER IF NOT EXISTS board_grown AFTER INSERT ON bests
           BEGIN
               INSERT INTO board_sizes VALUES (NEW.track, NEW.track_version, 1)
               ON CONFLICT DO UPDATE SET races = races + 1;
           END)",
        R"(CREATE TRIGGER IF NOT EXISTS board_shrunk AFTER DELETE ON bests
           BEGIN
               UPDATE board_sizes SET races = races - 1
               WHERE track = OLD.track AND track_version = OLD.track_version;
           END)",
        fmt::format(R"(CREATE TRIGGER IF NOT EXISTS best_of_new_race AFTER INSERT ON races WHEN {}
                       BEGIN
                           INSERT INTO bests VALUES (NEW.track, NEW.track_version, NEW.guid, NEW.time, NEW.id)
                           ON CONFLICT DO UPDATE SET time = excluded.time, race_id = excluded.race_id
                           WHERE (excluded.time, excluded.race_id) < (time, race_id);
                       END)",
                    RankedRace("NEW.")),
        fmt::format(R"(CREATE TRIGGER IF NOT EXISTS best_of_changed_race
                       AFTER UPDATE OF guid, track, track_version, time, is_ranked ON races
                       BEGIN {} {} END)",
                    RecountBest("OLD"), RecountBest("NEW")),
        fmt::format("CREATE TRIGGER IF NOT EXISTS best_of_removed_race AFTER DELETE ON races BEGIN {} END",
                    RecountBest("OLD")),
    };
}

/// Fills `bests` in a file of an earlier server, which had none.
const std::string firstBests = fmt::format(
    R"(INSERT INTO bests SELECT track, track_version, guid, time, id
       FROM (SELECT track, track_version, guid, time, id,
                    row_number() OVER (PARTITION BY track, track_version, guid ORDER BY time, id) AS attempt
             FROM races WHERE {})
       WHERE attempt = 1)",
    RankedRace());

/// What the start reads of each table besides the list of them: a page or two, whatever the table holds.
constexpr std::array firstRows{"SELECT 1 FROM accounts LIMIT 1", "SELECT 1 FROM races LIMIT 1",
                               "SELECT 1 FROM bests LIMIT 1"};

// Several accounts can match, as the index on `platform_id` is not unique; `FindAccount` takes the
// first row.
constexpr const char* byPlatformId =
    "SELECT guid, install_id, inventory, platform_id, player_name FROM accounts WHERE platform_id = ?";
// Gives one row at most, since `guid` is the primary key.
constexpr const char* byGuid =
    "SELECT guid, install_id, inventory, platform_id, player_name FROM accounts WHERE guid = ?";
/// The newest account of an installation is its own.
constexpr const char* byInstallId = R"(SELECT guid, install_id, inventory, platform_id, player_name
                                       FROM accounts WHERE install_id = ? ORDER BY rowid DESC)";
// Positions in the SELECT lists of the three account queries above, which must therefore all keep
// this same column order.
enum AccountColumn { guidColumn, installIdColumn, inventoryColumn, platformIdColumn, playerNameColumn };

// A board: the best race of each account on one track version, fastest first; of equal times the earlier
// wins. ?1 is the track, ?2 its version, ?3 the longest time that a run can have.
constexpr const char* raceCount = "SELECT races FROM board_sizes WHERE track = ?1 AND track_version = ?2";
/// ?4 is the account.
constexpr const char* bestOfAccount = R"(
    SELECT time, race_id FROM bests
    WHERE track = ?1 AND track_version = ?2 AND guid = ?4 AND time BETWEEN 1 AND ?3)";
/// ?4 and ?5 are the time and the id of the race whose rank it is; the index is read only up to it.
constexpr const char* rankOfRace = R"(
    SELECT count(*) + 1 FROM bests
    WHERE track = ?1 AND track_version = ?2 AND time BETWEEN 1 AND ?4 AND (time < ?4 OR race_id < ?5))";
/// ?4 rows from rank ?5. The rows before are passed over in the index alone.
constexpr const char* boardRows = R"(
    SELECT race_id, time, coalesce(player_name, '')
    FROM (SELECT race_id, time, guid FROM bests
          WHERE track = ?1 AND track_version = ?2 AND time BETWEEN 1 AND ?3
          ORDER BY time, race_id LIMIT ?4 OFFSET ?5 - 1)
    LEFT JOIN accounts USING (guid) ORDER BY time, race_id)";
// Positions in the outer SELECT list of `boardRows`; the two change together.
enum BoardColumn { raceIdColumn, timeColumn, nameColumn };
/// The races left off a board for their time, each of which is logged once.
constexpr const char* impossibleRaces = R"(
    SELECT id FROM races WHERE track = ?1 AND track_version = ?2 AND is_ranked = 1 AND time < 1
    UNION ALL
    SELECT id FROM races WHERE track = ?1 AND track_version = ?2 AND is_ranked = 1 AND time > ?3)";

/// The rank that the client will look for among the rows.
int TargetRank(const ResponseContentGetLeaderboardData& leaderboard) {
    // Anything above 100 counts as the last place. A negative percentage asks for the player's own
    // place instead, and a player without one, whose `UserPosition` is -1, is shown the top.
    const int percent = std::min(leaderboard.PositionAsPercent, 100);
    if (percent < 0) return std::max(leaderboard.UserPosition, 1);
    // For example, 50 percent of 250 races is rank 125, and 10 percent of 7 is 0.7, which rounds
    // to 1. Zero percent or an empty board would give rank 0, so the result is raised to 1.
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
        if (isWanted) Heap::GiveBackFreePages();
    }
};

/// The game's own rule, so that it never sends a name that is refused here.
template <class Refusal = DataError>
void CheckName(std::string_view field, const std::string& name) {
    using enum GameCommon::PlayerNameFault;
    // `Refusal` decides the status of the answer: the name in the login block is checked with
    // `AccountRefused`, while the one in a race takes the default and ends as a 400.
    switch (GameCommon::FindPlayerNameFault(name)) {
        case None: return;
        case HiddenCharacter:
            throw Refusal(fmt::format("{} holds a control or text direction character", field));
        case TooLong:
            throw Refusal(
                fmt::format("{} is longer than {} characters", field, GameCommon::playerNameMaxLength));
        case NothingVisible: throw Refusal(fmt::format("{} has no visible character", field));
    }
}

// An enum variable can hold a number that none of its enumerators has, so a value from a request
// is checked before it is stored.
template <class Enum>
void CheckEnum(std::string_view field, Enum value) {
    if (!IsEnumDefined(value))
        throw DataError(fmt::format("{} has no value {}", field, static_cast<int>(value)));
}

std::set<int> LevelsOfTheGame() {
    std::set<int> levels;
    for (const auto& [levelID, level] : LevelSettingsData::CreateInstance().levelData) levels.insert(levelID);
    // With an empty set `CheckRace` would refuse every race, so the server does not start at all.
    if (levels.empty()) throw std::runtime_error("the game's level settings list no level");
    return levels;
}

}  // namespace

// Loads the outlines from the game's own level bundles and leaves all checks to the other
// constructor.
GameServer::GameServer(const std::filesystem::path& databaseFile)
    : GameServer(databaseFile,
                 CourseOutline::LoadAll(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath())) {}

// Members are initialised in the order of their declaration, so the file is opened before the
// levels are read.
GameServer::GameServer(const std::filesystem::path& databaseFile, CourseOutline::Catalogue courses)
    : database(databaseFile), levels(LevelsOfTheGame()), courses(std::move(courses)) {
    for (const int level : levels) {
        // `this->` is needed, as plain `courses` is the parameter, which has been moved from by
        // now. The key is a pair of level and track version, and one version is enough for the
        // level to pass.
        if (!std::ranges::any_of(this->courses,
                                 [level](const auto& course) { return course.first.first == level; }))
            throw std::runtime_error(
                fmt::format("level {} has no course outline among the baked levels", level));
    }
    // One transaction for the whole upgrade: if the tables were committed and the filling then
    // failed, the next start would find `bests` present and leave it unfilled.
    database.Transact([this] {
        // Asked before the schema runs, which creates the table. The triggers exist by the time
        // `firstBests` inserts its rows, so `board_grown` counts them into `board_sizes` along the
        // way.
        const bool hasBests = !database.Run("SELECT 1 FROM sqlite_schema WHERE name = 'bests'").empty();
        for (const std::string& statement : Schema()) database.Run(statement.c_str());
        // A file of an earlier server has neither, and its boards are counted once.
        if (!hasBests) database.Run(firstBests.c_str());
    });
    // The rows are dropped, as the reading is the point: damage that it meets stops the start
    // rather than a later request.
    for (const char* statement : firstRows) database.Run(statement);
}

// A seat of zero bytes takes no ticket, and the destructor makes the same test, so that `Enter`
// and `Leave` stay paired.
GameServer::ReadingRoom::Seat::Seat(ReadingRoom& room, std::size_t bytes) : room(room), bytes(bytes) {
    if (bytes > 0) room.Enter(bytes);
}

GameServer::ReadingRoom::Seat::~Seat() {
    if (bytes > 0) room.Leave(bytes);
}

// Admission is strictly by ticket, so that a large request is not overtaken for ever by small
// ones. With 20 MiB of the 32 in use, a request for 16 waits, and one for 2 that comes after it
// waits too although it would fit. Once no more than 16 are in use the first goes in, and the
// second follows if there is room.
void GameServer::ReadingRoom::Enter(std::size_t bytes) {
    std::unique_lock lock(mutex);
    const std::uint64_t ticket = nextTicket++;
    // `inUse == 0` admits a request larger than the whole budget. Without it such a request would
    // wait for ever, and everyone behind it as well.
    turn.wait(lock, [&] { return ticket == nowServing && (inUse == 0 || inUse + bytes <= readingBudget); });
    ++nowServing;
    inUse += bytes;
    // The next ticket may fit beside this one, and it has slept through the change of
    // `nowServing`. All are woken because a single wake could reach a thread whose turn it is not.
    turn.notify_all();
}

void GameServer::ReadingRoom::Leave(std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    inUse -= bytes;
    // Wakes all for the same reason: the thread whose turn it is must be among them.
    turn.notify_all();
}

// Turns whatever happens to a request into an answer: the exceptions that come out of `Dispatch`
// choose the status, and an unknown path gives a 404.
Answer GameServer::Handle(const std::string& path, const std::string& body) {
    // Its allowance, for as long as it is read and answered; the game's everyday requests take little.
    const std::size_t reading =
        body.size() > LoopbackListener::smallRequestBytes ? Json::ParseAllowance(body.size()) : 0;
    // Taken before the body is parsed and held until the answer is made. A small body asks for
    // zero bytes and goes straight on.
    const ReadingRoom::Seat seat(readingRoom, reading);
    // Declared after the seat and therefore destroyed before it, so the freed pages go back to the
    // system before the next request is let in on the same budget.
    const HeapTrim trim{reading > 0};
    try {
        const std::optional<std::string> reply = Dispatch(path, body);
        return reply ? Answer{.body = *reply} : Answer::Refusal(404, "there is no such operation");
    } catch (const AccountRefused& error) {
        // This handler has to precede the one for `DataError`, its base, which would otherwise
        // catch it and answer 400.
        return Answer::Refusal(BackendConfig::accountRefusedStatus, error.what());
    } catch (const DataError& error) {
        return Answer::Refusal(400, error.what());
    } catch (const DamagedDatabase& error) {
        // The lock that `Serve` held was released as the exception left it, so taking the mutex
        // again here does not deadlock. It is needed because the mark goes through the writer's
        // connection even when a reader met the damage.
        const std::scoped_lock lock(mutex);
        database.MarkDamaged();
        return Answer::Refusal(500, error.what());
    } catch (const std::exception& error) {
        return Answer::Refusal(500, error.what());
    }
}

std::optional<std::string> GameServer::Dispatch(const std::string& path, const std::string& body) {
    using namespace BackendConfig;
    using enum Access;
    // `Reads` or `Writes` describes the operation itself, not the login. An operation listed as
    // `Reads` must not write to the file that it is given, and must bear being run a second time,
    // since `Serve` may repeat it on the writer's connection.
    if (path == urlGetTime) return Serve(body, &GameServer::GetTime, Reads);
    if (path == urlSaveInventory) return Serve(body, &GameServer::SaveInventory, Writes);
    if (path == urlSaveProgress) return Serve(body, &GameServer::SaveProgress, Writes);
    if (path == urlCheckConflict) return Serve(body, &GameServer::CheckConflict, Reads);
    if (path == urlSolveConflict) return Serve(body, &GameServer::SolveConflict, Writes);
    if (path == urlSaveRace) return Serve(body, &GameServer::SaveRace, Writes);
    if (path == urlGetRace) return Serve(body, &GameServer::GetRace, Reads);
    if (path == urlGetLeaderboard) return Serve(body, &GameServer::GetLeaderboard, Reads);
    if (path == urlGetFastestRace) return Serve(body, &GameServer::GetFastestRace, Reads);
    return std::nullopt;
}

template <class Request, class Result>
std::string GameServer::Serve(const std::string& body, Operation<Request, Result> operation, Access access) {
    // Parsing and checking use no database, so a request refused here has touched no account.
    const auto request = Json::FromText<BackendPayload<Request>>(body);
    // An account can be found or created by the installation alone, so this is the one id that a
    // request cannot leave out.
    if (!request.UserData || request.UserData->InstallID.empty())
        throw AccountRefused("UserData.InstallID is missing");
    CheckName<AccountRefused>("UserData.PlayerName", request.UserData->PlayerName);
    // Operations that take `NoData` may come without the block; for the others a missing one must
    // not pass as a request full of defaults.
    if (!request.OperationData && !std::is_same_v<Request, NoData>)
        throw DataError("OperationData is missing");
    // Chosen at compile time by the shape of the request: any request type with a `Race` field
    // gets its race checked, a new one included.
    if constexpr (requires { request.OperationData->Race; }) CheckRace(request.OperationData->Race);

    // Reading a large request takes a while, and others need not wait for it; the rest is one transaction.
    std::optional<std::string> reply;
    // Runs without `mutex`, so reads wait neither for one another nor for the writer there.
    if (access == Access::Reads) {
        WithReader([&](Database& reader) {
            reader.Read([&] { reply = Respond(reader, request, operation, Access::Reads); });
        });
        // An empty reply means that `LogIn` would have had to create or change the account; it is
        // no error.
        if (reply) return *reply;
    }
    // A read that would change the account, such as the first request of a new player, is written.
    const std::scoped_lock lock(mutex);
    // Starts over from the login, as another request may have changed the account since the read.
    // With `Writes`, neither `LogIn` nor `Claim` gives up, so the reply is set once the
    // transaction is through.
    database.Transact([&] { reply = Respond(database, request, operation, Access::Writes); });
    return reply.value();
}

template <class Request, class Result>
std::optional<std::string> GameServer::Respond(Database& file, const BackendPayload<Request>& request,
                                               Operation<Request, Result> operation, Access access) {
    // Login and operation see the same state of the file, since the caller has opened the
    // transaction around both.
    std::optional<Login> login = LogIn(file, *request.UserData, access);
    if (!login) return std::nullopt;
    BackendPayload<Result> content;
    // The default stands in for `NoData` alone, as `Serve` has refused the other requests that
    // lack their block.
    content.OperationData = (this->*operation)(file, *login, request.OperationData.value_or(Request()));
    // Everything from here on is read after the operation, which may change the login:
    // `SolveConflict` clears the conflict through `Claim`, so its reply already reports OK and
    // carries the account's id.
    content.UserData = login->user;
    // In a conflict this names the installation that owns the account, which is not necessarily
    // the one that asks. Otherwise `Claim` has made the two equal.
    content.UserData->InstallID = login->account.installID;
    // The client adopts whatever id comes back, so in a conflict it gets its own.
    if (!login->IsInConflict()) content.UserData->GUID = login->account.guid;

    // `UserDataOnly` follows from an empty result, whether the operation has none to give, found
    // nothing or held back because of a conflict.
    const BackendResponseBase header{
        .Status = BackendResponseBase::statusOk,
        .LoginStatus = login->IsInConflict() ? LoginStatus::Conflict : LoginStatus::OK,
        .OperationStatus = content.OperationData ? OperationStatus::OK : OperationStatus::UserDataOnly};
    return Json::ToText(BackendResponse<BackendPayload<Result>>{header, std::move(content)});
}

// Borrows an idle connection or opens one, and returns it to the pool afterwards. The pool is
// never trimmed, so it grows to the largest number of reads that ran at once.
void GameServer::WithReader(const std::function<void(Database&)>& work) {
    std::unique_ptr<Database> reader;
    {
        const std::scoped_lock lock(readersMutex);
        if (!idleReaders.empty()) {
            reader = std::move(idleReaders.back());
            idleReaders.pop_back();
        }
    }
    // Opened outside the lock, so that a slow opening does not hold up readers who find an idle
    // connection.
    if (!reader) reader = std::make_unique<Database>(database.Another());
    // A connection that failed is as good as another for the next read.
    const auto giveBack = [&] {
        const std::scoped_lock lock(readersMutex);
        idleReaders.push_back(std::move(reader));
    };
    try {
        work(*reader);
    } catch (...) {
        // The connection goes back before the exception travels on, or each failed read would cost
        // the pool one.
        giveBack();
        throw;
    }
    giveBack();
}

std::optional<GameServer::Login> GameServer::LogIn(Database& file, const BackendLoginData& user,
                                                   Access access) {
    // Looked up first but not preferred: the platform id decides, then this id, then the
    // installation. `named` is kept apart because the kind of conflict depends on whether the sent
    // id is known and whose it is.
    const std::optional<Account> named = FindAccount(file, byGuid, user.GUID);
    std::optional<Account> account = FindAccount(file, byPlatformId, user.GameCenterId);
    if (!account) account = named;
    if (!account) account = FindAccount(file, byInstallId, user.InstallID);
    // A reader cannot create the account, so the request is repeated as a write.
    if (!account && access == Access::Reads) return std::nullopt;
    Login login{user, account ? *account : CreateAccount(file, user.InstallID)};

    // For example, a device sends id A while its platform user belongs to account B: the login is
    // for B, with `UserChange`. If the account is the one named but another installation owns it
    // and has saved progress, it is `Update`; if the sent id is unknown and the platform id led
    // there, `DeviceChange`. In all three cases `Claim` is not called, so the account stays as it
    // was until the conflict is solved.
    if (named && named->guid != login.account.guid) {
        login.conflict = LoginConflictType::UserChange;
    } else if (login.account.installID != user.InstallID && !login.account.inventory.empty()) {
        // Progress that no device has saved is nothing to choose between, so such a change always offers a
        // copy.
        login.conflict = named ? LoginConflictType::Update : LoginConflictType::DeviceChange;
    } else if (!Claim(file, login, access)) {
        return std::nullopt;
    }
    return login;
}

std::optional<GameServer::Account> GameServer::FindAccount(Database& file, const char* query,
                                                           const std::string& key) {
    // An empty key must not reach the query: accounts without a platform user store an empty
    // `platform_id`, and a request without one would be given somebody else's account.
    if (key.empty()) return std::nullopt;
    const auto rows = file.Run(query, {key});
    if (rows.empty()) return std::nullopt;
    const Database::Row& row = rows[0];
    return Account{row.Text(guidColumn), row.Text(installIdColumn), row.Text(inventoryColumn),
                   row.Text(platformIdColumn), row.Text(playerNameColumn)};
}

GameServer::Account GameServer::CreateAccount(Database& file, const std::string& installID) {
    // The fields left out are empty, just as the table's defaults make them, so the copy matches
    // the new row. Its installation is the sender's, so a fresh account never starts in a
    // conflict.
    const Account account{Cipher::Md5Hex(Cipher::RandomBytes(guidBytes)), installID};
    file.Run("INSERT INTO accounts (guid, install_id) VALUES (?, ?)", {account.guid, installID});
    return account;
}

bool GameServer::Claim(Database& file, Login& login, Access access) {
    Account& account = login.account;
    // An account stays with the first platform user who signed in to it.
    const std::string platformID = account.platformID.empty() ? login.user.GameCenterId : account.platformID;
    // Comparing first spares the usual request a write: a returning player with the same name and
    // installation is served by a reader throughout.
    const bool isChanged = account.installID != login.user.InstallID ||
                           account.playerName != login.user.PlayerName || account.platformID != platformID;
    // Leaves before either the file or `login` is touched, so the repeat as a write starts from
    // the same state.
    if (isChanged && access == Access::Reads) return false;
    if (isChanged) {
        file.Run("UPDATE accounts SET install_id = ?, player_name = ?, platform_id = ? WHERE guid = ?",
                 {login.user.InstallID, login.user.PlayerName, platformID, account.guid});
        // The copy follows the row, because `Respond` takes the installation for its reply from
        // here.
        account.installID = login.user.InstallID;
        account.playerName = login.user.PlayerName;
        account.platformID = platformID;
    }
    // Matters for `SolveConflict`, which arrives with a conflict set; a login without one has
    // `None` already.
    login.conflict = LoginConflictType::None;
    return true;
}

// Depends on nothing but the race and two constant members, so requests can run it at the same
// time without a lock.
void GameServer::CheckRace(const BackendRace& race) const {
    if (!levels.contains(race.Track))
        throw DataError(fmt::format("OperationData.Race.Track: the game has no level {}", race.Track));
    // The pair must match exactly, since the race is then measured against the course of that very
    // version. The level was tested first so that the refusal can tell an unknown level from an
    // unknown version.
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

void GameServer::StoreInventory(Database& file, const Login& login, const std::string& inventory) {
    // An empty inventory never replaces saved progress. `LogIn` also reads an empty one as nothing
    // saved yet and raises no conflict between devices over it.
    if (inventory.empty()) return;
    file.Run("UPDATE accounts SET inventory = ? WHERE guid = ?", {inventory, login.account.guid});
}

std::int64_t GameServer::StoreRace(Database& file, const Login& login, BackendRace race) {
    // The row's own id is the one that counts. An id left in the race would also get into the
    // JSON, and a repeat that differs by it alone would be stored twice.
    race.Id.reset();
    // An unfinished race, or one without a positive time, is still stored and can be fetched by
    // its id; the triggers keep it off the board.
    const std::int64_t isRanked = race.RaceStatus == BackendRaceStatus::Finished && race.Time > 0;
    // Serves both statements below, so the placeholders of each must follow this order.
    const std::initializer_list<Database::Value> columns{login.account.guid, race.Track, race.TrackVersion,
                                                         race.Time,          isRanked,   Json::ToText(race)};
    // A client whose confirmation got lost sends the same race again.
    auto rows = file.Run(R"(SELECT id FROM races WHERE guid = ? AND track = ? AND track_version = ?
                                AND time = ? AND is_ranked = ? AND json = ?)",
                         columns);
    if (rows.empty()) {
        // The insert fires `best_of_new_race`, so the board is up to date within the same
        // transaction. A repeat skips this and is answered with the id of the first copy.
        rows = file.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                               VALUES (?, ?, ?, ?, ?, ?) RETURNING id)",
                        columns);
    }
    return rows.at(0).Int64(0);
}

std::optional<BackendRace> GameServer::LoadRace(Database& file, std::int64_t id) {
    const auto rows = file.Run("SELECT json FROM races WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    auto race = Json::FromText<BackendRace>(rows[0].Text(0));
    // Puts back the id that `StoreRace` removed before it wrote the JSON.
    race.Id = id;
    return race;
}

std::optional<ResponseContentGetTimeData> GameServer::GetTime(Database&, Login&, const NoData&) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    // The clock counts from the start of 1970, so that date's own ticks are added below to reach
    // the scale of `DateTime`. Fractions of a tick are dropped.
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return ResponseContentGetTimeData{DateTime::FromCalendar(1970, 1, 1).ticks + sinceEpoch.count()};
}

std::optional<GameServer::NoData> GameServer::SaveInventory(Database& file, Login& login,
                                                            const RequestSaveInventoryData& data) {
    // In a conflict nothing is stored, or this device would overwrite progress that the player has
    // not yet chosen to give up. The login status tells the client why.
    if (!login.IsInConflict()) StoreInventory(file, login, data.Inventory);
    return std::nullopt;
}

std::optional<ResponseContentSaveProgressData> GameServer::SaveProgress(Database& file, Login& login,
                                                                        const RequestSaveProgressData& data) {
    // Both stores belong to the transaction that `Serve` opened, so if the second fails, the race
    // is not kept without its inventory.
    if (!login.IsInConflict()) {
        StoreRace(file, login, data.Race);
        StoreInventory(file, login, data.Inventory);
    }
    return ResponseContentSaveProgressData{.Success = !login.IsInConflict()};
}

std::optional<ResponseContentCheckConflictData> GameServer::CheckConflict(Database&, Login& login,
                                                                          const NoData&) {
    // Here the client learns the id of the other account, which `Respond` leaves out of the login
    // block while the conflict lasts.
    return ResponseContentCheckConflictData{login.conflict, login.account.guid, login.account.inventory};
}

std::optional<GameServer::NoData> GameServer::SolveConflict(Database& file, Login& login,
                                                            const RequestSolveConflictData& data) {
    // The choice is checked for being a known value, but it does not steer what follows: the
    // account is claimed either way.
    CheckEnum("OperationData.ConflictType", data.ConflictType);
    // Whichever progress the player kept, this installation has it now and will upload it.
    Claim(file, login, Access::Writes);
    return std::nullopt;
}

std::optional<ResponseContentSaveRaceData> GameServer::SaveRace(Database& file, Login& login,
                                                                const RequestSaveRaceData& data) {
    // The client gets no race id, and the status `UserDataOnly` beside the conflict.
    if (login.IsInConflict()) return std::nullopt;
    return ResponseContentSaveRaceData{StoreRace(file, login, data.Race)};
}

std::optional<ResponseContentGetRaceData> GameServer::GetRace(Database& file, Login&,
                                                              const RequestGetRaceData& data) {
    const std::optional<BackendRace> race = LoadRace(file, data.RaceId);
    // An id that is not in the table is answered with the login block alone, not with an error.
    return race ? std::optional(ResponseContentGetRaceData{race}) : std::nullopt;
}

void GameServer::LogImpossibleRaces(Database& file, int track, int trackVersion) {
    const auto rows = file.Run(impossibleRaces, {track, trackVersion, BackendConfig::longestRaceTime});
    // Reads on several threads come here at once, and `mutex` is not held for them, so the set has
    // a lock of its own. It is taken after the query, which can be slow.
    const std::scoped_lock lock(loggedMutex);
    for (const Database::Row& row : rows) {
        // `second` is true just for an id that was not in the set. The set lives in memory, so a
        // new start logs the same races again.
        if (loggedRaces.insert(row.Int64(0)).second)
            Log::Warning("{}: race {} has a time that no run could have, and is left off its leaderboard",
                         file.File().string(), row.Int64(0));
    }
}

int GameServer::RaceCount(Database& file, int track, int trackVersion) {
    const auto rows = file.Run(raceCount, {track, trackVersion});
    // A board has no row in `board_sizes` until its first ranked race arrives.
    return rows.empty() ? 0 : rows[0].Int(0);
}

std::vector<LeaderboardEntry> GameServer::BoardRows(Database& file, int track, int trackVersion,
                                                    int firstRank, int count) {
    std::vector<LeaderboardEntry> entries;
    // More than a shortcut: SQLite takes a negative LIMIT as no limit at all, and would return the
    // whole rest of the board.
    if (count <= 0) return entries;
    const auto rows =
        file.Run(boardRows, {track, trackVersion, BackendConfig::longestRaceTime, count, firstRank});
    // Ranks are counted up from the first and not read, so accounts with equal times get
    // successive ranks, in the order of their race ids.
    for (int rank = firstRank; const Database::Row& row : rows)
        entries.push_back({rank++, row.Int(timeColumn), row.Text(nameColumn), row.Int64(raceIdColumn)});
    return entries;
}

std::optional<ResponseContentGetLeaderboardData> GameServer::GetLeaderboard(
    Database& file, Login& login, const RequestGetLeaderboardData& data) {
    LogImpossibleRaces(file, data.Track, data.TrackVersion);
    ResponseContentGetLeaderboardData result{.Track = data.Track,
                                             .TrackVersion = data.TrackVersion,
                                             .PositionAsPercent = data.PositionAsPercent,
                                             .RaceCount = RaceCount(file, data.Track, data.TrackVersion),
                                             .UserPosition = -1};
    // No row means that the account has no ranked race here; the position then stays -1.
    const auto best = file.Run(
        bestOfAccount, {data.Track, data.TrackVersion, BackendConfig::longestRaceTime, login.account.guid});
    if (!best.empty()) {
        result.UserTime = best[0].Int(0);
        result.UserRaceId = best[0].Int64(1);
        // Counts the races ahead and adds one. With times 60000 (id 3), 60000 (id 8) and 61000 (id
        // 5), race 8 has one ahead and is second, and race 5 has two and is third. The third value
        // is passed because the numbering up to ?5 includes it, though the query does not use it.
        result.UserPosition =
            file.Run(rankOfRace, {data.Track, data.TrackVersion, BackendConfig::longestRaceTime,
                                  result.UserTime, result.UserRaceId})
                .at(0)
                .Int(0);
    }

    // Needs `RaceCount` and `UserPosition`, so both are filled in before.
    const int target = TargetRank(result);
    // Target 25 of 100 gives ranks 15 to 35, and target 3 of 8 gives 1 to 8. An empty board gives
    // 1 to 0, a count of zero, for which `BoardRows` returns nothing.
    const int firstRank = std::max(target - rowsEitherSide, 1);
    const int lastRank = std::min(target + rowsEitherSide, result.RaceCount);
    result.Races = BoardRows(file, data.Track, data.TrackVersion, firstRank, lastRank - firstRank + 1);
    return result;
}

std::optional<ResponseContentGetFastestRaceData> GameServer::GetFastestRace(
    Database& file, Login&, const RequestGetFastestRaceData& data) {
    LogImpossibleRaces(file, data.Track, data.TrackVersion);
    // Asks for a single row from rank 1, so the winner here is the one that the leaderboard shows
    // on top, ties included.
    const std::vector<LeaderboardEntry> fastest = BoardRows(file, data.Track, data.TrackVersion, 1, 1);
    if (fastest.empty()) return std::nullopt;
    // The board row holds just the id and the time; the full race comes from its stored JSON.
    return ResponseContentGetFastestRaceData{LoadRace(file, fastest[0].RaceId)};
}

}  // namespace Brimo
