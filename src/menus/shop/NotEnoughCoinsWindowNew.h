/*
 * Declares the widgets, sprites and listeners of the shortage window. Each card has a setter of
 * its own, and these can be called in any order, as no two touch the same card. The listeners have
 * to be set before a button is used, because the watch and buy handlers call theirs without a
 * check.
 */
#pragma once

#include "engine/core/Color.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class Sprite;
class UIButtonAngled;
class UICoins;

/// Says how many coins are missing, and offers four ways to get them.
class NotEnoughCoinsWindowNew : public UIWindowScreen {
public:
    /// What the card of each way has.
    struct Option {
        Ref<Image> border;
        Ref<Text> title;
        Ref<Text> label;
        Ref<UICoins> displayCoins;
        Ref<UIButtonAngled> button;
    };

    // The title colour of a way that is not available; the record's icon and time take it over.
    static constexpr Color colorDisabled = Color::Hex(0x888A8F);

    Ref<UICoins> displayCoinsMissing;
    Option watch, stars, record, buy;
    // The On picture shows while a video is available, the Off one otherwise. The stars pair below
    // works the same way.
    Ref<Image> imageWatchOn, imageWatchOff;
    Ref<GameObject> displayStarsOn, displayStarsOff;
    Ref<Image> iconTimeRecord;
    Ref<Text> fieldTimeRecord;
    /// One for each pack.
    std::vector<Ref<Image>> imagesCoinPack;
    Ref<Text> labelPriceCoinPack;
    std::shared_ptr<Sprite> spriteBgItemNormal, spriteBgItemSelected, spriteBgItemDisabled;

    // All five have the same type, so the compiler will not notice two in the wrong order.
    void SetListeners(Callback<> onWatch, Callback<> onStars, Callback<> onRecord, Callback<> onBuy,
                      Callback<> onClose);
    void SetDetails(int missingAmount);
    void SetWatchDetails(const std::string& quantity, bool isEnabled, bool highlight);
    void SetStarsDetails(const std::string& mission, const std::string& quantity, bool isEnabled,
                         bool highlight);
    void SetRecordDetails(const std::string& mission, const std::string& quantity, int time, bool isEnabled,
                          bool highlight);
    // Takes no `isEnabled`, unlike the other three, because a pack can always be bought.
    void SetBuyDetails(int packIndex, const std::string& packName, const std::string& quantity,
                       const std::string& price, bool highlight);

    void OnButtonWatch() { OnWatch(); }
    void OnButtonStars();
    void OnButtonRecord();
    void OnButtonBuy() { OnBuy(); }

private:
    void Init() override;
    void SetOption(const Option& option, const std::string& quantity, bool isEnabled, bool highlight) const;

    Callback<> OnWatch, OnStars, OnRecord, OnBuy, OnClose;
};

}  // namespace Brimo
