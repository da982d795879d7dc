#pragma once

#include "engine/core/Callback.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class HelpGameplayWindow;
class SharedData;

/// Steps through the pages of the gameplay help: from the menu's help button, or before the very first run.
class MediatorShowHelp : public BaseMediator {
public:
    enum class ShowSource { ButtonHelp, Tutorial };

    /// `onFinishAction` runs when the player has read the last page, or closed the window.
    static Ref<MediatorShowHelp> Create(SharedData& shared, ShowSource showSource,
                                        Callback<> onFinishAction = {});

private:
    HelpGameplayWindow& Window() const;
    void OnOk();
    void Finish();
    void OnClose();
    void ShowInterstitial() const;

    Ref<SharedData> shared;
    ShowSource showSource = ShowSource::ButtonHelp;
    Callback<> onFinishAction;
    int currentPageIndex = 0;
};

}  // namespace Brimo
