
/*
 * Builds the window where the player chooses a sphere before the start: a carousel of cards with
 * arrows, dots and two buttons below. BuildCard is the template for a card, and RegisterSphereCard
 * stores it under a resource path. BuildSphereWindow creates the window, then the carousel, and
 * only then the arrows, which are bound to that carousel.
 */
#include "content/map/MapContent.h"
#include "content/menus/UITemplate.h"
#include "content/spheres/SpherePortraits.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Resources.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/spheres/SelectCurrentSphereWindow.h"

namespace Brimo {
namespace {

using namespace UiKit;

constexpr Vec2 cardSize{280.0f, 400.0f};
// Distance from the middle of one card to the next: with cards 280 wide, 24 units stay free
// between them.
constexpr float cardPitch = 304.0f;
/// Wider than the widest screen.
constexpr float carouselWidth = 1900.0f;

// The caption covers -120 to -24 and the bar -16 to 120, so on a card 280 wide both sides keep a
// border of 20 units.
Slider& AddGauge(const Image& card, const std::string& name, float y, Color color) {
    Label(card, name + "Caption", Translate(name), {{-72, y}, {96, 26}},
          {Theme::smallSize, Theme::bodyFont, Theme::textMuted, TextAlignment::Left});
    return Bar(card, name, {{52, y}, {136, 16}}, false, color);
}

// Lays out an empty card: the picture, the title and the price get their contents later. The order
// of the parts is their drawing order, from the back to the front.
void BuildCard(GameObject& object) {
    auto& item = object.AddComponent<SelectCurrentSphereCarouselItem>();
    Image& card = Picture(item, "Card", ShapeSprite(UIShape::Rounded), {{}, cardSize}, Theme::raised);
    card.raycastTarget = true;
    // The button sits on the card's root and needs the picture below it to catch the pointer,
    // hence the raycastTarget above.
    object.AddComponent<Button>().targetGraphic = card;

    Picture(card, "Glow", ShapeSprite(UIShape::Glow), {{0, 46}, Vec2(276)}, Color::Hex(0x9fd8ff, 0.75f));
    item.sphereImage = Picture(card, "Sphere", nullptr, {{0, 46}, Vec2(204)});
    item.titleLabel = Label(card, "Title", "", {{0, 168}, {}}, {28.0f, Theme::titleFont});
    item.sliderSpeed = AddGauge(card, "Speed", -76.0f, Theme::highlight);
    item.sliderHandling = AddGauge(card, "Handling", -106.0f, Theme::gold);

    // The price has the same centre as the sphere and is added later, so it is drawn across it.
    item.displayPrice = Coins(card, "Price", {{0, 46}, {}}, UICoins::Style::PriceCoinsAvailable,
                              UICoins::Alignment::Center, 30.0f);
    // The buy button covers this for as long as the sphere is for sale.
    Label(card, "Owned", Translate("Owned"), {{0, -158}, {160, 36}},
          {Theme::bodySize, Theme::titleFont, Theme::textMuted});
    item.buttonBuy =
        TextButton(card, "Buy", Translate("Buy"), {{0, -158}, {210, 0}}, {Style::Default, Size::Medium});
    // The click goes to this card's own item, so the handler needs no index to know which sphere
    // is meant.
    item.buttonBuy->button->OnClick.Add(&item, &SelectCurrentSphereCarouselItem::OnButtonBuy);
    AddPulse(*item.buttonBuy);
}

Carousel& BuildCarousel(const UILayers& layers, const RectTransform& content) {
    const Place place{{0, 24}, {carouselWidth, cardSize.y}};
    auto& carousel = Add<SelectCurrentSphereCarousel>(content, "Carousel", place);
    // The clear image gives the strip a surface for the pointer in the gaps between the cards as
    // well.
    carousel.GetGameObject().AddComponent<Image>().color = Colors::clear;
    carousel.isCircular = false;
    carousel.itemWidth = cardPitch;
    carousel.itemHeight = cardSize.y;
    carousel.theCamera = layers.ui.mainUICamera;
    // The frame is a child of the content, not of the carousel, so it stays in the middle while
    // the cards slide past. At 292 by 412 it leaves 6 units round a card and does not reach the
    // neighbours, which begin 24 units away.
    carousel.clickTarget = Picture(content, "Chosen", ShapeSprite(UIShape::Frame),
                                   {place.position, cardSize + 12.0f}, Theme::highlight)
                               .GetRectTransform();
    return carousel;
}

// Makes a picture into a button that runs the given step. The picture must catch the pointer for
// that.
void AddArrow(const RectTransform& content, std::string name, Icon icon, float x, Callback<> step) {
    Image& arrow = Picture(content, std::move(name), IconSprite(icon), {{x, -232}, Vec2(48)});
    arrow.raycastTarget = true;
    arrow.GetGameObject().AddComponent<Button>().OnClick.Add(std::move(step));
}

}  // namespace

void BuildSphereWindow(const UILayers& layers) {
    auto& window =
        Window<SelectCurrentSphereWindow>(layers.windows, "SelectCurrentSphereWindow", {560.0f, ""});
    layers.ui.componentMenuUI->selectCurrentSphereWindow = window;
    const RectTransform& content = *window.content;
    window.spritesDuravOdadidModels = SpherePortraits();
    // The arrows below take the carousel from the window, so this has to be set first.
    window.carousel = BuildCarousel(layers, content);
    // One dot for a tier. The dots stand between the arrows, which are 104 units to either side at
    // the same height.
    window.pageDots = PageDots(content, "Dots", {{0, -232}, {}}, EconomyConfig::sphereTiersCount);
    AddArrow(content, "Left", Icon::ArrowLeft, -104.0f, {window.carousel, &Carousel::GoLeft});
    AddArrow(content, "Right", Icon::ArrowRight, 104.0f, {window.carousel, &Carousel::GoRight});

    window.buttonBack = TextButton(content, "Back", Translate("Back"), {{-370, -232}, {200, 0}});
    window.buttonNext =
        TextButton(content, "Start", Translate("Start"), {{370, -232}, {220, 0}}, {Style::Primary});
    window.buttonBackDecoration = Decorate(*window.buttonBack);
    window.buttonNextDecoration = Decorate(*window.buttonNext);
}

void RegisterSphereCard() {
    Resources::AddTemplate<RectTransform>("Prefabs/_MenuUI/SelectCurrentSphereCarouselItem", BuildCard);
}

}  // namespace Brimo
