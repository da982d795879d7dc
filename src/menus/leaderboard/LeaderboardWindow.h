#pragma once

#include "level/LevelSettings.h"
#include "menus/leaderboard/LeaderboardUI.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class Sprite;
class UIButtonAngledIconText;
class UIButtonDecoration;

class LeaderboardWindow : public UIWindowScreen {
public:
    enum class ShowSource { LevelDetails, LevelFinish };

    Ref<LeaderboardUI> leaderboardUI;
    Ref<UIButtonAngledIconText> backButton;
    Ref<UIButtonAngledIconText> nextButton;
    Ref<UIButtonDecoration> nextButtonDecoration;
    std::shared_ptr<Sprite> spritePlay;
    std::shared_ptr<Sprite> spriteMap;

    void SetListeners(Callback<> onBack, Callback<> onNext);
    /// Before a run the window can be closed and leads on to the start; after one it leads to the map.
    void SetDetails(const LevelSettings& levelSettings, ShowSource showSource);

private:
    void Init() override;

    Callback<> OnBack;
    Callback<> OnNext;
};

}  // namespace Brimo
