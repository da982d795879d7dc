/*
 * Asks the backend for the fastest race of each level in versions 1 to 9, one request at a time,
 * and compares the game time in the record with the length of its recording. CheckAll sends a
 * request and waits; OnFastestRace takes the reply and counts it as missing, unreadable or
 * checked, with isAnswered and replyFailure linking the two. Lines go to the front of status,
 * which OnGui draws, so the summary ends up on top. Disagreeing races are also gathered in
 * outputText and written to a file.
 */
#include "debug/backend/ValidateWorldRecords.h"

#include <ranges>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/record/GameRecord.h"
#include "level/LevelSettingsData.h"

namespace Brimo {
namespace {

constexpr int lastVersion = 9;

}  // namespace

std::filesystem::path ValidateWorldRecords::OutputFile() {
    return Application::DataFolder() / "Temp" / "world_records_test.txt";
}

void ValidateWorldRecords::OnStart() {
    backend = ResourceHandler::LoadBackend();
    backend->SetLoadingIndicator(nullptr);
    backend->SetPlayerName(Settings::GetString(nameSetting));
    backend->SetSegment(0);
    backend->OnReplyFailed.Add(this, &ValidateWorldRecords::OnReplyFailed);
    Files::CreateFolder(OutputFile().parent_path());
    StartRoutine(CheckAll());
    // CheckAll polls the backend once a frame, so a high frame rate shortens the gap between a
    // reply and the next request.
    Application::targetFrameRate = 600;
}

Routine ValidateWorldRecords::CheckAll() {
    co_await Wait::NextFrame();
    for (const int levelID : LevelSettingsData::CreateInstance().levelData | std::views::keys) {
        for (int version = 1; version <= lastVersion; ++version) {
            // Both are reset before the request, or an answer or failure left from the previous
            // one would be counted for this one.
            isAnswered = false;
            replyFailure.clear();
            backend->GetFastestRace(
                levelID, version,
                {this, std::bind_front(&ValidateWorldRecords::OnFastestRace, this, levelID, version)});
            while (backend->IsBusy()) co_await Wait::NextFrame();
            // The backend can stop being busy without OnFastestRace having run; without this line
            // such a race would appear in no count.
            if (!isAnswered) NoteUnreadable(levelID, version, "no reply came");
        }
    }
    status.insert(0, Summary());
}

void ValidateWorldRecords::OnFastestRace(int levelID, int version,
                                         const std::optional<ResponseContentGetFastestRaceData>& reply) {
    isAnswered = true;
    // Tested before the race itself, so that a failed reply without a race counts as unreadable
    // and not as missing.
    if (!replyFailure.empty()) return NoteUnreadable(levelID, version, replyFailure);
    if (!reply || !reply->Race) {
        ++tally.missing;
        return;
    }
    Check(*reply->Race);
}

void ValidateWorldRecords::Check(const BackendRace& race) {
    const GameRecord record(race.RaceData);
    if (!record.isValid) return NoteUnreadable(race.Track, race.TrackVersion, "its record cannot be decoded");

    ++tally.checked;
    const float recordingTime = record.RecordingTime();
    // Positive when the record claims more time than was recorded: 62.5 s claimed and 61.2 s
    // recorded give +1.300. If that is a mismatch, its line in the file gets "!!!" but not "OMG",
    // which needs more than 3 s.
    const float diff = record.gameTimeInSeconds - recordingTime;
    const float error = std::abs(diff);
    const bool isOk = record.AgreesWithTime(record.gameTimeInSeconds);
    status.insert(
        0, fmt::format(
               "Level ID: {}  Version: {}\tGameTime: {:.3f}\t\tRecordingTime: {:.3f}\tdiff: {:+.3f}\t[{}]\n",
               race.Track, race.TrackVersion, record.gameTimeInSeconds, recordingTime, diff,
               isOk ? "OK" : "NOT OK"));
    if (isOk) return;

    ++tally.disagreeing;
    outputText += fmt::format("{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t[NOT OK]{}{} \n", race.Track,
                              race.TrackVersion, record.gameTimeInSeconds, recordingTime, diff,
                              error > 1.0f ? "\t!!!" : "", error > 3.0f ? "\tOMG" : "");
    WriteMismatches();
}

void ValidateWorldRecords::NoteUnreadable(int levelID, int version, std::string_view why) {
    ++tally.unreadable;
    status.insert(0, fmt::format("Level ID: {}  Version: {}\t[UNREADABLE] {}\n", levelID, version, why));
}

void ValidateWorldRecords::WriteMismatches() {
    writeFailure.clear();
    // The whole text is passed on each mismatch, header included, so a later write that works
    // makes up for an earlier one that failed.
    if (Files::Write(OutputFile(), outputText)) return;
    writeFailure = Files::LastError();
    Log::Error("Cannot write {}: {}", OutputFile().string(), writeFailure);
}

std::string ValidateWorldRecords::Summary() const {
    std::string where;
    if (tally.disagreeing == 0) {
        where = "No race disagrees, so no file was written";
    } else if (writeFailure.empty()) {
        where = "SEE OUTPUT FILE: " + OutputFile().string();
    } else {
        where =
            fmt::format("THE OUTPUT FILE COULD NOT BE WRITTEN: {} ({})", OutputFile().string(), writeFailure);
    }
    return fmt::format("\n\nRaces checked: {}, disagreeing: {}, missing: {}, unreadable: {}\n{}\n\n\n",
                       tally.checked, tally.disagreeing, tally.missing, tally.unreadable, where);
}

void ValidateWorldRecords::OnGui() {
    const Vec2 screen = Screen::Size();
    Gui::Label({0.01f * screen.x, 0.0f, 0.98f * screen.x, screen.y}, status, {.fontSize = 22.0f});
}

}  // namespace Brimo
