#include "debug/backend/ValidateWorldRecords.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/record/GameRecord.h"

namespace Brimo {
namespace {

constexpr int lastLevel = 39;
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
    Files::CreateFolder(OutputFile().parent_path());
    StartRoutine(CheckAll());
    Application::targetFrameRate = 600;
}

Routine ValidateWorldRecords::CheckAll() {
    co_await Wait::NextFrame();
    for (int levelID = 1; levelID <= lastLevel; ++levelID) {
        for (int version = 1; version <= lastVersion; ++version) {
            backend->GetFastestRace(levelID, version, {this, &ValidateWorldRecords::OnFastestRace});
            // Not until the callback: a reply that cannot be read has none.
            while (backend->IsBusy()) co_await Wait::NextFrame();
        }
    }
    status.insert(0, fmt::format("\n\nSEE OUTPUT FILE: {}\n\n\n", OutputFile().string()));
}

void ValidateWorldRecords::OnFastestRace(const std::optional<ResponseContentGetFastestRaceData>& reply) {
    if (!reply || !reply->Race) return;
    const BackendRace& race = *reply->Race;
    const GameRecord record(race.RaceData);
    if (!record.isValid) return;

    const float recordingTime = record.RecordingTime();
    const float diff = record.gameTimeInSeconds - recordingTime;
    const float error = std::abs(diff);
    const bool isOk = record.AgreesWithTime(record.gameTimeInSeconds);
    status.insert(
        0, fmt::format(
               "Level ID: {}  Version: {}\tGameTime: {:.3f}\t\tRecordingTime: {:.3f}\tdiff: {:+.3f}\t[{}]\n",
               race.Track, race.TrackVersion, record.gameTimeInSeconds, recordingTime, diff,
               isOk ? "OK" : "NOT OK"));
    if (isOk) return;

    outputText += fmt::format("{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t[NOT OK]{}{} \n", race.Track,
                              race.TrackVersion, record.gameTimeInSeconds, recordingTime, diff,
                              error > 1.0f ? "\t!!!" : "", error > 3.0f ? "\tOMG" : "");
    if (!Files::Write(OutputFile(), outputText))
        Log::Error("Cannot write {}: {}", OutputFile().string(), Files::LastError());
}

void ValidateWorldRecords::OnGui() {
    const Vec2 screen = Screen::Size();
    Gui::Label({0.01f * screen.x, 0.0f, 0.98f * screen.x, screen.y}, status, {.fontSize = 22.0f});
}

}  // namespace Brimo
