/*
 * Builds the windows that deal with coins and purchases, and stores them where the menus look for
 * them. Small helpers place a card and its title, amount and button, and the window builders
 * combine these into rows of four. Each builder fills the window's fields with the parts it has
 * made, leaving prices, amounts and some labels to be written later. BuildShopWindows runs the
 * builders in stacking order and needs the MenuUI component to be in place already.
 */
#include "content/menus/ShopWindows.h"

#include "content/menus/Notice.h"
#include "content/menus/ShopArt.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/shop/CoinShopWindow.h"
#include "menus/shop/MediatorCoinShop.h"
#include "menus/shop/NotEnoughCoinsWindow.h"
#include "menus/shop/NotEnoughCoinsWindowNew.h"
#include "menus/shop/RemoveAdsWindow.h"

namespace Brimo {

namespace {

using namespace UiKit;
using Shortage = NotEnoughCoinsWindowNew;

// Equal to the extent that the card sprite is painted with, so the cut corners and the rim keep
// their proportions.
constexpr Vec2 cardSize{228.0f, 372.0f};
// Leaves a gap of 12 between cards that are 228 wide.
constexpr float cardPitch = 240.0f;
// On a card.
constexpr Place packPlace{{0, 50}, {200, 160}};
constexpr Place buttonPlace{{0, -144}, {180, 0}};

// Centres a row of four on the window: slots 0 to 3 land at x = -360, -120, 120 and 360. The card
// starts with the normal look.
Image& AddCard(const UIWindowScreen& window, std::string name, int slot, float y) {
    return Picture(*window.content, std::move(name), CardSprite(CardLook::Normal),
                   {{(static_cast<float>(slot) - 1.5f) * cardPitch, y}, cardSize});
}

Text& AddCardTitle(const Image& card, std::string title) {
    // Measured from the card's centre, the title spans y = 137 to 177, inside the darker band that
    // the sprite has from 130 up to its top at 186.
    return Label(card, "Title", std::move(title), {{0, 157}, {196, 40}}, {Theme::bodySize, Theme::titleFont});
}

UICoins& AddAmount(const Image& card, float y) {
    return Coins(card, "Coins", {{0, y}, {200, 44}}, UICoins::Style::Reward, UICoins::Alignment::Center,
                 Theme::headingSize);
}

/// Its label is written to directly, so it is given the whole button to stand in.
UIButtonAngledText& AddPriceButton(const Image& card) {
    UIButtonAngledText& button = TextButton(card, "Buy", "", buttonPlace, {Style::Primary, Size::Medium});
    button.textField->GetRectTransform().Stretch(Theme::gap, 0.0f, Theme::gap, 0.0f);
    // Price texts differ in length, so a long one gets smaller instead of running over the edge.
    button.textField->shrinkToFit = true;
    return button;
}

// Makes what the four options have in common. The button stays empty, since three options take a
// play button and one takes a price, so the caller must set it.
Shortage::Option AddOption(const Shortage& window, std::string name, int slot, const char* title) {
    Image& card = AddCard(window, std::move(name), slot, -40.0f);
    // Braces evaluate their entries from left to right, so the title, label and amount are added
    // to the card in this order. The entries must follow the order of Option's fields.
    return {card,
            AddCardTitle(card, Translate(title)),
            Label(card, "Label", "", {{0, -42}, {200, 32}}, {.size = 22, .color = Theme::textMuted}),
            AddAmount(card, -84.0f),
            {}};
}

UIButtonAngled& AddPlayButton(const Image& card, std::string name, const char* text) {
    return IconTextButton(card, std::move(name), Icon::Play, Translate(text), buttonPlace,
                          {Style::Primary, Size::Medium});
}

// Groups three stars under one box of no size, so that the whole cluster can be switched through
// the single object returned.
GameObject& AddStarCluster(const Image& card, std::string name, Icon icon, Color tint) {
    RectTransform& cluster = Box(card, std::move(name), {packPlace.position, {}});
    // The big middle star comes last so that it lies over the two smaller ones.
    for (const Place& place :
         {Place{{-62, -14}, Vec2(66.0f)}, Place{{62, -14}, Vec2(66.0f)}, Place{{0, 8}, Vec2(92.0f)}})
        Picture(cluster, "Star", IconSprite(icon), place, tint);
    return cluster.GetGameObject();
}

// Fills the four slots in a row: video, stars, record and coin pack. Options with an on and an off
// picture get both at the same place, and both are left active here, so showing just one of them
// is up to the window.
void AddOptions(Shortage& window) {
    window.watch = AddOption(window, "Video", 0, "Free coins");
    const Image& video = *window.watch.border;
    window.watch.label->text = Translate("Watch a video");
    window.watch.button = AddPlayButton(video, "Watch", "Watch");
    window.imageWatchOn =
        Picture(video, "On", IconSprite(Icon::Video), {packPlace.position, Vec2(124.0f)}, Theme::highlight);
    window.imageWatchOff = Picture(video, "Off", IconSprite(Icon::Video), {packPlace.position, Vec2(124.0f)},
                                   Shortage::colorDisabled);

    window.stars = AddOption(window, "Stars", 1, "Get 3 stars");
    const Image& stars = *window.stars.border;
    window.stars.button = AddPlayButton(stars, "Play", "Play");
    window.displayStarsOn = AddStarCluster(stars, "On", Icon::Star, Colors::white);
    window.displayStarsOff = AddStarCluster(stars, "Off", Icon::StarPlain, Shortage::colorDisabled);

    window.record = AddOption(window, "Record", 2, "Beat your time");
    const Image& record = *window.record.border;
    window.record.button = AddPlayButton(record, "Play", "Play");
    window.iconTimeRecord = Picture(record, "Clock", IconSprite(Icon::Clock), {{0, 70}, Vec2(92.0f)});
    window.fieldTimeRecord =
        Label(record, "Time", "", {{0, 0}, {200, 40}}, {Theme::headingSize, Theme::numberFont});

    window.buy = AddOption(window, "Pack", 3, "Buy coins");
    const Image& pack = *window.buy.border;
    UIButtonAngledText& price = AddPriceButton(pack);
    // The button and its text field are stored apart, because the price is written straight into
    // the field.
    window.buy.button = price;
    window.labelPriceCoinPack = price.textField;
    // The pictures of the packs lie on the same spot, and a picture's position in the list is its
    // pack index. Keep the order, or an index will show the wrong heap.
    for (int i = 0; i < CoinShopWindow::packCount; ++i)
        window.imagesCoinPack.push_back(Picture(pack, "Picture", CoinPackSprite(i), packPlace));
}

// The two parts meet near the middle: the right-aligned label ends at x = 0 and the left-aligned
// amount begins at 16. The gap therefore stays the same whatever the length of the translation or
// the number.
UICoins& AddMissingCoins(const UIWindowScreen& window, float y) {
    Label(*window.content, "Missing", Translate("You still need"), {{-150, y}, {300, 40}},
          {.size = 28, .alignment = TextAlignment::Right});
    return Coins(*window.content, "MissingCoins", {{116, y}, {200, 44}}, UICoins::Style::Reward,
                 UICoins::Alignment::Left, Theme::titleSize);
}

Shortage& AddShortageWindow(const Component& parent) {
    auto& window =
        Window<Shortage>(parent, "NotEnoughCoinsWindowNew", {520.0f, Translate("Not enough coins")});
    // The window receives the three looks as sprites, so it can change a card's background without
    // knowing about their paths.
    window.spriteBgItemNormal = CardSprite(CardLook::Normal);
    window.spriteBgItemSelected = CardSprite(CardLook::Selected);
    window.spriteBgItemDisabled = CardSprite(CardLook::Disabled);
    window.displayCoinsMissing = AddMissingCoins(window, 186.0f);
    AddOptions(window);
    return window;
}

// A lower window without cards: the missing amount and a single button that leads to buying.
NotEnoughCoinsWindow& AddOlderShortageWindow(const Component& parent) {
    auto& window =
        Window<NotEnoughCoinsWindow>(parent, "NotEnoughCoinsWindow", {260.0f, Translate("Not enough coins")});
    window.displayCoins = AddMissingCoins(window, 30.0f);
    window.buttonBuy = Notice::AddButton(window, "Buy", Translate("Buy coins"));
    return window;
}

CoinShopWindow& AddCoinShopWindow(const Component& parent) {
    // One title per pack, in pack order, since the loop below uses the same index for the title,
    // the picture and the purchase.
    const CoinShopWindow::PackTexts titles = MediatorCoinShop::GetCoinsPackNames();
    auto& window = Window<CoinShopWindow>(parent, "CoinShopWindow", {470.0f, Translate("Coin shop")});
    for (int i = 0; i < CoinShopWindow::packCount; ++i) {
        const Image& card = AddCard(window, "Pack " + std::to_string(i + 1), i, -14.0f);
        // Picture and amount sit at y = 36 and -76, not at 50 and -84 as on a shortage card,
        // because there is no label between them here.
        Picture(card, "Picture", CoinPackSprite(i), {{0, 36}, packPlace.size});
        UIButtonAngledText& button = AddPriceButton(card);
        // The index is copied, so each button buys its own pack. The window is held by reference
        // and must outlive the listener.
        button.AddListener({&window, [&window, i] { window.OnButtonBuy(i); }});
        window.packTitles[i] = AddCardTitle(card, titles[i]);
        window.packCoins[i] = AddAmount(card, -76.0f);
        window.packPrices[i] = button.textField;
    }
    return window;
}

RemoveAdsWindow& AddRemoveAdsWindow(const Component& parent) {
    auto& window =
        Window<RemoveAdsWindow>(parent, "RemoveAdsWindow", {Notice::height, Translate("Remove ads")});
    // The message starts empty and is kept in contentText so that it can be written later.
    window.contentText = Notice::Fill(window, Icon::NoAds, Theme::text, "");
    window.contentText->fontSize = Theme::titleSize;
    window.buttonYes = Notice::AddButton(window, "Buy", Translate("Buy"));
    return window;
}

}  // namespace

// Later windows lie on top, so the coin shop is added after both shortage windows and can open
// over them. Changing the order would change what covers what.
void BuildShopWindows(const UILayers& layers) {
    MenuUI& menu = *layers.ui.componentMenuUI;
    menu.notEnoughCoinsWindowNew = AddShortageWindow(layers.windows);
    menu.notEnoughCoinsWindow = AddOlderShortageWindow(layers.windows);
    layers.ui.coinShopWindow = AddCoinShopWindow(layers.windows);
    layers.ui.removeAdsWindow = AddRemoveAdsWindow(layers.windows);
}

}  // namespace Brimo
