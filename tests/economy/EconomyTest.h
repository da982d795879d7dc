#pragma once

#include <atomic>
#include <mutex>

#include "economy/Economy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/Crypto.h"
#include "economy/save/UserDataHandler.h"
#include "foundation/SharedData.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/record/GameRecord.h"
#include "server/GameServer.h"
#include "support/GameTest.h"

namespace Brimo {

/// The game's stored data and services, over 48 levels of version 1 whose stars take 1, 2 and 3 seconds.
/// Their courses, as the fixture's server knows them, start and finish where the records of `RecordOf` stand.
class EconomyTest : public GameTest {
protected:
    EconomyTest() { SetUpEngine(); }

    /// Runs the game's own loading of the stored data.
    void Boot();
    /// Kills the game and boots it again.
    void Reboot();
    /// The same on the data folder of that name.
    void BootDevice(const std::string& name);

    static void Store(const std::string& json) {
        UserPrefs::SetString("UserInventory", Crypto::ConvertToSecuredText(json));
    }
    /// Plays level 1 in about that time, and leaves the session open.
    RunFinishInfo Play(double seconds, bool allCheckpoints = true);
    /// Saves and queues a finished run, as the finish flow does.
    bool Queue(int time);
    /// A record as the recorder leaves it after a run that long, standing still.
    static GameRecord RecordOf(int milliseconds);
    /// The same, rolling along each stretch in turn, straight from its first place to its second at an even
    /// pace, and jumping to the next.
    static GameRecord RecordAlong(int milliseconds, const std::vector<std::pair<Vec3, Vec3>>& stretches);
    /// The race with that record, as the game sends it with a sphere of that tier.
    static BackendRace Completed(BackendRace race, GameRecord record, int tier = 1);
    /// A level as the build has baked it.
    static CourseOutline BakedCourse(int levelID);
    /// Courses on which a sphere that stands still at the origin finishes: those of the fixture's levels, and
    /// of level 1 in version 2 as well.
    static CourseOutline::Catalogue StandingCourses();

    std::unique_ptr<SharedData> shared;
    Ref<IEconomy> economy;
    Ref<Backend> backend;
    Ref<BackendProgressManager> uploads;
    std::string serverAddress;
    std::string signInId;

private:
    void SetUpEngine();

    std::filesystem::path deviceFolder = dataFolder;
};

/// The same with a server on the loopback interface, whose answers a test may replace or hold back.
class OnlineTest : public EconomyTest {
protected:
    struct Received {
        std::string path;
        std::string body;
    };

    OnlineTest();
    ~OnlineTest() override;

    /// Runs frames until every reply is in.
    void Settle();
    /// Starts an operation with a callback, settles, and gives what the callback got.
    template <class Data, class... Parameters, class... Args>
    std::optional<Data> Ask(void (Backend::*operation)(Parameters...), Args... args) {
        std::optional<Data> result;
        (*backend.*operation)(args..., {this, [&](const std::optional<Data>& data) { result = data; }});
        Settle();
        return result;
    }
    ResponseContentCheckConflictData CheckConflict();
    ResponseContentGetLeaderboardData Leaderboard(int percent = -1);

    /// From now on every request gets this body; with nothing, the server's own answer.
    void AnswerWith(std::optional<std::string> body);
    /// From now on every request gets this answer.
    void AnswerWith(LoopbackListener::Answer answer);
    std::vector<Received> Requests();
    /// The requests once at least `count` have arrived, or after some seconds: an abandoned request
    /// reaches the server in its own time, since nothing in the game waits for it.
    std::vector<Received> RequestsOnceThereAre(std::size_t count);

    GameServer server{dataFolder / "server.db", StandingCourses()};
    std::atomic<bool> isSilent = false;

private:
    LoopbackListener::Answer OnRequest(const std::string& path, const std::string& body);

    std::mutex mutex;
    std::optional<LoopbackListener::Answer> forcedAnswer;
    std::vector<Received> requests;
    LoopbackListener listener{0, std::bind_front(&OnlineTest::OnRequest, this)};
};

}  // namespace Brimo
