#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Names the price of ad removal, and hands the purchase to its listener.
class RemoveAdsWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonYes;
    Ref<Text> contentText;

    void SetListener(Callback<> removeAds) { mRemoveAds = std::move(removeAds); }
    void Show(bool instant) override;
    void OnYesButton();

private:
    void Init() override;

    Callback<> mRemoveAds;
};

}  // namespace Brimo
