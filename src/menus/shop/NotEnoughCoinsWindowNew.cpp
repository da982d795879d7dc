/*
 * Shows the shortage and a card for each of the four ways, and forwards the clicks to the
 * listeners. Each card's setter first calls `SetOption` for the look the cards share, then fills
 * in what only that card has. The window decides nothing itself: the caller says which ways are
 * available and which one to highlight.
 */
#include "menus/shop/NotEnoughCoinsWindowNew.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/GameCommon.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {

namespace {

void ShowAmount(UICoins& display, std::string amount) {
    display.SetValue(std::move(amount), false);
    display.Refresh();
}

// Without a listener nothing is run or logged. The event goes out after the action has returned,
// when the flow may have ended and a level been started, so nothing here may depend on the flow.
void RunAndReport(const Callback<>& action, const std::string& event) {
    if (!action) return;
    action();
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Firebase, event);
}

}  // namespace

void NotEnoughCoinsWindowNew::Init() {
    UIWindowScreen::Init();
    // The handlers look up their listener at the click, so `SetListeners` can replace the
    // listeners later without registering the buttons again.
    watch.button->AddListener({this, &NotEnoughCoinsWindowNew::OnButtonWatch});
    stars.button->AddListener({this, &NotEnoughCoinsWindowNew::OnButtonStars});
    record.button->AddListener({this, &NotEnoughCoinsWindowNew::OnButtonRecord});
    buy.button->AddListener({this, &NotEnoughCoinsWindowNew::OnButtonBuy});
    OnWindowClose.Add(this, [this] { OnClose(); });
}

void NotEnoughCoinsWindowNew::SetListeners(Callback<> onWatch, Callback<> onStars, Callback<> onRecord,
                                           Callback<> onBuy, Callback<> onClose) {
    OnWatch = std::move(onWatch);
    OnStars = std::move(onStars);
    OnRecord = std::move(onRecord);
    OnBuy = std::move(onBuy);
    OnClose = std::move(onClose);
}

void NotEnoughCoinsWindowNew::SetDetails(int missingAmount) {
    ShowAmount(*displayCoinsMissing, std::to_string(missingAmount));
}

void NotEnoughCoinsWindowNew::SetWatchDetails(const std::string& quantity, bool isEnabled, bool highlight) {
    SetOption(watch, quantity, isEnabled, highlight);
    // Exactly one of the two pictures is active, so a window shown again with other advice leaves
    // no stale one behind.
    imageWatchOn->GetGameObject().SetActive(isEnabled);
    imageWatchOff->GetGameObject().SetActive(!isEnabled);
}

void NotEnoughCoinsWindowNew::SetStarsDetails(const std::string& mission, const std::string& quantity,
                                              bool isEnabled, bool highlight) {
    SetOption(stars, quantity, isEnabled, highlight);
    stars.label->text = mission;
    displayStarsOn->SetActive(isEnabled);
    displayStarsOff->SetActive(!isEnabled);
}

void NotEnoughCoinsWindowNew::SetRecordDetails(const std::string& mission, const std::string& quantity,
                                               int time, bool isEnabled, bool highlight) {
    SetOption(record, quantity, isEnabled, highlight);
    record.label->text = mission;
    // Must follow `SetOption`, which has just set the title's colour: the icon and the time turn
    // white or grey along with it.
    iconTimeRecord->color = fieldTimeRecord->color = record.title->color;
    fieldTimeRecord->text = GameCommon::FormatGameTime(time, true, 80);
}

void NotEnoughCoinsWindowNew::SetBuyDetails(int packIndex, const std::string& packName,
                                            const std::string& quantity, const std::string& price,
                                            bool highlight) {
    // The pack card has no disabled state, so true is fixed here.
    SetOption(buy, quantity, true, highlight);
    buy.label->text = packName;
    labelPriceCoinPack->text = price;
    // Only the picture at `packIndex` stays active: index 1 shows the second and hides the others.
    // `std::ssize` is signed, like the index it is compared with.
    for (int i = 0; i < std::ssize(imagesCoinPack); ++i)
        imagesCoinPack[i]->GetGameObject().SetActive(i == packIndex);
}

void NotEnoughCoinsWindowNew::OnButtonStars() {
    RunAndReport(OnStars, "GetStars_click");
}

void NotEnoughCoinsWindowNew::OnButtonRecord() {
    RunAndReport(OnRecord, "BeatYourTime_click");
}

void NotEnoughCoinsWindowNew::SetOption(const Option& option, const std::string& quantity, bool isEnabled,
                                        bool highlight) const {
    // Disabled wins over highlighted, so a recommended way that is not available still gets the
    // disabled frame.
    option.border->sprite = !isEnabled  ? spriteBgItemDisabled
                            : highlight ? spriteBgItemSelected
                                        : spriteBgItemNormal;
    option.title->color = isEnabled ? Colors::white : colorDisabled;
    // A disabled card keeps only its frame and its greyed title. With the button gone, its
    // listener cannot be reached by a click.
    option.label->GetGameObject().SetActive(isEnabled);
    option.displayCoins->GetGameObject().SetActive(isEnabled);
    option.button->GetGameObject().SetActive(isEnabled);
    // Set even while hidden, so the amount is never left over from an earlier showing.
    ShowAmount(*option.displayCoins, quantity);
}

}  // namespace Brimo
