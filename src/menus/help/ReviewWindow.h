#pragma once

#include "services/KelvorUtils.h"
#include "ui/items/UIButton.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Asks for a rating in the store. The menus use the publisher's `ReviewView` instead.
class ReviewWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonReviwe;
    Ref<UIButton> buttonRefuse;

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonReviwe->AddListener({this, &ReviewWindow::OnButtonReview});
        buttonRefuse->AddListener({this, [this] { Hide(true); }});
    }
    void OnButtonReview() {
        Hide(true);
        KelvorUtils::OpenReviewURL();
    }
};

}  // namespace Brimo
