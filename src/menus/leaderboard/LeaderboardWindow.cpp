/*
 * Dresses one window for two occasions, before a run and after it, and passes its two buttons on
 * to whoever listens.
 */
#include "menus/leaderboard/LeaderboardWindow.h"

#include "foundation/text/I18NStaticString.h"
#include "ui/items/UIButtonAngledIconText.h"
#include "ui/items/UIButtonDecoration.h"

namespace Brimo {

void LeaderboardWindow::Init() {
    UIWindowScreen::Init();
    // The lambda looks up OnNext at the press, so SetListeners can come after Init or replace the
    // callbacks later.
    nextButton->AddListener({this, [this] { OnNext(); }});
    backButton->AddListener({this, [this] { OnBack(); }});
}

void LeaderboardWindow::SetListeners(Callback<> onBack, Callback<> onNext) {
    OnBack = std::move(onBack);
    OnNext = std::move(onNext);
}

void LeaderboardWindow::SetDetails(const LevelSettings& levelSettings, ShowSource showSource) {
    const bool isBeforeRun = showSource == ShowSource::LevelDetails;
    SetWindowTitle(levelSettings.levelName);
    // After a run the window's own close button and a click outside are both off, which leaves the
    // back and next buttons.
    closeWithClickOutside = isBeforeRun;
    closeButton->GetGameObject().SetActive(isBeforeRun);
    nextButton->SetText(isBeforeRun ? I18NStaticString::Start() : I18NStaticString::Map());
    nextButton->SetIcon(isBeforeRun ? spritePlay : spriteMap);
    Refresh();
    nextButton->Refresh();
    nextButtonDecoration->Refresh();
}

}  // namespace Brimo
