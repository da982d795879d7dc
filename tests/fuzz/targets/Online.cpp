/*
 * Sends arbitrary text through both ends of the online play and through recorded runs.
 * FeedServerReply points a client at a local server that gives the input as its answer to every
 * request, and hands what the client accepts to the code that uses it: race records, the inventory
 * and the leaderboard. FeedServerRequests takes the other side and calls a GameServer directly,
 * line by line. FeedGameRecord plays a record as two ghosts, provided that it calls itself
 * playable.
 */
#include "economy/backend/Backend.h"
#include "economy/save/UserInventory.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzTarget.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "menus/leaderboard/LeaderboardPage.h"
#include "menus/leaderboard/LeaderboardUI.h"
#include "server/GameServer.h"

namespace Brimo::Fuzz {
namespace {

constexpr double replyPatience = 30.0;
constexpr int ghostFrames = 8;

/// Gives every request the same answer.
class ParrotServer {
public:
    // Shares its lock with the listener's callback, so no request can see a half-replaced body.
    // The listener stays the same, and only its answer changes.
    const std::string& AnswerWith(std::string_view answer) {
        const std::scoped_lock lock(mutex);
        body = answer;
        return listener.Address();
    }

private:
    std::mutex mutex;
    std::string body;
    // Declared last: the mutex and the body exist before the first request can arrive, and outlive
    // the listener when the server is destroyed.
    LoopbackListener listener{0, [this](const std::string&, const std::string&) {
                                  const std::scoped_lock lock(mutex);
                                  return LoopbackListener::Answer{.body = body};
                              }};
};

// Wraps a use of the data as a callback bound to its owner. An empty optional means that the reply
// gave no data, which is no fault, so it is passed over.
template <class Data>
BackendCallback<Data> Then(
    Backend& owner, std::function<void(const Data&)> use = [](const Data&) {}) {
    return {&owner, [use](const std::optional<Data>& data) {
                if (data) use(*data);
            }};
}

void ShowLeaderboard(const ResponseContentGetLeaderboardData& data) {
    if (data.Races.empty()) return;
    const Ref<GameObject> ui = Resources::Instantiate("Prefabs/UI");
    const Ref<LeaderboardUI> panel = ui->GetComponentsInChildren<LeaderboardUI>(true).at(0);
    // Walks from the panel up to the root, whose parent is null, since an inactive ancestor would
    // keep the panel inactive too.
    for (Transform* at = &panel->GetTransform(); at; at = at->GetParent())
        at->GetGameObject().SetActive(true);
    panel->SetLoading(false, true);
    panel->SetLeaderboardData(MakeLeaderboardPage(data, 1));
}

}  // namespace

void FeedGameRecord(Sandbox& sandbox, std::string_view input) {
    const GameRecord record(input);
    // Encoded for its exceptions alone, and before the check, so that unplayable records go
    // through it as well.
    record.Encode();
    if (!record.IsPlayable()) return;

    GameRecordPlayer& player = GameRecordPlayer::Init();
    player.SetBrimoTarget(GameObject::Create("Player").AddComponent<BrimoTarget>());
    player.LoadGameRecord(record, true, record.sphereModel, false, "Raced");
    // Only this second ghost is kept and checked below; the first one plays alongside it.
    const Ref<BrimoTarget> ghost = player.LoadGameRecord(record, true, record.sphereModel, true, "Watched");
    player.StartPlaying();
    // Both ends and the middle; at the ends there is no further sample on one side.
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        GameRecordPlayer::Debug_SetPosition(position);
        sandbox.RunFrames(ghostFrames);
        // One check covers both vectors: a NaN or an infinity in any component of either makes the
        // length of the sum not finite.
        Expect(std::isfinite(Math::Length(ghost->position + ghost->velocity)), "a ghost's motion is finite");
    }
    player.UnloadGameRecords();
}

void FeedServerReply(Sandbox& sandbox, std::string_view input) {
    // One server for the whole process, with a new body for each input.
    static ParrotServer server;
    Settings::Set(BackendConfig::addressSetting, server.AnswerWith(input));
    Backend& backend = GameObject::Create("Backend").AddComponent<Backend>();
    // Waits for the transfer and then runs a frame, so that the reply is dealt with before the
    // next request goes out.
    const auto await = [&] {
        Expect(Http::WaitForTransfers(replyPatience), "the reply comes");
        sandbox.RunFrames(1);
    };
    const auto readRace = [](const auto& data) {
        if (data.Race) GameRecord(data.Race->RaceData).IsPlayable();
    };

    backend.SaveProgress({}, Then<ResponseContentSaveProgressData>(backend));
    backend.GetTime(Then<ResponseContentGetTimeData>(backend));
    await();
    // Given a valid digest first, or a changed inventory would be refused before its contents are
    // read.
    backend.CheckConflict(Then<ResponseContentCheckConflictData>(
        backend, [](const auto& data) { UserInventory::CreateInstance(Resealed(data.Inventory), true); }));
    await();
    backend.SaveRace({}, Then<ResponseContentSaveRaceData>(backend));
    await();
    backend.GetRace(1, Then<ResponseContentGetRaceData>(backend, readRace));
    await();
    backend.GetFastestRace(1, 1, Then<ResponseContentGetFastestRaceData>(backend, readRace));
    await();
    backend.GetLeaderboard(1, 1, -1, Then<ResponseContentGetLeaderboardData>(backend, ShowLeaderboard));
    await();
    sandbox.RunFrames(2);
}

void FeedServerRequests(Sandbox& sandbox, std::string_view input) {
    // Comes before the server opens its database, so that no rows from an earlier input influence
    // this one.
    Files::ClearFolder(sandbox.folder);
    GameServer server(sandbox.folder / "server.db");
    for (const std::string_view line : Strings::Split(input, '\n')) {
        // Without a blank, find gives npos and min turns it into the line's length: the whole line
        // is the path and the body is empty. "a b" gives the path "a" and the body " b", blank
        // included.
        const std::size_t blank = std::min(line.find(' '), line.size());
        const auto answer =
            server.Handle(std::string(line.substr(0, blank)), std::string(line.substr(blank)));
        // A refusal below 500 is a fair answer, but its body must still parse as a
        // BackendDefaultResponse.
        Expect(answer.status < 500, "no request makes the server fail: " + answer.body);
        Json::FromText<BackendDefaultResponse>(answer.body);
    }
}

}  // namespace Brimo::Fuzz
