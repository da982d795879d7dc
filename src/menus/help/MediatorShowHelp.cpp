/*
 * Opens the help window on its first page and lets each OK lead to the next, until OK on the last
 * page ends the flow in Finish. Closing the window ends it in OnClose instead. Both ways destroy
 * the flow and run onFinishAction, while showSource decides about the delay, the logging and the
 * advertisement.
 */
#include "menus/help/MediatorShowHelp.h"

#include "economy/IEconomy.h"
#include "foundation/SharedData.h"
#include "menus/AdBreaks.h"
#include "menus/MenuUI.h"
#include "menus/help/HelpGameplayWindow.h"
#include "services/KelvorUtils.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

namespace {

/// Lets the level be seen before the tutorial covers it.
constexpr float tutorialDelay = 0.4f;

void LogPagesRead(int count) {
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Firebase, "guide" + std::to_string(count));
}

}  // namespace

Ref<MediatorShowHelp> MediatorShowHelp::Create(SharedData& shared, ShowSource showSource,
                                               Callback<> onFinishAction) {
    auto& flow = shared.mediatorManager->Add<MediatorShowHelp>();
    flow.shared = shared;
    flow.showSource = showSource;
    flow.onFinishAction = std::move(onFinishAction);

    HelpGameplayWindow& window = flow.Window();
    // Set on every opening, because the window is shared and would keep the delay of the last one.
    window.SetShowDelay(showSource == ShowSource::Tutorial ? tutorialDelay : 0.0f);
    window.OnWindowClose.Add(&flow, &MediatorShowHelp::OnClose);
    window.Show(false);
    window.SetListeners({&flow, &MediatorShowHelp::OnOk});
    window.GoToPage(0, true);
    return flow;
}

HelpGameplayWindow& MediatorShowHelp::Window() const {
    return *shared->menuUI->helpGameplayWindow;
}

void MediatorShowHelp::OnOk() {
    // With 4 pages, OK on index 3 finishes.
    if (currentPageIndex + 1 == Window().PageCount()) return Finish();
    Window().GoToPage(++currentPageIndex, false);
    // The index has already moved on, so it equals the number of pages read: going from the first
    // page to the second logs 1.
    if (showSource == ShowSource::Tutorial && KelvorUtils::isNewUser()) LogPagesRead(currentPageIndex);
}

void MediatorShowHelp::Finish() {
    Window().Hide(false);
    DestroyMediator();
    onFinishAction();
    // The tutorial logs the full page count and tries no advertisement, so none comes before the
    // first run.
    if (showSource == ShowSource::Tutorial) {
        LogPagesRead(Window().PageCount());
    } else {
        ShowInterstitial();
    }
}

void MediatorShowHelp::OnClose() {
    // Leaving early still counts as a use of the help button, so an advertisement is tried here as
    // well.
    if (showSource == ShowSource::ButtonHelp) ShowInterstitial();
    DestroyMediator();
    onFinishAction();
}

void MediatorShowHelp::ShowInterstitial() const {
    AdBreaks::TryShowInterstitial(*shared->economy, InterstitialAdPlacement::FinishLevel);
}

}  // namespace Brimo
