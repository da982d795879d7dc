/*
 * Runs the playtest panel and draws the run's clock. At the start it fills the selectors, reads
 * the stored tuning profiles and applies the selected one. Each press comes back through a
 * callback: profile choices are applied to the sphere and saved here, while level, model,
 * environment and spawnpoint choices are raised as events. The stored profile index and the
 * selectors' own selection are separate states, so handlers update them before calling methods
 * that read them.
 */
#include "debug/playtest/PlayTestController.h"

#include "debug/playtest/PropertySetter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "foundation/GameCommon.h"
#include "foundation/GameConfig.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/shell/MainScene.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"

namespace Brimo {

namespace {

constexpr int tuningStepCount = 15;
constexpr int modelCount = 6;
constexpr int environmentCount = 5;
constexpr int highestLevelID = 99;
constexpr int versionCount = 20;

/// Lets the profiles reach beyond the game's best sphere.
void WidenTuningRanges() {
    GameConfig::TOPSPEED_MIN = 16.0f;
    GameConfig::TOPSPEED_MAX = 24.0f;
    GameConfig::HANDLING_MIN = 0.9f;
    GameConfig::HANDLING_MAX = 1.8f;
    GameConfig::FORCE_LIMIT_GROUND = 720.0f;
}

}  // namespace

void PlayTestController::OnWake() {
    // Made on waking, because OnGui reads the timer each time it draws.
    runTimer = GameTimer::Create("GameTimer PlayTestContoller");
    runTimer->ResetTimer();
}

void PlayTestController::OnStart() {
    ShowSettingsPanel();
    // The buttons must exist before Load, which ends by selecting one of them.
    AddButtons();
    Load();
    HideSettingsPanel();
}

void PlayTestController::OnUpdate() {
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    // Space also restarts a run under way, from zero.
    runTimer->ResetTimer();
    runTimer->StartTimer();
}

void PlayTestController::OnGui() {
    constexpr int thousandthsPercent = 50;
    constexpr float top = 20.0f;
    constexpr Gui::Style large{.fontSize = 60.0f};
    constexpr Gui::Style small{.fontSize = large.fontSize * thousandthsPercent / 100.0f};

    // The GUI reads no markup, so the thousandths get a label of their own.
    const std::string time = GameCommon::FormatGameTime(runTimer->GetTime(), false, thousandthsPercent);
    // A time of the form A<tag>B</tag> splits into A, "tag>B" and "/tag>". The first piece is A,
    // and what follows '>' in the second is B. The pieces are views into the time string, which
    // must outlive them.
    const std::vector<std::string_view> pieces = Strings::Split(time, '<');
    const std::string_view seconds = pieces.front();
    const std::string_view thousandths = pieces.size() > 1 ? pieces[1].substr(pieces[1].find('>') + 1) : "";
    const Vec2 size = Gui::Measure(seconds, large);
    const Vec2 smallSize = Gui::Measure(thousandths, small);
    // Centres both labels as one. On a screen 1000 wide, with texts of 200 and 60, the first
    // starts at 370 and the second at 570.
    const float left = (Screen::Size().x - size.x - smallSize.x) * 0.5f;
    Gui::Label({left, top, size.x, size.y}, seconds, large);
    // Puts the small text four fifths of the way down the height difference, near the foot of the
    // large one. Heights of 60 and 30 give 20 + 0.8 * 30 = 44.
    Gui::Label({left + size.x, top + 0.8f * (size.y - smallSize.y), smallSize.x, smallSize.y}, thousandths,
               small);
}

void PlayTestController::ShowSettingsPanel() {
    settingsPanel->SetActive(true);
    Time::SetScale(0.0f);
}

void PlayTestController::HideSettingsPanel() {
    settingsPanel->SetActive(false);
    // Sets normal speed, whatever the scale was before the panel was shown.
    Time::SetScale(1.0f);
}

void PlayTestController::RefreshHorizontalLayouts() {
    for (const Ref<Selector>& selector : {sphereSelector, topSpeedSelector, handlingSelector})
        Layout::Rebuild(selector->GetTransform());
}

void PlayTestController::LoadNextScene() {
    std::vector<std::string> scenes = Scene::Names();
    std::erase(scenes, mainScene);
    // The position after the active scene. If the active scene is not in the list, as when it is
    // the main scene, find returns the end, the result lies past the list, and the first scene is
    // loaded. The list must hold at least one scene besides the main one.
    const auto next = std::ranges::find(scenes, Scene::ActiveName()) - scenes.begin() + 1;
    Scene::Load(scenes[next < std::ssize(scenes) ? next : 0]);
}

void PlayTestController::AddButtons() {
    sphereSelector->AddButtons(PlaytestData::profileCount,
                               {this, &PlayTestController::OnSphereButtonSelected});
    topSpeedSelector->AddButtons(tuningStepCount, {this, &PlayTestController::OnTopSpeedButtonSelected});
    handlingSelector->AddButtons(tuningStepCount, {this, &PlayTestController::OnHandlongButtonSelected});
    AddLevelButtons();
    modelSelector->AddButtons(modelCount, {this, &PlayTestController::OnModelButtonSelected});
    environmentSelector->AddButtons(environmentCount,
                                    {this, &PlayTestController::OnEnvironmentButtonSelected});
}

// Tries each pair of level and version, 99 * 20 = 1980 file checks, and makes buttons only for the
// bundles found.
void PlayTestController::AddLevelButtons() {
    int index = 0;
    for (int levelID = 1; levelID <= highestLevelID; ++levelID) {
        for (int version = 0; version < versionCount; ++version) {
            if (!IsLevelAvailableForLoading(levelID, version)) continue;
            // The index grows only with a button made, so it matches the button's place among the
            // selector's children, which SelectedLevel relies on. If level 1 has only versions 0
            // and 2, they get the indices 0 and 1.
            SelectorButtonLevel& button = SelectorButtonLevel::LoadSelectorButtonLevel(index++);
            button.offsetDisplayValue = 0;
            button.SetLevelID(levelID);
            button.SetLevelVersion(version);
            button.OnButtonLevelSelected.Add(this, &PlayTestController::OnLevelButtonSelected);
            levelSelector->AddButton(button);
        }
    }
}

bool PlayTestController::IsLevelAvailableForLoading(int levelID, int levelVersion) {
    return Files::Exists(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() /
                         ResourceHandler::GetLevelResourceName(levelID, levelVersion));
}

void PlayTestController::AddSpawnPointsButtons(int count) {
    // Another level may have another number of spawnpoints, so the row is replaced, not extended.
    spawnSelector->RemoveChildren();
    spawnSelector->AddSpawnButtons(count, {this, &PlayTestController::OnSpawnButtonSelected});
}

Ref<SelectorButtonLevel> PlayTestController::SelectedLevel() const {
    // A negative index means that nothing is selected.
    const int index = levelSelector->GetSelectedIndex();
    return index < 0
               ? nullptr
               : levelSelector->GetTransform().GetChildren()[index]->GetComponent<SelectorButtonLevel>();
}

void PlayTestController::Load() {
    WidenTuningRanges();
    data.SetDefault();
    // The stored index is used to reach into the array of 10 profiles, so a record with an index
    // outside 0 to 9 is rejected as a whole.
    if (!UserPrefs::LoadRecord(PlaytestData::key, data) || data.currentlySelected < 0 ||
        data.currentlySelected >= PlaytestData::profileCount) {
        Log::Info("Setting defaults PlayTest Data");
        // Needed again, since a rejected record has already overwritten the defaults set above.
        data.SetDefault();
        Save();
    }
    Log::Info(UserPrefs::GetString(PlaytestData::key));
    PostLoad();
}

void PlayTestController::Save() const {
    UserPrefs::SaveRecord(PlaytestData::key, data);
}

// Applies the loaded profile without saving it or raising the model event, unlike
// ApplySelectedProfile.
void PlayTestController::PostLoad() {
    sphereSelector->Select(data.currentlySelected);
    SetAccelerationAndTopSpeedSelectors(data.currentlySelected);
}

// Takes a profile's values from the 0 to 1 scale to physical ones, shows both and hands the
// physical ones to the sphere. The index must be from 0 to 9.
void PlayTestController::SetAccelerationAndTopSpeedSelectors(int index) {
    const PlaytestSphereProps& profile = data.spheresProps[index];
    const float topSpeed = GameCommon::GetPhysicalTopSpeed(profile.topSpeed);
    const float handling = GameCommon::GetPhysicalHandling(profile.handling);
    topSpeedLabel->text = fmt::format("Top Speed:\n{:g} (physical: {:g} )", profile.topSpeed, topSpeed);
    handlingLabel->text = fmt::format("Handling:\n{:g} (physical: {:g} )", profile.handling, handling);
    propertySetter->SetHandling(handling);
    propertySetter->SetTopSpeed(topSpeed);
}

void PlayTestController::ApplySelectedProfile() {
    SetAccelerationAndTopSpeedSelectors(data.currentlySelected);
    Save();
    FireSphereChanged();
}

void PlayTestController::FireSphereChanged() {
    const int index = modelSelector->GetSelectedIndex();
    // The selector counts from 0 and the models from 1, so button 2 gives the model with value 3.
    // With no choice made, the model is Ovi.
    OnSphereModelSelected.Raise(index < 0 ? DuravOdadidModels::Ovi
                                          : static_cast<DuravOdadidModels>(index + 1));
}

void PlayTestController::OnSphereButtonSelected(int index) {
    // Stored first, because ApplySelectedProfile reads the index from the data.
    data.currentlySelected = index;
    sphereSelector->Select(index);
    ApplySelectedProfile();
}

void PlayTestController::OnLevelButtonSelected(int buttonIndex, int levelID, int levelVersion) {
    // Listeners run before the selector is told of the choice. They get the level from the
    // arguments.
    OnLevelSelected.Raise(levelID, levelVersion);
    levelSelector->Select(buttonIndex);
}

void PlayTestController::OnModelButtonSelected(int index) {
    // Selected first, because FireSphereChanged asks the selector for the model.
    modelSelector->Select(index);
    FireSphereChanged();
}

void PlayTestController::OnEnvironmentButtonSelected(int index) {
    environmentSelector->Select(index);
    OnEnvironmentSelected.Raise(index);
}

}  // namespace Brimo
