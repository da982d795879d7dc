/*
 * Shows the tier and sphere picture that a level requires, and passes a press of its buy button to
 * the callback given to SetListeners.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "gameplay/visual/DuravOdadidModels.h"
#include "ui/items/UIButtonAngledText.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Shows which sphere a level needs.
class LevelLockedWindow : public UIWindowScreen {
public:
    /// By model.
    std::vector<std::shared_ptr<Sprite>> spritesDuravOdadidModels;
    Ref<Text> labelTier;
    Ref<Image> imageSphere;
    Ref<UIButtonAngledText> buttonBuy;

    void SetDetails(int tier, DuravOdadidModels model) {
        labelTier->text = std::to_string(tier);
        // The enum value is the index, so the sprites must be stored in enum order; `at` throws
        // std::out_of_range when a model has no entry.
        imageSphere->sprite = spritesDuravOdadidModels.at(static_cast<std::size_t>(model));
    }
    void SetListeners(Callback<> onBuy) { OnBuy = std::move(onBuy); }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonBuy->AddListener({this, [this] { OnBuy(); }});
    }

    Callback<> OnBuy;
};

}  // namespace Brimo
