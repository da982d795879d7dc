#pragma once

#include <mutex>
#include <set>

#include "economy/backend/BackendRecords.h"
#include "level/files/CourseOutline.h"
#include "server/Database.h"
#include "server/LoopbackListener.h"

namespace Brimo {

/// The game server's nine operations: accounts and their conflicts, inventories, races and leaderboards.
/// Inventories are kept as they come, unread. A race is taken only if the game could have run it: on one of
/// its levels, along a path and in a time that its own record bears out (`RaceCheck`).
class GameServer {
public:
    /// brimo-server's exit status when its database file is damaged. The game's own sets the file aside.
    static constexpr int damagedDatabaseStatus = 3;
    /// Far larger than any request of the game's. Reading one this large takes many times its size, so such
    /// requests are read one at a time, while others go on.
    static constexpr std::size_t largeRequestBytes = 1 << 20;

    /// Throws when the file cannot be opened, `DamagedDatabase` when it is no database or is damaged
    /// anywhere, or when the game's levels cannot be read: their settings, and the outlines of their courses
    /// that the bake leaves.
    explicit GameServer(const std::filesystem::path& databaseFile);
    /// With the courses of those levels given.
    GameServer(const std::filesystem::path& databaseFile, CourseOutline::Catalogue courses);

    /// Answers one request, from any thread. One that is refused changes nothing.
    LoopbackListener::Answer Handle(const std::string& path, const std::string& body);

private:
    struct Account {
        std::string guid;
        std::string installID;  ///< The installation that owns it.
        std::string inventory;
    };

    /// Whom a request is taken to come from.
    struct Login {
        BackendLoginData user;
        Account account;
        LoginConflictType conflict = LoginConflictType::None;

        bool IsInConflict() const { return conflict != LoginConflictType::None; }
    };

    struct NoData {
        void DescribeFields(Fields&) {}
    };

    std::optional<std::string> Dispatch(const std::string& path, const std::string& body);
    template <class Request, class Result>
    std::string Serve(const std::string& body,
                      std::optional<Result> (GameServer::*operation)(Login&, const Request&));

    Login LogIn(const BackendLoginData& user);
    std::optional<Account> FindAccount(const char* query, const std::string& key);
    Account CreateAccount(const std::string& installID);
    /// Makes the asking installation the account's owner.
    void Claim(Login& login);
    /// Throws `DataError`, naming the field, for a race that the game could not have sent.
    void CheckRace(const BackendRace& race) const;
    void StoreInventory(const Login& login, const std::string& inventory);
    std::int64_t StoreRace(const Login& login, BackendRace race);
    std::optional<BackendRace> LoadRace(std::int64_t id);
    /// The rows of a leaderboard, in rank order. Logs once each race that it leaves out.
    std::vector<Database::Row> Board(int track, int trackVersion);

    // The operations. One without a result answers with the login block alone.
    std::optional<ResponseContentGetTimeData> GetTime(Login&, const NoData&);
    std::optional<NoData> SaveInventory(Login&, const RequestSaveInventoryData&);
    std::optional<ResponseContentSaveProgressData> SaveProgress(Login&, const RequestSaveProgressData&);
    std::optional<ResponseContentCheckConflictData> CheckConflict(Login&, const NoData&);
    std::optional<NoData> SolveConflict(Login&, const RequestSolveConflictData&);
    std::optional<ResponseContentSaveRaceData> SaveRace(Login&, const RequestSaveRaceData&);
    std::optional<ResponseContentGetRaceData> GetRace(Login&, const RequestGetRaceData&);
    std::optional<ResponseContentGetLeaderboardData> GetLeaderboard(Login&, const RequestGetLeaderboardData&);
    std::optional<ResponseContentGetFastestRaceData> GetFastestRace(Login&, const RequestGetFastestRaceData&);

    std::mutex mutex;         ///< Held for the transaction of each request, not while it is read.
    std::mutex largeReading;  ///< Held for the whole of a request larger than `largeRequestBytes`.
    Database database;
    const std::set<int> levels;  ///< The ids of the game's levels.
    const CourseOutline::Catalogue courses;
    std::set<std::int64_t> loggedRaces;  ///< Those left off their leaderboards, which were logged.
};

}  // namespace Brimo
