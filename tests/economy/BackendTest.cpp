/*
 * Sends the game's backend requests to a server on this machine and checks what goes out, what the
 * callers hear and what is left in the stored preferences. A test boots the game, then either asks
 * and waits for one result, or sends with a callback and settles all transfers. It can put a fixed
 * text in place of the server's replies, or hold them back with the isSilent flag, which needs a
 * notify when it is cleared. Replies are read outside the frames, but callers hear of them only
 * when a frame runs.
 */
#include <unistd.h>

#include <fstream>
#include <thread>

#include "economy/EconomyTest.h"
#include "economy/backend/BackendConfig.h"
#include "economy/backend/BackendUtils.h"
#include "engine/platform/Application.h"
#include "foundation/GameCommon.h"
#include "gameplay/record/GameRecord.h"

namespace Brimo {
namespace {

using BackendTest = OnlineTest;
using TimeData = ResponseContentGetTimeData;

TEST_F(BackendTest, ARequestIsCompactJsonAndTheFirstReplyGivesTheIdentity) {
    Boot();
    backend->Debug_SetInstallID("I1");
    backend->SetAppVersion("7");
    backend->SetSegment(1);
    EXPECT_NE(UserPrefs::GetString("UserInstallID"), "")
        << "ids made at the start are stored before anything goes";
    // Game time stands still from here on, and the requests must get through all the same.
    Time::SetScale(0.0f);
    EXPECT_EQ(Leaderboard(25).UserPosition, -1);
    EXPECT_EQ(Requests().at(0).path, "api/getleaderboard");
    EXPECT_EQ(
        Requests().at(0).body,
        R"({"UserData":{"GameCenterId":"","GUID":"","InstallID":"I1","PlayerName":"PlayerName",)"
        R"("AppVersion":"7","Segment":1},"OperationData":{"Track":1,"TrackVersion":1,"PositionAsPercent":25}})");
    // The request above still carried an empty GUID. The server gives one in its reply, and it is
    // stored along with the install ID.
    EXPECT_NE(UserPrefs::GetString("UserGUID"), "");
    EXPECT_EQ(UserPrefs::GetString("UserInstallID"), "I1");
    EXPECT_GT(Ask<TimeData>(&Backend::GetTime).value().Ticks, DateTime::FromCalendar(2020, 1, 1).ticks);
}

TEST_F(BackendTest, ARaceComesBackAsItWasSent) {
    Boot();
    economy->StartSession(1, {MissionTypes::Star});
    // Two falls, each with its respawn at the start, where the fixture's course also finishes.
    constexpr Vec3 fall(1.5f, -20, 3);
    GameRecord record = RecordAlong(400'000, {{Vec3(), fall}, {Vec3(), fall}, {Vec3(), Vec3()}});
    // Three different components, none of them zero, so that a lost or swapped axis shows when the
    // race comes back.
    for (std::vector<Vec3>* track : {&record.angularVelocities, &record.groundNormals})
        std::ranges::fill(*track, Vec3(1.5f, -2, 3));
    BackendRace race =
        BackendUtils::CreateBackendRace(*economy, record, 400'000, 2, BackendRaceStatus::Finished);
    EXPECT_EQ(race.RaceType, MissionTypes::Star);
    EXPECT_EQ(race.SphereSpeed, GameCommon::GetPhysicalTopSpeed(0.0f));
    EXPECT_EQ(GameRecord(race.RaceData).sphereModel, DuravOdadidModels::Ovi);
    EXPECT_EQ(record.gameTimeInSeconds, 400.0f);

    EXPECT_FALSE(Ask<ResponseContentGetFastestRaceData>(&Backend::GetFastestRace, 1, 1));
    // The server chooses the id. With it copied into the race, all that comes back can be compared
    // with what was sent, field for field.
    race.Id = Ask<ResponseContentSaveRaceData>(&Backend::SaveRace, race).value().RaceId;
    EXPECT_TRUE(Ask<ResponseContentGetRaceData>(&Backend::GetRace, *race.Id).value().Race == race);
    EXPECT_TRUE(Ask<ResponseContentGetFastestRaceData>(&Backend::GetFastestRace, 1, 1).value().Race == race);
    EXPECT_FALSE(Ask<ResponseContentGetRaceData>(&Backend::GetRace, *race.Id + 1));
}

// The rows build on each other: the GUID and conflict expected in a row may be left over from
// earlier ones. An operation status of 0, or a status of 500, leaves the login data alone. Login
// status 2 starts a conflict and 1 ends it. An operation status of 2 gives no result, yet its GUID
// B is taken. The unreadable replies change nothing, so B and the conflict stay until C arrives.
TEST_F(BackendTest, EachKindOfReplyChangesOnlyWhatItMay) {
    Boot();
    int conflictsFound = 0;
    backend->OnUserConflictJustFound.Add(this, [&] { ++conflictsFound; });
    const auto reply = [](int status, int login, int operation, const char* guid) {
        return fmt::format(R"({{"Status":{},"LoginStatus":{},"OperationStatus":{},)"
                           R"("Content":{{"UserData":{{"GUID":"{}"}},"OperationData":{{"Ticks":5}}}}}})",
                           status, login, operation, guid);
    };
    // A reply that cannot be read ends the wait as a lost connection does: nothing waits for good.
    enum Outcome { NoCall, NoResult, Result };
    // NoCall is where each row starts, which tells a callback that was never called from one that
    // was called with nothing.
    struct Row {
        std::string body;
        Outcome outcome;
        const char* guid;
        bool isConflict;
    };
    ExpectError("Backend response could not be parsed: <html>");
    AllowError("Backend response could not be parsed");
    for (const Row& row : {Row{reply(200, 2, 0, "A"), NoResult, "", false},
                           {reply(500, 2, 1, "A"), Result, "", false},
                           {reply(200, 2, 1, "A"), Result, "A", true},
                           {reply(200, 2, 2, "B"), NoResult, "B", true},
                           {"", NoResult, "B", true},
                           {"<html>", NoResult, "B", true},
                           {"[]", NoResult, "B", true},
                           {R"({"Status":"200","LoginStatus":1,"OperationStatus":1})", NoResult, "B", true},
                           {R"({"Status":200,"LoginStatus":1,"OperationStatus":1})", NoResult, "B", true},
                           {R"({"OperationStatus":1,"Content":{"OperationData":3}})", NoResult, "B", true},
                           {reply(200, 1, 1, "C"), Result, "C", false}}) {
        SCOPED_TRACE(row.body);
        AnswerWith(row.body);
        Outcome outcome = NoCall;
        backend->GetTime(
            {this, [&](const std::optional<TimeData>& data) { outcome = data ? Result : NoResult; }});
        Settle();
        EXPECT_EQ(outcome, row.outcome);
        EXPECT_EQ(UserPrefs::GetString("UserGUID"), row.guid);
        EXPECT_EQ(backend->HaveUserConflict(), row.isConflict);
    }
    // Rows three and four both report a conflict, but the second finds it already there, so the
    // event fires once.
    EXPECT_EQ(conflictsFound, 1);
}

/// One of each operation that the game sends, each with its own caller, the same one for the same operation.
class EveryKindOfRequest {
public:
    explicit EveryKindOfRequest(Backend& backend) : backend(backend) {}

    // Sends nine requests, of which SaveInventory() and SolveConflict() take no callback here. So
    // at most seven callers can be heard from.
    void Send() {
        backend.GetTime(Note<ResponseContentGetTimeData>("api/gettime"));
        backend.SaveInventory("");
        backend.SaveProgress({}, Note<ResponseContentSaveProgressData>("api/saveprogress"));
        backend.CheckConflict(Note<ResponseContentCheckConflictData>("api/checkconflict"));
        backend.SolveConflict(LoginConflictType::DeviceChange, true);
        backend.SaveRace({}, Note<ResponseContentSaveRaceData>("api/saverace"));
        backend.GetRace(1, Note<ResponseContentGetRaceData>("api/getrace"));
        backend.GetLeaderboard(1, 1, 0, Note<ResponseContentGetLeaderboardData>("api/getleaderboard"));
        backend.GetFastestRace(1, 1, Note<ResponseContentGetFastestRaceData>("api/getfastestrace"));
    }

    static constexpr std::array paths{"api/gettime",       "api/saveinventory",  "api/saveprogress",
                                      "api/checkconflict", "api/solveconflict",  "api/saverace",
                                      "api/getrace",       "api/getleaderboard", "api/getfastestrace"};
    /// The operations whose callers heard back, with a result or a failure, each time they did.
    std::vector<std::string> answered;

private:
    template <class Data>
    BackendCallback<Data> Note(const char* path) {
        // One object per path, made at its first use and found again later. Sending twice must
        // come from the same caller, since a request takes the place of an earlier one only if
        // both the operation and the caller match.
        GameObject& caller = callers.contains(path) ? *callers[path] : GameObject::Create(path);
        callers[path] = caller;
        return {&caller, [this, path](const std::optional<Data>&) { answered.emplace_back(path); }};
    }

    Backend& backend;
    std::map<std::string, Ref<GameObject>> callers;
};

TEST_F(BackendTest, EveryCallerHearsBackWhateverIsSentMeanwhile) {
    Boot();
    GameObject& indicator = GameObject::Create("Busy");
    backend->SetLoadingIndicator(indicator);
    EveryKindOfRequest requests(*backend);
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        return [&calls, name](const auto&) { calls.push_back(name); };
    };

    // All at once, and while the first are still on their way, each again.
    isSilent = true;
    // With the server silent, the second round overtakes the first: the callers of the first
    // round's requests are heard once, for the later one.
    requests.Send();
    requests.Send();
    backend->GetTime({this, [&](const auto&) { backend->GetLeaderboard(1, 1, 0, {this, note("chained")}); }});
    // A callback without an owner is refused at once, and no request goes out, as the exact count
    // below confirms.
    EXPECT_THROW(backend->GetTime([](const std::optional<TimeData>&) {}), std::invalid_argument);
    isSilent = false;
    isSilent.notify_all();
    Settle();
    std::vector<std::string> expected(EveryKindOfRequest::paths.begin(), EveryKindOfRequest::paths.end());
    std::erase(expected, "api/saveinventory");
    std::erase(expected, "api/solveconflict");
    EXPECT_THAT(requests.answered, testing::UnorderedElementsAreArray(expected))
        << "each caller once, for the later of its two";
    EXPECT_THAT(calls, testing::ElementsAre("chained"));
    // Two rounds of nine, plus the GetTime() of this test and the GetLeaderboard() chained to its
    // result, make 20. Being replaced silences a request's callback but does not keep it from
    // being sent.
    const std::size_t sent = 2 * EveryKindOfRequest::paths.size() + 2;
    EXPECT_EQ(RequestsOnceThereAre(sent).size(), sent) << "what was replaced was sent";
    EXPECT_FALSE(indicator.IsActiveSelf());

    // A request of one caller replaces none of another's.
    calls.clear();
    GameObject& other = GameObject::Create("Other");
    backend->GetLeaderboard(1, 1, 0, {this, note("mine")});
    backend->GetLeaderboard(1, 1, 0, {&other, note("theirs")});
    // Same operation and caller as the one marked mine, so it replaces that one, even with another
    // percentage. The request of the other object is untouched.
    backend->GetLeaderboard(1, 1, 25, {this, note("mine again")});
    Settle();
    EXPECT_THAT(calls, testing::UnorderedElementsAre("theirs", "mine again"));

    // Emptied so that the last check can only pass if the next reply brings a GUID. The caller is
    // destroyed before that reply is handled, so its callback must stay silent while the login
    // data is still taken.
    backend->SetGUID("");
    backend->GetTime({&indicator, note("orphan")});
    EXPECT_TRUE(indicator.IsActiveSelf());
    Scene::DestroyImmediate(indicator);
    Settle();
    EXPECT_EQ(calls.size(), 2);
    EXPECT_NE(backend->GetLoginData().GUID, "") << "the login block still counts";
}

TEST_F(BackendTest, EveryKindOfRequestIsSentAndItsReplyReadWhileNoFrameRuns) {
    Boot();
    EveryKindOfRequest requests(*backend);
    requests.Send();
    // A window that has gone to the background runs no frame, here for longer than the server gives a
    // request's head and body.
    Application::SetPaused(true);
    std::this_thread::sleep_for(LoopbackListener::defaultRequestDeadline + std::chrono::milliseconds(500));
    std::vector<std::string> arrived;
    for (const Received& request : Requests()) arrived.push_back(request.path);
    EXPECT_THAT(arrived, testing::UnorderedElementsAreArray(EveryKindOfRequest::paths));
    // A limit of zero waits for nothing: it only tells whether the transfers are already done,
    // without the help of a frame.
    EXPECT_TRUE(Http::WaitForTransfers(0.0)) << "every reply is in and read";
    EXPECT_TRUE(requests.answered.empty()) << "a reply changes nothing before a frame";

    Application::SetPaused(false);
    RunFrames();
    EXPECT_EQ(requests.answered.size(), EveryKindOfRequest::paths.size() - 2);
}

TEST_F(BackendTest, WithoutAServerEveryResultIsNothing) {
    for (const char* address : {"", "http://127.0.0.1:1/", "file:///etc/"}) {
        serverAddress = address;
        Reboot();
        bool isAnswered = false;
        backend->GetTime({this, [&](const std::optional<TimeData>& data) { isAnswered = !data; }});
        // Even an address that can never work must not call back from inside GetTime(). Callers
        // may rely on the answer coming later, in a frame.
        EXPECT_FALSE(isAnswered);
        Settle();
        EXPECT_TRUE(isAnswered) << address;
    }
}

TEST_F(BackendTest, TheServerIsReachedWithOrWithoutTheAddresssFinalSlash) {
    const std::string address = serverAddress;
    ASSERT_TRUE(address.ends_with('/'));
    // Both forms must lead to the same path: a doubled slash, or none at all, would show in the
    // paths compared below.
    for (const std::string& given : {address, address.substr(0, address.size() - 1)}) {
        serverAddress = given;
        Reboot();
        EXPECT_TRUE(Ask<TimeData>(&Backend::GetTime)) << given;
    }
    const std::vector<Received> requests = Requests();
    ASSERT_EQ(requests.size(), 2);
    for (const Received& request : requests) EXPECT_EQ(request.path, "api/gettime");
}

TEST_F(BackendTest, SilenceHoldsUpNoFrameAndEndsOnlyWithATimeOut) {
    isSilent = true;
    std::vector<Http::Reply> replies;
    const Http::ReplyHandler note(this, [&](const Http::Reply& reply) { replies.push_back(reply); });
    Http::Request request = BackendUtils::PostJson(serverAddress + "api/gettime", "{}");
    // Sent with the usual time limit, and it must keep that when the same object is changed for
    // the second request. So the second, at 0.05 s, is the first to be answered, with status 0 for
    // no HTTP reply, while this one stays pending until the server speaks.
    Http::Send(request, note);
    request.timeout = 0.05;
    Http::Send(request, note);
    while (replies.empty()) RunFrames();
    EXPECT_TRUE(replies[0].status == 0 && replies[0].body.empty() && !replies[0].error.empty());
    EXPECT_EQ(Http::PendingCount(), 1);

    isSilent = false;
    isSilent.notify_all();
    Settle();
    EXPECT_EQ(replies.at(1).status, BackendConfig::accountRefusedStatus) << "it names no account";
}

TEST_F(BackendTest, OnlyIdsOfTheServersShapeAreTaken) {
    Boot();
    ASSERT_TRUE(Ask<TimeData>(&Backend::GetTime));
    const std::string guid = UserPrefs::GetString("UserGUID");
    const std::string installID = UserPrefs::GetString("UserRemoteInstallID");
    const auto reply = [](const std::string& guid, const std::string& installID) {
        return fmt::format(R"({{"Status":200,"LoginStatus":2,"OperationStatus":1,"Content":{{"UserData":)"
                           R"({{"GUID":"{}","InstallID":"{}"}},"OperationData":{{"Ticks":5}}}}}})",
                           guid, installID);
    };
    AllowError("names an account id that the server does not give");
    // Each row spoils one of the two ids: too long by a little, too long by far, a blank, quotes
    // that would end a JSON string, a line break, and an install ID that is too long. The
    // backslashes are JSON escapes, so the reply itself parses and only the id can be at fault.
    for (const auto& [badGuid, badInstallID] :
         {std::pair<std::string, std::string>{std::string(65, 'a'), "I1"},
          {std::string(1 << 20, '7'), "I1"},
          {"a b", "I1"},
          {R"(\"},\"x\":\")", "I1"},
          {"G1", "10-13-\\nA"},
          {"G1", std::string(65, '1')}}) {
        SCOPED_TRACE(badInstallID);
        AnswerWith(reply(badGuid, badInstallID));
        EXPECT_FALSE(Ask<TimeData>(&Backend::GetTime)) << "the reply is refused";
        EXPECT_FALSE(backend->HaveUserConflict());
        EXPECT_EQ(UserPrefs::GetString("UserGUID"), guid);
        EXPECT_EQ(UserPrefs::GetString("UserRemoteInstallID"), installID);
    }
    EXPECT_EQ(CountLogged("names an account id that the server does not give"), 6);

    // This text does not go through fmt::format, so the GUID is literally a pair of braces.
    AnswerWith(R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":{"OperationData":)"
               R"({"ConflictType":1,"GUID":"{}","Inventory":""}}})");
    EXPECT_FALSE(Ask<ResponseContentCheckConflictData>(&Backend::CheckConflict))
        << "nor the GUID of a conflict";

    // The longest id allowed, with an install ID that uses hyphens, an underscore and a dot, is
    // accepted. Its login status of 2 now does raise the conflict, so the refused replies above
    // were ignored as a whole.
    const std::string longest(BackendCredentials::maxIdLength, 'f');
    AnswerWith(reply(longest, "10-13-1A2B-3C4D-5E6F_x.y"));
    EXPECT_TRUE(Ask<TimeData>(&Backend::GetTime));
    EXPECT_EQ(UserPrefs::GetString("UserGUID"), longest);
    EXPECT_TRUE(backend->HaveUserConflict());
}

/// What this process takes up, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The first number in this file is the total size and the second the resident size, so reading
    // twice into one variable keeps the second. With pages of 4096 bytes, 25600 pages make 100 MB.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_F(BackendTest, AReplyThatIsDearToReadLeavesTheGameAsSmallAsItFoundIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's quarantine keeps what is freed";
#endif
    Boot();
    // A first good request gets what is allocated once, at first use, out of the way, so that it
    // does not count as growth.
    ASSERT_TRUE(Ask<TimeData>(&Backend::GetTime));
    // Names of one letter, as many as a reply may hold.
    std::string body =
        R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":{"OperationData":{"Races":[)";
    while (body.size() < BackendConfig::maxReplyBytes - 100) body += R"("a",)";
    // Turns the last comma into the end of the list; the three braces added next close
    // OperationData, Content and the reply. The result is sound JSON of about a million strings
    // where races belong.
    body.back() = ']';
    AnswerWith(body + "}}}");
    ExpectError("Backend response could not be parsed");
    const double before = ResidentMegabytes();
    EXPECT_FALSE(Ask<ResponseContentGetLeaderboardData>(&Backend::GetLeaderboard, 1, 1, -1));
    EXPECT_LT(ResidentMegabytes() - before, 12.0) << before << " MB before";
}

TEST_F(BackendTest, AServerThatNeverAnswersHoldsOneRequestASlotEachForALimitedTime) {
    Boot();
    BackendConfig::requestSeconds = 4.0;
    isSilent = true;
    // Progress is sent again every 30 s, and each menu asks for something anew.
    int failures = 0;
    const auto count = [&](const auto& result) { failures += result ? 0 : 1; };
    // Ten rounds of two requests make 20, but each new one replaces the one before it in its slot.
    // No more than two may therefore stay open, and only the last two are answered, as failures
    // after 4 seconds.
    for (int retry = 0; retry < 10; ++retry) {
        backend->SaveProgress({}, {this, count});
        backend->GetTime({this, count});
        // A request replaced is closed once it has been sent, which a busy machine may hold up for a second.
        for (int wait = 0; wait < 600 && Http::PendingCount() > 2; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
        EXPECT_LE(Http::PendingCount(), 2) << "a request replaced is closed";
    }
    EXPECT_TRUE(Http::WaitForTransfers(10.0)) << "each has a time limit";
    RunFrames();
    EXPECT_EQ(failures, 2) << "only the last in each slot is answered, and with nothing";
    EXPECT_EQ(Http::PendingCount(), 0);

    // The server can now work through what it held. All 20 must turn up, which shows that the
    // replaced requests were closed only after they had been sent.
    isSilent = false;
    isSilent.notify_all();
    for (int wait = 0; wait < 500 && Requests().size() < 20; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Requests().size(), 20) << "what was replaced had been sent";
}

TEST_F(BackendTest, AReplyTooLongIsCutOffAndAFailedOneIsLoggedInBrief) {
    Boot();
    economy->StartSession(1, {MissionTypes::Finish});
    // A race of ten minutes that falls and goes far out, whose every other number takes the most digits.
    constexpr Vec3 below{0.0f, -100.0f, 0.0f};
    constexpr Vec3 farthest{-6999.999f, -999.999f, -6999.999f};
    GameRecord record = RecordAlong(600'000, {{Vec3(), below}, {below, farthest}});
    // Spinning as a sphere on that ground rolls.
    std::ranges::fill(record.angularVelocities, Vec3(5.7e8f, -5.7e8f, -5.7e8f));
    std::ranges::fill(record.groundNormals, Vec3(-5.7e8f));
    const BackendRace race =
        BackendUtils::CreateBackendRace(*economy, record, 600'000, 0, BackendRaceStatus::FinishedFail);
    const std::int64_t id = Ask<ResponseContentSaveRaceData>(&Backend::SaveRace, race).value().RaceId;
    EXPECT_TRUE(Ask<ResponseContentGetRaceData>(&Backend::GetRace, id)) << "the longest reply fits";

    const std::string longText(BackendConfig::maxReplyBytes, 'x');
    // The message alone has as many bytes as a whole reply may have, so the text around it takes
    // the reply over the limit.
    AnswerWith(R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Message":")" + longText + R"("})");
    bool isAnswered = false;
    backend->GetTime({this, [&](const std::optional<TimeData>& data) { isAnswered = !data; }});
    Settle();
    EXPECT_TRUE(isAnswered) << "as a failure";

    // One bracket and 100,000 letters make the 100001 bytes that the log must name. It quotes the
    // first 200, and the search for 201 shows that it quotes no more.
    const std::string garbage = "<" + longText.substr(0, 100'000);
    AnswerWith(garbage);
    ExpectError(fmt::format("Backend response could not be parsed: {}... (100001 bytes in all)",
                            garbage.substr(0, 200)));
    EXPECT_FALSE(Ask<TimeData>(&Backend::GetTime));
    EXPECT_EQ(CountLogged(garbage.substr(0, 201)), 0);

    // So is one that would take many times its length once parsed, however well it is written.
    std::string empties = "[{}";
    while (empties.size() < BackendConfig::maxReplyBytes - 1) empties += ",{}";
    // Three bytes for each empty object and one for the closing bracket: with a limit of 4194304
    // bytes, 1398101 objects fill it exactly. The length is thus allowed, and it is the memory
    // needed for so many values that gets the reply refused.
    AnswerWith(empties + "]");
    ExpectError("Backend response could not be parsed: [{},{},{}");
    EXPECT_FALSE(Ask<TimeData>(&Backend::GetTime));
    EXPECT_EQ(CountLogged("too much memory"), 1);
}

TEST_F(BackendTest, AnHttpStatusOfFailureIsLoggedOncePerAddress) {
    // The address ends with a slash, so it now ends in /api. The backend adds its own api/ after
    // that, and the doubled path is one that the server does not know.
    serverAddress += "api";
    Boot();
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_FALSE(Ask<TimeData>(&Backend::GetTime));
        EXPECT_FALSE(Ask<ResponseContentGetLeaderboardData>(&Backend::GetLeaderboard, 1, 1, 0));
    }
    // Six requests fail, but at two addresses, so two lines are logged. The repeats stay silent
    // and still give their callers no result.
    EXPECT_EQ(CountLogged("with HTTP status 404"), 2);
    EXPECT_EQ(CountLogged(serverAddress + "/api/gettime with HTTP status 404"), 1);
}

}  // namespace

}  // namespace Brimo
