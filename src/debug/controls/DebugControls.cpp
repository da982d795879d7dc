/*
 * Opens a debug menu after a run of taps in a zone, and draws its tabs and the page chosen there.
 * OnUpdate counts the taps and hides or restores the game's interface; OnGui sets the standard
 * button size and then calls the page's method, which relies on that size. Importing an inventory
 * or changing the test segment writes the new progress to the preferences first and then goes
 * through ReloadWithStoredProgress, which keeps the old progress in memory from being saved over
 * it. Several pages draw nothing outside the menu state.
 */
#include "debug/controls/DebugControls.h"

#include "debug/playtest/DebugRespawner.h"
#include "economy/Economy.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/UserInventory.h"
#include "economy/social/SocialManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Screen.h"
#include "foundation/session/ABTesting.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/visual/PlayerNameSphereDisplay.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "services/ads/AdController.h"
#include "sound/SoundConfigurationHolder.h"
#include "sound/SoundController.h"
#include "states/StateMenu.h"
#include "ui/items/UIButton.h"

namespace Brimo {

namespace {

constexpr int tapsToOpen = 7;
// With a count of 4, the page offers segments 49 to 52.
constexpr int firstTestSegment = 49;
constexpr int testSegmentCount = 4;
// Deleted when the segment is changed, so that the new segment does not start with progress or
// analytics data of the old one.
constexpr const char* keysOfASegment[] = {"UserInventory", "StoredPVPData", "StoredPVPChallengeData",
                                          "StoredAnalyticsData", "StoredAnalyticsOnboardingData"};

/// Any JSON object without a version would pass for an empty inventory of an old one.
struct InventoryHeader {
    // ImportInventory refuses 0 and below, so this default stands for a text that names no
    // version.
    int version = 0;

    void DescribeFields(Fields& fields) { fields("version", version); }
};

// Works on a copy of the style, so the colour does not spread to the shared skin.
Gui::Style InColor(Gui::Style style, Color color) {
    style.color = color;
    return style;
}

std::shared_ptr<AudioClip> LoadClip(const std::string& name) {
    return Resources::Load<AudioClip>(DebugControls::soundFolder + name);
}

}  // namespace

void DebugControls::DescribeFields(Fields& fields) {
    fields("useSecretGestureForMenu", useSecretGestureForMenu);
    fields("showDebugRespawner", showDebugRespawner);
    fields("hide_All_UI", hide_All_UI);
}

void DebugControls::OnUpdate() {
    UpdateHiddenUI();
    if (useSecretGestureForMenu && !showingMenu) CheckSectretGesture();
    if (debugRespawner) debugRespawner->GetGameObject().SetActive(showingMenu && showDebugRespawner);
}

void DebugControls::UpdateHiddenUI() {
    // Leaves when the interface is already as wanted: active with hide_All_UI off, or inactive
    // with it on. The search through the scene below therefore runs on a change and not in each
    // frame.
    if (!shared->UI || shared->UI->GetGameObject().IsActiveSelf() != hide_All_UI) return;
    shared->UI->GetGameObject().SetActive(!hide_All_UI);
    // The exchange empties the list as it is walked, so names hidden earlier are shown once and
    // the list starts afresh. A name may have gone since it was hidden, hence the test.
    for (const Ref<GameObject>& name : std::exchange(hiddenNames, {})) {
        if (name) name->SetActive(true);
    }
    if (!hide_All_UI) return;
    for (const Ref<PlayerNameSphereDisplay>& name : Scene::FindComponents<PlayerNameSphereDisplay>()) {
        hiddenNames.push_back(name->GetGameObject());
        name->GetGameObject().SetActive(false);
    }
}

void DebugControls::CheckSectretGesture() {
    const TapZone::Outcome outcome = zone.Update();
    // A miss starts the count again, while an outcome that is neither a miss nor a tap leaves it
    // alone.
    if (outcome == TapZone::Outcome::Miss) consecutiveValidTaps = 0;
    // The count goes up on a tap alone, because the second test is not reached otherwise. The
    // seventh tap in a row passes both tests and opens the menu.
    if (outcome != TapZone::Outcome::Tap || ++consecutiveValidTaps < tapsToOpen) return;
    consecutiveValidTaps = 0;
    showingMenu = true;
}

bool DebugControls::IsInMenu() const {
    // The cast gives null for another kind of state and also for no state at all, so both count as
    // outside the menu.
    return dynamic_cast<const StateMenu*>(stateMachine->CurrentState()) != nullptr;
}

void DebugControls::OnGui() {
    if (hide_All_UI || !economy || !showingMenu) return;
    // Written to the shared skin, so the pages drawn below use this size without setting it
    // themselves.
    Gui::Skin().label.fontSize = Gui::Skin().button.fontSize = Screen::Width() > 1000 ? 18.0f : 12.0f;
    const Vec2 screen = Screen::Size();
    const float w = standardButtonWidth = 0.1f * screen.x;
    const float h = standardButtonHeight = 0.06f * screen.y;

    constexpr std::pair<const char*, void (DebugControls::*)()> pages[] = {
        {"Social", &DebugControls::DrawSocialData},
        {"Inventory", &DebugControls::DrawImportExportButtons},
        {"Segments", &DebugControls::DrawABTestButtons},
        {"Sounds", &DebugControls::DrawWindowSoundsSelector},
        {"Interstitials", &DebugControls::DrawAdsButtons}};
    for (int i = 0; i < std::ssize(pages); ++i) {
        // On a screen 1000 wide, w is 100: the tabs start at 250, 350, 450, 550 and 650, and are
        // 98 wide, which leaves a gap of 2.
        const Rect tab{(2.5f + static_cast<float>(i)) * w, 0.1f * screen.y, w - 2.0f, h};
        if (Gui::Button(tab, pages[i].first,
                        InColor(Gui::Skin().button, i == page ? Colors::yellow : Colors::white)))
            page = i == page ? -1 : i;
    }
    if (page >= 0) (this->*pages[page].second)();
}

void DebugControls::DrawSocialData() {
    constexpr Color magenta{1.0f, 0.0f, 1.0f};
    const Vec2 screen = Screen::Size();
    Gui::Label({0.002f * screen.x, 0.15f * screen.y, 0.5f * screen.x, 0.1f * screen.y},
               fmt::format("Social autenticated:{}\n id:{}\n name:{}", SocialManager::IsAuthenticated(),
                           SocialManager::GetUserId(), SocialManager::GetUserName()),
               InColor(Gui::Skin().label, magenta));
}

// Changes the inventory in memory; saving is left to the caller. With level 4 as the highest,
// level 5 is added, and level 4 gets the time for one star if it has no best time yet. Nothing
// happens when there are no settings for the next level.
void DebugControls::UnlockNextLevel() {
    UserInventory& inventory = economy->Debug_GetUserInvetory();
    const int highest = inventory.GetHighestUnlockedLevelID();
    const LevelSettings* const next = economy->GetLevelSettings(highest + 1);
    if (!next) return;
    inventory.AddLevel(next->levelID, next->levelVersion);
    const LevelSettings* const previous = economy->GetLevelSettings(highest);
    if (previous && economy->GetUserLevelData(highest)->bestTime <= 0)
        inventory.SetBestTime(highest, previous->levelVersion, previous->GetTimeForStars(1), 1);
}

void DebugControls::ReloadWithStoredProgress() {
    // Comes first: the economy still holds the old progress, and a save before the reload would
    // overwrite what the caller has just stored.
    economy->allowSave = false;
    if (shared->progressManager) {
        // The progress manager may be absent. If there is one, it is stopped before its queued
        // inventories are superseded, as those also date from before the change.
        shared->progressManager->StopUntilReload();
        shared->progressManager->SupersedeQueuedInventories();
    }
    UserPrefs::Save();
    Scene::Reload();
}

std::string DebugControls::ExportInventory() const {
    UserInventory& inventory = economy->Debug_GetUserInvetory();
    // Brings the stored list of levels up to date.
    inventory.ToSecuredJson();
    return Json::ToText(inventory, Json::Layout::Indented);
}

bool DebugControls::ImportInventory(const std::string& json) {
    UserInventory inventory = UserInventory::CreateInstance(json, false);
    // The version is read last, from a text that has passed the other tests. A refusal returns
    // before Save, so the stored progress stays untouched.
    if (json.empty() || inventory.corrupted || inventory.nonconvertible ||
        Json::FromText<InventoryHeader>(json).version <= 0) {
        Log::Warning("Import refused: the text is no inventory that this version can read");
        return false;
    }
    inventory.Save();
    ReloadWithStoredProgress();
    return true;
}

void DebugControls::DrawImportExportButtons() {
    const float w = standardButtonWidth;
    const float h = standardButtonHeight;
    const auto row = [&](float fromBottom) {
        // Counts button heights up from the bottom edge to the top of the button. With a height of
        // 60 on a screen 1000 high, row 4 starts at 760 and row 5 above it at 700.
        return Rect{Screen::Size().x - 2.0f * w, Screen::Size().y - fromBottom * h, w, h};
    };
    if (Gui::Button(row(4), "Export")) Desktop::SetClipboard(ExportInventory());
    if (Gui::Button(row(5), "Import")) ImportInventory(Desktop::GetClipboard());
    if (IsInMenu() && Gui::Button(row(6), "Unlock next level")) {
        UnlockNextLevel();
        // Here the economy itself holds the change, so it does the saving;
        // ReloadWithStoredProgress would forbid that.
        economy->Save();
        // The map shows the levels that were owned when it was built.
        Scene::Reload();
    }
}

void DebugControls::DrawABTestButtons() {
    if (!IsInMenu()) return;
    const float w = standardButtonWidth;
    const float h = standardButtonHeight;
    for (int i = 0; i < testSegmentCount; ++i) {
        const auto segment = static_cast<ABTestSegments>(firstTestSegment + i);
        // The first segment starts 7 button heights above the bottom edge and the fourth 4 above
        // it, so the list runs downwards.
        const Rect rect{Screen::Size().x - 2.0f * w, Screen::Size().y + static_cast<float>(i - 7) * h,
                        2.0f * w, h};
        const Color color = segment == ABTesting::CurrentABTestSegment() ? Colors::yellow : Colors::white;
        if (!Gui::Button(rect, EnumName(segment), InColor(Gui::Skin().button, color))) continue;
        for (const char* key : keysOfASegment) UserPrefs::DeleteKey(key);
        // Stored, not only deleted, so that no older copy of the preferences brings the old one back.
        UserInventory().Save();
        ABTesting::Debug_SetCurrentABTestSegment(segment);
        Log::Info("ab test segment changed: ABTesting.CurrentABTestSegment = {}", EnumName(segment));
        // Last, because the reload has to find both the empty inventory and the new segment in
        // place.
        ReloadWithStoredProgress();
    }
}

void DebugControls::DrawWindowSoundsSelector() {
    if (!IsInMenu()) return;
    constexpr float width = 160.0f;
    const float height = Screen::Size().y;
    const Gui::Style style = InColor(Gui::Skin().button, Colors::yellow);
    SoundConfigurationHolder& sounds = *shared->soundController->DEBUG_GetSoundConfigurationHolder();

    selectedSoundIndex = Gui::SelectionGrid({0.0f, 0.2f * height, width, 0.7f * height}, selectedSoundIndex,
                                            soundsNames, style);
    // The exchange stores the new choice and returns the old one, so a clip is loaded when the
    // choice changes and not on each draw. Opening and closing a window share the clip.
    if (std::exchange(currentSelectedSoundIndex, selectedSoundIndex) != selectedSoundIndex)
        sounds.WindowOpen = sounds.WindowClose = LoadClip(soundsNames[selectedSoundIndex]);
    selectedClickIndex = Gui::SelectionGrid({width, 0.2f * height, width, 0.5f * height}, selectedClickIndex,
                                            clicksNames, style);
    if (std::exchange(currentSelectedClickIndex, selectedClickIndex) != selectedClickIndex)
        sounds.Click = LoadClip(clicksNames[selectedClickIndex]);
}

void DebugControls::DrawAdsButtons() {
    if (!IsInMenu()) return;
    using enum InterstitialAdPlacement;
    // Places rows in button heights from the middle of the screen. With a height of 60 on a screen
    // 1000 high, the status box from -2 over 3 rows spans 380 to 560, where the refresh button at
    // row 1 begins. The three ad buttons follow at 680, 740 and 800.
    const auto rows = [&](float belowMiddle, float count = 1.0f) {
        return Rect{0.0f, Screen::Size().y / 2.0f + belowMiddle * standardButtonHeight,
                    2.0f * standardButtonWidth, count * standardButtonHeight};
    };
    const Gui::Style style = InColor(Gui::Skin().button, Colors::yellow);
    const int level = economy->GetHighestUnlockedLevelID();

    Gui::Box(rows(-2, 3));
    Gui::Label(rows(-2, 3),
               fmt::format("Interstitial Status (AB:{})\n\tCanShow ChangeScreen: {}\n\tCanShow Respawn: "
                           "{}\n\tCanShow FinishLevel: {}",
                           EnumName(ABTesting::CurrentABTestSegment()), canShowChangeScreen, canShowRespawn,
                           canShowFinishLevel),
               {.fontSize = Screen::Size().x / 85.0f, .color = Colors::yellow});
    if (Gui::Button(rows(1), "refresh can show", style)) {
        // The answers are kept until the next click, so the box shows the state at the last
        // refresh, which may differ from what holds now.
        canShowChangeScreen = AdController::CanShowInterstitial(ChangeScreen, level);
        canShowRespawn = AdController::CanShowInterstitial(Respawn, level);
        canShowFinishLevel = AdController::CanShowInterstitial(FinishLevel, level);
        shared->menuUI->buttonRemoveAds->StartHightlight();
    }
    float row = 3.0f;
    for (const InterstitialAdPlacement placement : {ChangeScreen, Respawn, FinishLevel}) {
        if (Gui::Button(rows(row++), "ShowAd: " + EnumName(placement), style))
            AdController::ShowInterstitial(placement, {}, level);
    }
}

}  // namespace Brimo
