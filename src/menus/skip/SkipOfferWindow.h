#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

struct LevelSettings;

/// The base of the two windows that offer a skip to the next spawnpoint. They only grant skip items; the run
/// spends them.
class SkipOfferWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonGoNext;
    Ref<UIButton> buttonCancel;

    /// Puts the level's name in the title.
    virtual void SetDetails(const LevelSettings& levelDefinition);

protected:
    void Init() override;
    virtual void OnGoNextButton() = 0;
    /// For the close button too.
    virtual void OnCancelButton() { Hide(true); }
};

}  // namespace Brimo
