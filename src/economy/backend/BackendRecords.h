/*
 * Gives each server operation a plain struct for its data, which the aliases at the end wrap in
 * BackendPayload and, for replies, once more in BackendResponse. DescribeFields hands the members
 * to a visitor under quoted names, and those names are the wire format. A new member must
 * therefore be listed there too or the visitor does not see it, and renaming one in C++ alone
 * leaves the wire as it was. Whole runs travel as BackendRace, while leaderboards carry short
 * entries with ids that lead to them.
 */
#pragma once

#include <vector>

#include "economy/backend/BackendEnvelope.h"
#include "economy/backend/BackendRace.h"

// What each operation of the game server sends and gets back. Members are named as on the wire.

namespace Brimo {

// Used in both directions: the conflict check reports a kind, and the request that solves a
// conflict names one.
enum class LoginConflictType {
    None,
    Update,        ///< Another installation has played on this account since.
    DeviceChange,  ///< A new installation has signed in to an existing account.
    UserChange,    ///< The user who is signed in has another account than this installation.
};

struct RequestSaveInventoryData {
    std::string Inventory;  ///< Secured text.

    void DescribeFields(Fields& fields) { fields("Inventory", Inventory); }
};

// The same pair that BackendProgress holds for a queued upload, but under other names: the queue
// has race and userInventory, the wire has Race and Inventory. A queued text can therefore not be
// sent as it stands; the values have to be moved into this struct.
struct RequestSaveProgressData {
    BackendRace Race;
    std::string Inventory;

    void DescribeFields(Fields& fields) {
        fields("Race", Race);
        fields("Inventory", Inventory);
    }
};

struct RequestSolveConflictData {
    LoginConflictType ConflictType = LoginConflictType::None;
    // False until the sender sets it, so keeping the device has to be chosen explicitly.
    bool KeepDevice = false;

    void DescribeFields(Fields& fields) {
        fields("ConflictType", ConflictType);
        fields("KeepDevice", KeepDevice);
    }
};

// A run without the inventory that RequestSaveProgressData adds. The sender leaves the Id in Race
// empty, as only the server gives one.
struct RequestSaveRaceData {
    BackendRace Race;

    void DescribeFields(Fields& fields) { fields("Race", Race); }
};

struct RequestGetRaceData {
    // As wide as BackendRace::Id, so that no id is cut short.
    std::int64_t RaceId = 0;

    void DescribeFields(Fields& fields) { fields("RaceId", RaceId); }
};

// A course is named by id and version together, as in BackendRace, so that times driven on
// different versions of a level can be told apart.
struct RequestGetLeaderboardData {
    int Track = 0;
    int TrackVersion = 0;
    int PositionAsPercent = 0;  ///< -1 around the player's own race, 0 at the top.

    void DescribeFields(Fields& fields) {
        fields("Track", Track);
        fields("TrackVersion", TrackVersion);
        fields("PositionAsPercent", PositionAsPercent);
    }
};

// Needs no position, and is answered with a whole race instead of leaderboard entries.
struct RequestGetFastestRaceData {
    int Track = 0;
    int TrackVersion = 0;

    void DescribeFields(Fields& fields) {
        fields("Track", Track);
        fields("TrackVersion", TrackVersion);
    }
};

struct ResponseContentGetTimeData {
    // 64 bits, since an int would end at 2,147,483,647 ticks.
    std::int64_t Ticks = 0;

    void DescribeFields(Fields& fields) { fields("Ticks", Ticks); }
};

struct ResponseContentSaveProgressData {
    // Starts as false, so that a reply which was never filled in does not pass for a saved run.
    bool Success = false;

    void DescribeFields(Fields& fields) { fields("Success", Success); }
};

struct ResponseContentCheckConflictData {
    LoginConflictType ConflictType = LoginConflictType::None;
    std::string GUID;  ///< The account that the server holds for this player.
    std::string Inventory;

    void DescribeFields(Fields& fields) {
        fields("ConflictType", ConflictType);
        fields("GUID", GUID);
        fields("Inventory", Inventory);
    }
};

struct ResponseContentSaveRaceData {
    std::int64_t RaceId = 0;

    void DescribeFields(Fields& fields) { fields("RaceId", RaceId); }
};

struct ResponseContentGetRaceData {
    // Empty when there is no race to give. A default BackendRace could not say so, as it reads
    // like a finished run of 0 ms on track 0.
    std::optional<BackendRace> Race;

    void DescribeFields(Fields& fields) { fields("Race", Race); }
};

// Leaves out the sphere and the record's text, which keeps a list of many entries small. To get
// the full run, pass RaceId on in RequestGetRaceData.
struct LeaderboardEntry {
    int Position = 0;  ///< 1 is the fastest.
    int Time = 0;
    std::string PlayerName;
    std::int64_t RaceId = 0;

    void DescribeFields(Fields& fields) {
        fields("Position", Position);
        fields("Time", Time);
        fields("PlayerName", PlayerName);
        fields("RaceId", RaceId);
    }
};

// The first three members repeat those of the request, so that a reply can be matched to the
// course and position that were asked for.
struct ResponseContentGetLeaderboardData {
    int Track = 0;
    int TrackVersion = 0;
    int PositionAsPercent = 0;
    int RaceCount = 0;
    // Test for a rank with UserPosition > 0, which covers both values that mean none; 0 is also
    // what an unfilled reply holds.
    int UserPosition = 0;  ///< -1 or 0 when the player has none.
    int UserTime = 0;
    std::int64_t UserRaceId = 0;
    std::vector<LeaderboardEntry> Races;  ///< Consecutive ranks around the one asked for.

    void DescribeFields(Fields& fields) {
        fields("Track", Track);
        fields("TrackVersion", TrackVersion);
        fields("PositionAsPercent", PositionAsPercent);
        fields("RaceCount", RaceCount);
        fields("UserPosition", UserPosition);
        fields("UserTime", UserTime);
        fields("UserRaceId", UserRaceId);
        fields("Races", Races);
    }
};

// Has the shape of ResponseContentGetRaceData but is a type of its own, so the aliases below stay
// distinct for the two operations.
struct ResponseContentGetFastestRaceData {
    std::optional<BackendRace> Race;

    void DescribeFields(Fields& fields) { fields("Race", Race); }
};

using RequestSaveInventory = BackendPayload<RequestSaveInventoryData>;
using RequestSaveProgress = BackendPayload<RequestSaveProgressData>;
using RequestSolveConflict = BackendPayload<RequestSolveConflictData>;
using RequestSaveRace = BackendPayload<RequestSaveRaceData>;
using RequestGetRace = BackendPayload<RequestGetRaceData>;
using RequestGetLeaderboard = BackendPayload<RequestGetLeaderboardData>;
using RequestGetFastestRace = BackendPayload<RequestGetFastestRaceData>;

using ResponseContentGetTime = BackendPayload<ResponseContentGetTimeData>;
using ResponseContentSaveProgress = BackendPayload<ResponseContentSaveProgressData>;
using ResponseContentCheckConflict = BackendPayload<ResponseContentCheckConflictData>;
using ResponseContentSaveRace = BackendPayload<ResponseContentSaveRaceData>;
using ResponseContentGetRace = BackendPayload<ResponseContentGetRaceData>;
using ResponseContentGetLeaderboard = BackendPayload<ResponseContentGetLeaderboardData>;
using ResponseContentGetFastestRace = BackendPayload<ResponseContentGetFastestRaceData>;

using ResponseGetTime = BackendResponse<ResponseContentGetTime>;
using ResponseSaveProgress = BackendResponse<ResponseContentSaveProgress>;
using ResponseCheckConflict = BackendResponse<ResponseContentCheckConflict>;
using ResponseSaveRace = BackendResponse<ResponseContentSaveRace>;
using ResponseGetRace = BackendResponse<ResponseContentGetRace>;
using ResponseGetLeaderboard = BackendResponse<ResponseContentGetLeaderboard>;
using ResponseGetFastestRace = BackendResponse<ResponseContentGetFastestRace>;

}  // namespace Brimo
