/*
 * Runs a designer's level in the harness and handles what comes after a run. At the start it takes
 * the services and the game state from the debug controller and opens the level file named in the
 * settings, if there is one. The interface is drawn anew on each GUI pass from the state's flags
 * and the current notice. Opening the last run packs the recording into `lastRun`, which both the
 * ghost race and the upload then read.
 */
#include "debug/harness/PlaytestScene.h"

#include "debug/harness/DebugController.h"
#include "debug/harness/StateDebugGame.h"
#include "debug/overlays/HudStats.h"
#include "debug/playtest/PlayTestController.h"
#include "debug/replay/SaveRecordPanel.h"
#include "economy/backend/Backend.h"
#include "economy/backend/RaceRules.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/Gameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/LevelFile.h"

namespace Brimo {

namespace {

// Goes into the race and to the backend alike, so the two names agree.
constexpr const char* playerName = "Playtest";

}  // namespace

void PlaytestScene::OnStart() {
    shared = debugController->GetSharedData();
    // Relies on `DebugController::OnWake` having registered the state under this type.
    game = std::static_pointer_cast<StateDebugGame>(
        debugController->GetStateMachine()->GetStateForClass(typeid(StateDebugGame)));
    Level::OnLevelInit.Add(this, &PlaytestScene::OnLevelInit);
    // Stands until something better is known: a file that opens clears it, and one that fails puts
    // its error here.
    notice = "Choose a level under Settings.";
    const std::string file = Settings::GetString(levelSetting);
    hasLevelFile = !file.empty();
    if (hasLevelFile) OpenLevelFile(file);
}

void PlaytestScene::OpenLevelFile(std::filesystem::path file) {
    // The name as given wins over the shipped folder, which is taken from the path of level 1.
    // When neither exists, the name goes on unchanged to the loader.
    const std::filesystem::path shipped = LevelFile::PathOf(1).parent_path() / file;
    if (!Files::Exists(file) && Files::Exists(shipped)) file = shipped;
    try {
        // The state applies the controller's environment to a level before initialising it, so the
        // file's own number has to be stored there. A failed load leaves the old number.
        debugController->environment = LevelFile::LoadPlayable(file).controller->environmentID;
        notice.clear();
    } catch (const DataError& error) {
        Log::Error(error.what());
        notice = error.what();
    }
}

void PlaytestScene::OnLevelInit() {
    notice.clear();
    shared->playtestUI->AddSpawnPointsButtons(shared->level->GetAllSpawnpointsNum());
    HudStats::refresh = true;
}

void PlaytestScene::OnUpdate() {
    if (game->runInProgress) notice.clear();
    if (hasLevelFile && Input::GetKeyDown(KeyCode::F5)) Scene::Reload();
}

void PlaytestScene::OnGui() {
    constexpr Vec2 buttonSize{150.0f, 44.0f};
    // Lays out on a canvas 750 units high whatever the screen: 1920 by 1080 gives a width of about
    // 1333 and a scale of 1.44 both ways.
    const Vec2 screen(750.0f * Screen::Aspect(), 750.0f);
    Gui::SetScale(Screen::Size() / screen);
    const Gui::Style style{.fontSize = 22.0f, .alignment = TextAlignment::Center};
    if (hasLevelFile && Gui::Button({174.0f, 12.0f, buttonSize.x, buttonSize.y}, "Reload (F5)", style))
        Scene::Reload();
    // The reload button above is still offered when the playtest UI is unset or its settings are
    // open.
    if (!shared->playtestUI || shared->playtestUI->settingsPanel->IsActiveSelf()) return;

    // An open panel keeps the button, which is also what closes it.
    const bool offersLastRun =
        game->HasFinished() || shared->playtestUI->saveRecordPanel->GetGameObject().IsActiveSelf();
    if (offersLastRun &&
        Gui::Button({screen.x - buttonSize.x - 12.0f, 90.0f, buttonSize.x, buttonSize.y}, "Last run", style))
        ToggleLastRun();
    if (notice.empty()) return;
    const float width = screen.x * 0.45f;
    // Estimates the wrapped lines, counting on 90% of the width for text. In a box 600 wide, a
    // notice measuring 1200 gives 1200 / 540, so 3 lines and a height of 96.
    const float lines = std::ceil(Gui::Measure(notice, style).x / (0.9f * width));
    Gui::Box({(screen.x - width) * 0.5f, 110.0f, width, 18.0f + 26.0f * lines}, notice, style);
}

void PlaytestScene::ToggleLastRun() {
    PlayTestController& ui = *shared->playtestUI;
    if (ui.saveRecordPanel->GetGameObject().IsActiveSelf()) return ui.saveRecordPanel->Hide();
    const GameRecord* const recorded = shared->gameRecorder->GetGameRecord();
    if (!recorded) return;

    const PhysicalSphere& sphere = *Gameplay::Instance()->physicalSphere;
    // A copy, so that the changes below do not reach the recorder's own record.
    GameRecord record = *recorded;
    record.sphereModel = debugController->debugModel;
    const Ref<SelectorButtonLevel> bundle = ui.SelectedLevel();
    // Encoded whether or not a tier is found below, so there is something to race against in
    // either case. Without a bundle, track and version are 0.
    lastRun = {.UserName = playerName,
               .Track = bundle ? bundle->GetLevelID() : 0,
               .TrackVersion = bundle ? bundle->GetLevelVersion() : 0,
               .RaceType = MissionTypes::Finish,
               .SphereModel = record.sphereModel,
               .SphereSpeed = sphere.topSpeed,
               .SphereHandling = sphere.handling,
               .Time = ui.runTimer->GetTime(),
               .Respawns = game->runDeaths,
               .RaceData = record.Encode()};
    // The server takes only a run of one of the game's spheres, told alike in the race and its record.
    if (const std::optional<int> tier =
            RaceRules::TierOf(record.sphereModel, sphere.topSpeed, sphere.handling))
        RaceRules::Complete(lastRun, record, *tier);
    // A run on a level file has no bundle to be replayed in.
    ui.saveRecordPanel->Show(
        {this, &PlaytestScene::RaceAgainstLastRun},
        bundle && shared->backend ? Callback<>(this, &PlaytestScene::SaveLastRun) : nullptr,
        fmt::format("Time: {}\nDeaths: {}", ui.runTimer->ToString(), game->runDeaths));
}

void PlaytestScene::RaceAgainstLastRun() {
    // Has to come before the ghost is loaded, since it unloads the game records. It also clears
    // the finished run, so the next steering begins a new one.
    game->ClearForNewLevel();
    game->Start();
    shared->gameRecordPlayer->LoadGameRecord(GameRecord(lastRun.RaceData), true, lastRun.SphereModel, false,
                                             lastRun.UserName);
    shared->gameRecordPlayer->StartPlaying();
}

void PlaytestScene::SaveLastRun() {
    shared->backend->SetPlayerName(playerName);
    shared->backend->SaveRace(
        lastRun, {this, [this](const std::optional<ResponseContentSaveRaceData>& saved) {
                      notice = saved ? fmt::format("Saved as race {} for the replay scene.", saved->RaceId)
                                     : "The server did not take the race.";
                  }});
}

}  // namespace Brimo
