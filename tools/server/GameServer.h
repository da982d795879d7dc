#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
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
    /// What the requests read at once may take in all, each as much as its parse may
    /// (`Json::ParseAllowance`), so that requests that are dear to read take turns however many come. One
    /// larger reads alone.
    static constexpr std::size_t readingBudget = 32 << 20;

    /// Throws when the file cannot be opened or read, `DamagedDatabase` when SQLite finds what the start
    /// reads of it damaged, or found damage in it while it was served before, or when the game's levels
    /// cannot be read: their settings, and the outlines of their courses that the bake leaves.
    explicit GameServer(const std::filesystem::path& databaseFile);
    /// With the courses of those levels given.
    GameServer(const std::filesystem::path& databaseFile, CourseOutline::Catalogue courses);

    /// Answers one request, from any thread. One that is refused changes nothing. Damage met in the file is
    /// answered with 500 and noted in it, so that it is refused from the next start on.
    LoopbackListener::Answer Handle(const std::string& path, const std::string& body);

private:
    struct Account {
        std::string guid;
        std::string installID;  ///< The installation that owns it.
        std::string inventory;
        std::string platformID;
        std::string playerName;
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

    /// What an operation may do to the file. One that `Reads` runs beside others, and is written after all
    /// when it finds that the account must change.
    enum class Access { Reads, Writes };
    template <class Request, class Result>
    using Operation = std::optional<Result> (GameServer::*)(Database&, Login&, const Request&);

    std::optional<std::string> Dispatch(const std::string& path, const std::string& body);
    template <class Request, class Result>
    std::string Serve(const std::string& body, Operation<Request, Result> operation, Access access);
    /// The reply; nothing when it `Reads` but would have to write.
    template <class Request, class Result>
    std::optional<std::string> Respond(Database& file, const BackendPayload<Request>& request,
                                       Operation<Request, Result> operation, Access access);
    /// Runs `work` on a connection of its own, which no writer holds up.
    void WithReader(const std::function<void(Database&)>& work);

    /// Nothing when it `Reads` but would have to write.
    std::optional<Login> LogIn(Database& file, const BackendLoginData& user, Access access);
    std::optional<Account> FindAccount(Database& file, const char* query, const std::string& key);
    Account CreateAccount(Database& file, const std::string& installID);
    /// Makes the asking installation the account's owner, under the name that it sends; false when it `Reads`
    /// and that would change the account.
    bool Claim(Database& file, Login& login, Access access);
    /// Throws `DataError`, naming the field, for a race that the game could not have sent.
    void CheckRace(const BackendRace& race) const;
    void StoreInventory(Database& file, const Login& login, const std::string& inventory);
    std::int64_t StoreRace(Database& file, const Login& login, BackendRace race);
    std::optional<BackendRace> LoadRace(Database& file, std::int64_t id);
    /// Logs once each race that a board leaves out for its time.
    void LogImpossibleRaces(Database& file, int track, int trackVersion);
    int RaceCount(Database& file, int track, int trackVersion);
    /// `count` rows of a board from `firstRank` on, in rank order.
    std::vector<LeaderboardEntry> BoardRows(Database& file, int track, int trackVersion, int firstRank,
                                            int count);

    // The operations. One without a result answers with the login block alone.
    std::optional<ResponseContentGetTimeData> GetTime(Database&, Login&, const NoData&);
    std::optional<NoData> SaveInventory(Database&, Login&, const RequestSaveInventoryData&);
    std::optional<ResponseContentSaveProgressData> SaveProgress(Database&, Login&,
                                                                const RequestSaveProgressData&);
    std::optional<ResponseContentCheckConflictData> CheckConflict(Database&, Login&, const NoData&);
    std::optional<NoData> SolveConflict(Database&, Login&, const RequestSolveConflictData&);
    std::optional<ResponseContentSaveRaceData> SaveRace(Database&, Login&, const RequestSaveRaceData&);
    std::optional<ResponseContentGetRaceData> GetRace(Database&, Login&, const RequestGetRaceData&);
    std::optional<ResponseContentGetLeaderboardData> GetLeaderboard(Database&, Login&,
                                                                    const RequestGetLeaderboardData&);
    std::optional<ResponseContentGetFastestRaceData> GetFastestRace(Database&, Login&,
                                                                    const RequestGetFastestRaceData&);

    std::mutex mutex;  ///< Held by the one writer, for the transaction of its request.
    /// Lets requests in to be read, in the order that they come, while what they may take fits the budget.
    class ReadingRoom {
    public:
        /// Holds `bytes` of the budget while it lives; none holds nothing, and waits for nothing.
        struct Seat {
            Seat(ReadingRoom& room, std::size_t bytes);
            Seat(const Seat&) = delete;
            ~Seat();

            ReadingRoom& room;
            std::size_t bytes;
        };

    private:
        void Enter(std::size_t bytes);
        void Leave(std::size_t bytes);

        std::mutex mutex;
        std::condition_variable turn;
        std::size_t inUse = 0;
        std::uint64_t nextTicket = 0;
        std::uint64_t nowServing = 0;
    };
    ReadingRoom readingRoom;
    Database database;  ///< The writer's connection.
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Database>> idleReaders;  ///< Connections for reading, not in use.
    const std::set<int> levels;                          ///< The ids of the game's levels.
    const CourseOutline::Catalogue courses;
    std::mutex loggedMutex;
    std::set<std::int64_t> loggedRaces;  ///< Those left off their leaderboards, which were logged.
};

}  // namespace Brimo
