/*
 * Gives the economy tests a whole game to work on: level settings built as text, the start-up
 * steps run in order, runs played by letting time pass, and records made without playing. Boot
 * fills the shared data and takes from it what tests use; Reboot replaces data and engine and goes
 * through Boot again, so progress survives only if it reached the data folder. For online tests a
 * loopback listener notes each request and hands it to the server object, unless a test has set an
 * answer. Its handler and the test share state, guarded by a mutex and an atomic flag.
 */
#include "economy/EconomyTest.h"

#include <chrono>
#include <thread>

#include "economy/backend/BackendUtils.h"
#include "economy/backend/RaceRules.h"
#include "economy/social/SocialManager.h"
#include "engine/assets/Resources.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/shell/StoredDataLoaders.h"
#include "gameplay/record/GameRecorder.h"
#include "standins/LocalSignIn.h"

namespace Brimo {

void EconomyTest::SetUpEngine() {
    std::string levels;
    for (int id = 1; id <= EconomyConfig::levelsCount; ++id) {
        levels +=
            fmt::format(R"({}{{"levelID":{},"starTime":[1,2,3],"levelVersion":1}})", id > 1 ? "," : "", id);
    }
    Resources::AddText("Settings/LevelSettingsData", R"({"levels":[)" + levels + "]}");
    SocialManager::SetService(std::make_shared<LocalSignIn>());
}

// The settings come first, so a changed serverAddress or signInId takes effect at the next boot.
// CheckUserData comes before the loaders, which need a stored inventory that is already converted
// or replaced.
void EconomyTest::Boot() {
    Settings::Set("serverAddress", serverAddress);
    Settings::Set("signInId", signInId);
    Settings::Set("signInName", "Signed In User With A Long Name");
    shared = std::make_unique<SharedData>();
    UserDataHandler::CheckUserData();
    StoredDataLoaders::LoadSocial(*shared);
    StoredDataLoaders::LoadEconomy(*shared);
    StoredDataLoaders::LoadBackend(*shared);
    economy = shared->economy.get();
    backend = shared->backend;
    uploads = shared->progressManager;
    RunFrames(5);
    // Puts on the disk what start-up itself has changed, since Reboot does not save.
    UserPrefs::Save();
}

// Nothing is saved or quit here, which is what makes it a kill. The shared data goes before the
// engine it was made under, and the new engine needs its content and level settings again. The
// seed comes from the folder's path, so one device keeps its seed and another gets its own.
void EconomyTest::Reboot() {
    shared.reset();
    engine.emplace(
        Engine::Options{.dataFolder = deviceFolder, .seed = std::filesystem::hash_value(deviceFolder)});
    RegisterContent();
    SetUpEngine();
    Boot();
}

// The folder is remembered, so later calls of Reboot stay on this device.
void EconomyTest::BootDevice(const std::string& name) {
    deviceFolder = dataFolder / name;
    Reboot();
}

RunFinishInfo EconomyTest::Play(double seconds, bool allCheckpoints) {
    economy->StartSession(1, {economy->GetMissionForLevel(1)});
    economy->ResetRun();
    economy->StartRun({}, nullptr);
    RunSeconds(seconds);
    std::optional<RunFinishInfo> result;
    economy->FinishRun(allCheckpoints, {this, [&](const RunFinishInfo& run) { result = run; }});
    // The result arrives through the callback while frames run; if it never came, value() below
    // would throw.
    RunFrames();
    return result.value();
}

bool EconomyTest::Queue(int time) {
    economy->StartSession(1, {MissionTypes::Finish});
    economy->Save();
    GameRecord record = RecordOf(time);
    return uploads->AddProgress(
        BackendUtils::CreateBackendProgress(*economy, record, time, 0, BackendRaceStatus::Finished));
}

// The number of steps follows from the fixed step. If that were 0.02 s, 500 ms would make 25
// steps, and a track with a sample every 5 steps would hold 25 / 5 + 1 = 6 samples.
GameRecord EconomyTest::RecordOf(int milliseconds) {
    const int steps = Math::RoundToInt(static_cast<float>(milliseconds) / 1000.0f / Time::FixedStep());
    // Each track has a sample on the first step and on every few after it.
    const auto samples = [steps](int resolution, Vec3 sample) {
        return std::vector(steps / resolution + 1, sample);
    };
    GameRecord record;
    record.gameTimeInSeconds = static_cast<float>(milliseconds) / 1000.0f;
    record.positionRezolution = GameRecorder::positionRezolution;
    record.positions = samples(record.positionRezolution, Vec3());
    record.angularVelocityRezolution = GameRecorder::angularVelocityRezolution;
    record.angularVelocities = samples(record.angularVelocityRezolution, Vec3());
    record.groundNormalRezolution = GameRecorder::groundNormalRezolution;
    record.groundNormals = samples(record.groundNormalRezolution, Dir::up);
    return record;
}

// Shares the positions of a standing record out evenly; the last stretch also takes the remainder.
// With 11 positions and 3 stretches, each is 3 and the stretches cover samples 0-2, 3-5 and 6-10.
// There must be at least one stretch, and two positions or more for each, because both counts and
// spans are divided by.
GameRecord EconomyTest::RecordAlong(int milliseconds, const std::vector<std::pair<Vec3, Vec3>>& stretches) {
    GameRecord record = RecordOf(milliseconds);
    std::vector<Vec3>& positions = record.positions;
    const std::size_t each = positions.size() / stretches.size();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::size_t stretch = std::min(i / each, stretches.size() - 1);
        const std::size_t first = stretch * each;
        const std::size_t last = stretch + 1 == stretches.size() ? positions.size() - 1 : first + each - 1;
        // The fraction runs from 0 at the first sample to 1 at the last, so the jump falls between
        // two samples.
        positions[i] = Math::Lerp(stretches[stretch].first, stretches[stretch].second,
                                  static_cast<float>(i - first) / static_cast<float>(last - first));
    }
    if (positions.size() < 2) return record;
    // Rolling on level ground: the spin of a sphere of radius 0.5 at each spin sample's speed.
    constexpr std::size_t samplesPerSpin =
        GameRecorder::angularVelocityRezolution / GameRecorder::positionRezolution;
    const float interval = static_cast<float>(GameRecorder::positionRezolution * Time::standardFixedStep);
    for (std::size_t spin = 0; spin < record.angularVelocities.size(); ++spin) {
        // Takes the speed from the position interval that begins at the spin sample, or from the
        // last interval where the track ends.
        const std::size_t at = std::min(spin * samplesPerSpin + 1, positions.size() - 1);
        const Vec3 velocity = (positions[at] - positions[at - 1]) / interval;
        // Speed divided by the radius, 0.5, is speed times 2: at 3 units per second the sphere
        // turns 6 radians per second, about the level axis across its path.
        record.angularVelocities[spin] = Math::Cross(Dir::up, velocity) * 2.0f;
    }
    return record;
}

BackendRace EconomyTest::Completed(BackendRace race, GameRecord record, int tier) {
    RaceRules::Complete(race, record, tier);
    return race;
}

CourseOutline EconomyTest::BakedCourse(int levelID) {
    return CourseOutline::Load(
        CourseOutline::FileOf(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() /
                              ResourceHandler::GetLevelResourceName(levelID, 1)));
}

CourseOutline::Catalogue EconomyTest::StandingCourses() {
    CourseOutline::Catalogue courses;
    for (int id = 1; id <= EconomyConfig::levelsCount; ++id) courses[{id, 1}] = {.id = id, .version = 1};
    courses[{1, 2}] = {.id = 1, .version = 2};
    return courses;
}

// The listener is the last member, so it is already bound here and has an address, and what its
// handler uses exists before it. Boot later passes the address on.
OnlineTest::OnlineTest() {
    serverAddress = listener.Address();
}

// A handler may still be held in OnRequest; it has to be let go before the members it uses are
// destroyed.
OnlineTest::~OnlineTest() {
    isSilent = false;
    isSilent.notify_all();
}

// A callback run by these frames may send another request, hence the loop. A timeout fails the
// test but leaves only this method.
void OnlineTest::Settle() {
    do {
        ASSERT_TRUE(Http::WaitForTransfers(30.0));
        RunFrames();
    } while (Http::PendingCount() > 0);
}

ResponseContentCheckConflictData OnlineTest::CheckConflict() {
    return Ask<ResponseContentCheckConflictData>(&Backend::CheckConflict).value();
}

ResponseContentGetLeaderboardData OnlineTest::Leaderboard(int percent) {
    return Ask<ResponseContentGetLeaderboardData>(&Backend::GetLeaderboard, 1, 1, percent).value();
}

void OnlineTest::AnswerWith(std::optional<std::string> body) {
    const std::scoped_lock lock(mutex);
    forcedAnswer.reset();
    if (body) forcedAnswer = LoopbackListener::Answer{.body = std::move(*body)};
}

void OnlineTest::AnswerWith(LoopbackListener::Answer answer) {
    const std::scoped_lock lock(mutex);
    forcedAnswer = std::move(answer);
}

std::vector<OnlineTest::Received> OnlineTest::Requests() {
    const std::scoped_lock lock(mutex);
    return requests;
}

// Gives up after 10 seconds and returns what has arrived, so the caller still has to check the
// count.
std::vector<OnlineTest::Received> OnlineTest::RequestsOnceThereAre(std::size_t count) {
    constexpr auto patience = std::chrono::seconds(10);
    const auto until = std::chrono::steady_clock::now() + patience;
    while (Requests().size() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Requests();
}

LoopbackListener::Answer OnlineTest::OnRequest(const std::string& path, const std::string& body) {
    // Waits before taking the lock, so the test can still call AnswerWith or Requests while
    // answers are held back. A held request is not yet in the list.
    isSilent.wait(true);
    const std::scoped_lock lock(mutex);
    requests.push_back({path, body});
    return forcedAnswer ? *forcedAnswer : server.Handle(path, body);
}

}  // namespace Brimo
