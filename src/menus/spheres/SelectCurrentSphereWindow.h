#pragma once

#include "economy/IEconomy.h"
#include "menus/spheres/SelectCurrentSphereCarouselItem.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class PageDotsDisplay;
class UIButtonAngled;
class UIButtonDecoration;

/// The five spheres on a carousel, to buy one or to pick one for a run. Spheres go by index, their tier - 1.
class SelectCurrentSphereWindow : public UIWindowScreen {
public:
    Ref<Carousel> carousel;
    /// By model.
    std::vector<std::shared_ptr<Sprite>> spritesDuravOdadidModels;
    Ref<UIButtonAngled> buttonBack, buttonNext;
    Ref<UIButtonDecoration> buttonBackDecoration, buttonNextDecoration;
    Ref<PageDotsDisplay> pageDots;

    void Show(bool instant) override;
    void Hide(bool instant) override;

    /// The next and the back button are there only when they have a listener.
    void SetListeners(Callback<int> onBuy, Callback<int> onNext, Callback<> onBack, Callback<int> onClose,
                      int levelID);
    /// With an index of -1 the carousel stays where it is.
    void SetDetails(const IEconomy::SpheresAvailability& availability, int selectedIndex);
    void GoToIndex(int index, bool instant) { carousel->SetIndex(index, instant); }
    /// Suggests buying a sphere.
    void DoHighlight(int index);
    void DoUnlock(int index, float delay);

private:
    void Init() override;
    SelectCurrentSphereCarouselItem& CreateCarouselItem();
    void OnSphereBuy(int index) { OnBuy(index); }
    void OnButtonNext();
    void OnButtonBack();
    void OnCloseWindow() { OnClose(carousel->GetIndex()); }

    Callback<int> OnNext;
    Callback<> OnBack;
    Callback<int> OnClose;
    Callback<int> OnBuy;
    std::vector<Ref<SelectCurrentSphereCarouselItem>> carouselItems;
    IEconomy::SpheresAvailability spheresAvailability{};
    int currLevelId = 0;
};

}  // namespace Brimo
