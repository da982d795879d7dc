/*
 * Fills and animates one sphere card. SetDetails writes the content, while SetState decides the
 * tint and whether the price and the buy button show. ShowUnlockAnimation makes a locked card look
 * available without going through SetState.
 */
#include "menus/spheres/SelectCurrentSphereCarouselItem.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/core/Strings.h"
#include "foundation/text/I18NStaticString.h"
#include "menus/spheres/SphereLook.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

void SelectCurrentSphereCarouselItem::SetDetails(std::shared_ptr<Sprite> sprite, int index, float speed,
                                                 float handling, int cost) {
    buttonBuy->StopHightlight();
    sphereIndex = index;
    GetGameObject().name = "Item " + std::to_string(index);
    titleLabel->text = Strings::Fill(I18NStaticString::NJi300Size(), {std::to_string(index + 1)});
    // An unlock animation killed halfway leaves the picture shrunk, so the scale is reset here.
    sphereImage->GetTransform().SetLocalScale(Vec3(1.0f));
    sphereImage->sprite = std::move(sprite);
    // A speed of 0.5 gives a bar value of 0.07 + 0.93 * 0.5 = 0.535.
    sliderSpeed->SetValue(SphereLook::BarValue(speed));
    sliderHandling->SetValue(SphereLook::BarValue(handling));
    displayPrice->SetValue(std::to_string(cost), false);
    displayPrice->Refresh();
}

void SelectCurrentSphereCarouselItem::SetState(States state) {
    sphereImage->color = state == States::locked ? Color::Hex(0x2d2d2d, 0xe8 / 255.0f) : Colors::white;
    ShowOffer(state == States::locked);
}

void SelectCurrentSphereCarouselItem::StarHighlight() {
    // Both SetDetails and SetState stop the highlight, so it has to be started after them.
    buttonBuy->StartHightlight();
}

void SelectCurrentSphereCarouselItem::ShowUnlockAnimation(float delay) {
    // The offer goes at once, but the picture keeps its dark tint through the delay, until
    // AppendReveal turns it white at zero scale.
    ShowOffer(false);
    // Two sequences running together would both drive the picture's scale.
    unlockSequence.Kill();
    unlockSequence = SphereLook::AppendReveal(
        Tween::Sequence(this, TweenClock::Unscaled).AppendInterval(delay), *sphereImage);
}

void SelectCurrentSphereCarouselItem::ShowOffer(bool isShown) {
    buttonBuy->StopHightlight();
    buttonBuy->GetGameObject().SetActive(isShown);
    displayPrice->GetGameObject().SetActive(isShown);
}

}  // namespace Brimo
