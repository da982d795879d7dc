/*
 * Declares a carousel card that shows one sphere and passes a press on its buy button to the
 * listener, along with the index that SetDetails stored.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "menus/spheres/Carousel.h"

namespace Brimo {

class Image;
class Slider;
class Sprite;
class Text;
class UIButtonAngledText;
class UICoins;

/// The card of one sphere tier.
class SelectCurrentSphereCarouselItem : public CarouselItem {
public:
    enum class States { available, locked };

    Ref<Text> titleLabel;
    Ref<Image> sphereImage;
    Ref<Slider> sliderSpeed;
    Ref<Slider> sliderHandling;
    Ref<UICoins> displayPrice;
    Ref<UIButtonAngledText> buttonBuy;

    void SetListeners(Callback<int> onBuy) { OnBuy = std::move(onBuy); }
    void SetDetails(std::shared_ptr<Sprite> sprite, int index, float speed, float handling, int cost);
    void SetState(States state);
    void StarHighlight();
    void ShowUnlockAnimation(float delay);
    // Reports index 0 until SetDetails has run.
    void OnButtonBuy() { OnBuy(sphereIndex); }

private:
    // The sequence acts on this card's picture, so it is not left running on a disabled card.
    void OnDisable() override { unlockSequence.Kill(); }
    void ShowOffer(bool isShown);

    Callback<int> OnBuy;
    int sphereIndex = 0;
    Tween unlockSequence;
};

}  // namespace Brimo
