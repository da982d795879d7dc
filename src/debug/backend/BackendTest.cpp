/*
 * Passes hand-set values to the server client and collects what was sent and what came back in
 * static texts. An operation first calls `BeginOperation`, which empties the response; the
 * client's request event then fills in the URL and the body, and the callback from `LogReply` or
 * the failure handler appends to the response. `OnUpdate` refreshes the snapshot of the client's
 * credentials, while the custom ones stay in their own fields until `SetCustomCredentials` writes
 * them to the client. `OnGui` draws the buttons and the log, and does nothing without a client.
 */
#include "debug/backend/BackendTest.h"

#include "economy/backend/BackendUtils.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"

namespace Brimo {
namespace {

constexpr const char* noRace = "null (No race found on server)";
constexpr const char* noLeaderboard = "null (No leaderboard found on server)";
constexpr const char* noData = "null (no data)";

// The log shows no more of a text than a frame can lay out, since a reply may hold megabytes: a hundred lines
// already cost the canvas some 30 ms a frame under the software rasteriser, sixty nothing that shows.
constexpr std::size_t shownLines = 60;
constexpr std::size_t shownLineCharacters = 1000;
constexpr std::size_t shownCharacters = 4000;

constexpr float rowHeight = 25.0f;
constexpr float logWidth = 350.0f;
constexpr Vec2 raceDetailsSize{300.0f, 400.0f};

Ref<BackendTest> instance;
const StaticReset reset(BackendTest::isPresent, BackendTest::operationUrl, BackendTest::operationRequest,
                        BackendTest::operationResponse);

}  // namespace

// Takes one line a round off the front of the text until the text, the lines or the characters run
// out. Whatever is left in `text` after the loop is what was not shown.
std::string BackendTest::Shown(std::string_view text) {
    const std::size_t size = text.size();
    std::string shown;
    for (std::size_t lines = 0; !text.empty() && lines < shownLines && shown.size() < shownCharacters;
         ++lines) {
        // For a last line without a line break, `find` gives `npos`, which this turns into the
        // length of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (lines > 0) shown += '\n';
        // The loop's condition leaves room for at least one character, which the line break may
        // use up. The subtraction therefore goes down to 0 at the lowest and cannot wrap around.
        shown += Strings::Excerpt(text.substr(0, end),
                                  std::min(shownLineCharacters, shownCharacters - shown.size()));
        // Steps over the line break too. The minimum matters on a last line without one, where
        // `end + 1` would be past the end, which `remove_prefix` does not allow.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (text.empty()) return shown;
    // Line breaks separate lines, so a rest of "c\nd" has one break and counts as two lines.
    const auto rest = std::ranges::count(text, '\n') + 1;
    return shown + fmt::format("\n... {} more lines not shown ({} bytes in all)", rest, size);
}

Ref<BackendTest> BackendTest::Instance() {
    return instance;
}

// Without a client the console still registers itself, but it hooks up no events and leaves the
// custom fields as they were.
void BackendTest::OnStart() {
    isPresent = true;
    instance = this;
    backend = Scene::FindComponent<Backend>();
    if (!backend) return;
    backend->OnRequestSent.Add(this, [](const std::string& url, const std::string& body) {
        operationUrl = url;
        operationRequest = Shown(body);
    });
    backend->OnReplyFailed.Add(this, &BackendTest::OnReplyFailed);
    // Takes the first snapshot now, since the custom fields below are copied from `current`, which
    // has not been read from the client before this.
    OnUpdate();
    customGUID = current.guid;
    customInstallID = current.installID;
    customPlayerName = current.playerName;
    customSegment = current.segment;
    customAppVersion = current.appVersion;
}

void BackendTest::OnUpdate() {
    if (!backend) return;
    current = backend->DebugGetCredentials().DebugGetCredentials();
    IsUserConflict = backend->HaveUserConflict();
}

// Can be const because the response is static. It is cleared before the client is checked, so an
// old reply does not stay in the log when the operation cannot start.
bool BackendTest::BeginOperation() const {
    operationResponse.clear();
    if (!backend) Log::Warning("The console has no server client");
    return static_cast<bool>(backend);
}

// Appends to the response, so text that the same operation has already logged stays above it.
void BackendTest::OnReplyFailed(const std::string& url, const std::string& why) {
    Log::Warning("The reply from {} could not be read: {}", url, why);
    operationResponse += "\n\nThe reply could not be read: " + Strings::Excerpt(why);
}

// Builds a callback that appends the reply as indented JSON, or `whenMissing` if the reply is
// empty. The callback keeps a copy of `title` but only the pointer `whenMissing`, so that text
// must outlive the request; the constants at the top do.
template <class Data>
BackendCallback<Data> BackendTest::LogReply(const char* whenMissing, std::string title) {
    return {this, [=](const std::optional<Data>& reply) {
                operationResponse +=
                    fmt::format("\n\nProcess {} : \n{}", title,
                                reply ? Shown(Json::ToText(*reply, Json::Layout::Indented)) : whenMissing);
            }};
}

// Passes no reply callback, unlike most operations here, so this call adds no "Process" entry to
// the response. `SolveConflict` does the same.
void BackendTest::SaveInventory() {
    if (BeginOperation()) backend->SaveInventory(inventory);
}

void BackendTest::SaveRace() {
    if (BeginOperation()) backend->SaveRace(race, LogReply<ResponseContentSaveRaceData>(noRace));
}

void BackendTest::SaveProgress() {
    if (BeginOperation())
        backend->SaveProgress({race, inventory}, LogReply<ResponseContentSaveProgressData>(noData, "string"));
}

void BackendTest::GetRace() {
    if (BeginOperation()) backend->GetRace(RaceID, LogReply<ResponseContentGetRaceData>(noRace));
}

void BackendTest::GetFastestRace() {
    if (BeginOperation())
        backend->GetFastestRace(race.Track, race.TrackVersion,
                                LogReply<ResponseContentGetFastestRaceData>(noRace));
}

void BackendTest::GetLeaderboard() {
    if (!BeginOperation()) return;
    backend->GetLeaderboard(race.Track, race.TrackVersion, PositionAsPercent,
                            LogReply<ResponseContentGetLeaderboardData>(noLeaderboard));
}

void BackendTest::GetTime() {
    if (BeginOperation()) backend->GetTime(LogReply<ResponseContentGetTimeData>(noData));
}

void BackendTest::CheckConflict() {
    if (BeginOperation()) backend->CheckConflict(LogReply<ResponseContentCheckConflictData>(noData));
}

void BackendTest::SolveConflict() {
    if (BeginOperation()) backend->SolveConflict(conflictType, conflictKeepDevice);
}

void BackendTest::SetCustomCredentials() {
    if (!backend) return;
    // A generated id is stored in the field as well, so a second call sends the same id instead of
    // making another.
    if (customInstallID.empty()) customInstallID = BackendUtils::GenerateUniqueID();
    BackendCredentials& credentials = backend->DebugGetCredentials();
    credentials.SetGUID(customGUID);
    credentials.DebugSetInstallID(customInstallID);
    credentials.SetPlayerName(customPlayerName);
    credentials.SetSegment(customSegment);
    credentials.SetAppVersion(customAppVersion);
    // Comes after all five setters, so that what is saved includes each of the new values.
    credentials.Save();
}

void BackendTest::OnGui() {
    if (!backend) return;
    const Vec2 screen = Screen::Size();
    if (showGUI) {
        if (Gui::Button({0, 0, 110, rowHeight}, "Save Inventory")) SaveInventory();
        if (Gui::Button({110, 0, 110, rowHeight}, "Save Race")) SaveRace();
        if (Gui::Button({220, 0, 110, rowHeight}, "Get Leaderboard")) GetLeaderboard();
        if (Gui::Button({screen.x - 150, screen.y - rowHeight, 150, rowHeight}, "set custom credentials"))
            SetCustomCredentials();
    }
    if (showRaceDetails) DrawRaceDetails(0.5f * (screen - raceDetailsSize));
    if (showGUILog) {
        const Gui::Style blue{.color = Colors::blue};
        Gui::Label({0, rowHeight, screen.x, rowHeight}, "URL: " + operationUrl, blue);
        // The request ends at 47.5% of the width and the reply starts at 52.5%. On a screen 1000
        // wide, the request spans 125 to 475 and the reply 525 to 875.
        Gui::Label({0.475f * screen.x - logWidth, 2 * rowHeight, logWidth, 0.9f * screen.y}, operationRequest,
                   blue);
        Gui::Label({0.525f * screen.x, 2 * rowHeight, logWidth, 0.9f * screen.y}, operationResponse, blue);
    }
}

void BackendTest::DrawRaceDetails(Vec2 position) {
    Gui::Box({position.x, position.y, raceDetailsSize.x, raceDetailsSize.y}, "Race Details");
    // Draws a labelled row at height `y` within the box and returns the number typed there. Text
    // that is no integer gives back the old value, so the race keeps its last valid number.
    const auto edit = [&](float y, const char* name, int value) {
        Gui::Label({position.x + 10, position.y + y, 130, rowHeight}, name);
        const Rect field{position.x + 150, position.y + y, 140, rowHeight};
        return Strings::ParseInt(Gui::TextField(field, name, std::to_string(value))).value_or(value);
    };
    const int type = edit(40, "Race Type", static_cast<int>(race.RaceType));
    // The clamp keeps the cast within the range from 0 to `PVP`: a typed -3 becomes 0, and a
    // number that is too high becomes `PVP`.
    race.RaceType = static_cast<MissionTypes>(std::clamp(type, 0, static_cast<int>(MissionTypes::PVP)));
    Gui::Label({position.x + 10, position.y + 70, 280, 2 * rowHeight},
               "0-normal 1-finish 2-key 3-coin 4-energy 5-pvp");
    race.Track = edit(130, "Level ID", race.Track);
    race.TrackVersion = edit(160, "Version", race.TrackVersion);
}

void BackendTest::DescribeFields(Fields& fields) {
    fields("showGUI", showGUI);
    fields("showGUILog", showGUILog);
    fields("showRaceDetails", showRaceDetails);
    fields("customGUID", customGUID);
    fields("customInstallID", customInstallID);
    fields("customPlayerName", customPlayerName);
    fields("customSegment", customSegment);
    fields("customAppVersion", customAppVersion);
}

}  // namespace Brimo
