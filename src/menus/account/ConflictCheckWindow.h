#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class UIButtonAngledText;

/// Shown while the server is asked about a conflict. It can be cancelled only after a countdown.
class ConflictCheckWindow : public UIWindowScreen {
public:
    Ref<UIButtonAngledText> cancelButton;
    Ref<Text> counterLabel;

    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetListeners(Callback<> onCancel) { OnCancel = std::move(onCancel); }
    void SetCanceButtonActive(bool isActive);
    /// 0 hides it.
    void SetCounterLabel(int value);
    void StartCountdown();

private:
    void Init() override;
    void OnCancelButton();

    Callback<> OnCancel;
    Tween countdownSequence;
};

}  // namespace Brimo
