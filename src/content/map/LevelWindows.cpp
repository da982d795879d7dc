
/*
 * Builds the windows that the map opens for levels and arenas, and hands their parts to the window
 * classes through public fields. BuildLevelWindows makes the details, purchase and locked-level
 * windows at once and stores them in the MenuUI. The two arena windows are instead registered as
 * templates, with builders that fill in an object they are given. Labels made with an empty text
 * and pictures made with a null sprite are placeholders for content that is not chosen here.
 */
#include "content/map/MapContent.h"
#include "content/menus/LeaderboardWindows.h"
#include "content/menus/UITemplate.h"
#include "content/spheres/SpherePortraits.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Resources.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/details/LevelDetailsWindowNew.h"
#include "menus/details/LevelMissionLabel.h"
#include "menus/leaderboard/LeaderboardPercent.h"
#include "menus/map/ArenaWindow.h"
#include "menus/map/BuyLevelWindow.h"
#include "menus/map/LevelLockedWindow.h"

namespace Brimo {
namespace {

using namespace UiKit;

constexpr TextLook caption{Theme::bodySize, Theme::bodyFont, Theme::textMuted};
constexpr ButtonLook primary{Style::Primary};
constexpr auto reward = UICoins::Style::Reward;
constexpr auto centered = UICoins::Alignment::Center;

// Uses window.content, so the window must be assembled first. `x` counts from the middle of the
// bottom edge, and `text` is shown as given, so callers translate it.
UIButtonAngledText& MainButton(const UIWindowScreen& window, std::string name, std::string text, float x,
                               float width = 280.0f) {
    auto& button = TextButton(*window.content, std::move(name), std::move(text),
                              {{x, 36}, {width, 0}, Anchor::bottom}, primary);
    Decorate(button);
    return button;
}

// Fills the left card, which spans -460 to -80 across. The card of AddTargets begins at -74, so
// widening either one makes them overlap.
void AddRecord(LevelDetailsWindowNew& window) {
    const Image& card =
        Panel(*window.content, "Record", {{-270, 48}, {380, 260}}, Theme::sunken.WithAlpha(0.6f));
    Label(card, "Caption", Translate("Your best time"), {{0, 94}, {320, 36}}, caption);
    window.timePlayerField = Label(card, "BestTime", "", {{0, 30}, {320, 80}}, {64.0f, Theme::numberFont});
    window.leaderboardButton = IconButton(card, "Leaderboard", Icon::Trophy, {{0, -72}, {130, 0}});
    window.leaderboardPercent = BuildLeaderboardPercent(card, {{-76, -72}, {140, 48}});
}

void AddTargets(LevelDetailsWindowNew& window) {
    constexpr float pitch = 156.0f;
    constexpr float starSize = 110.0f;
    const Image& card =
        Panel(*window.content, "Targets", {{196, 48}, {540, 260}}, Theme::sunken.WithAlpha(0.6f));
    // The width puts the centers of the outer stars exactly over the outer columns: 2 * 156 + 110
    // = 422, and half of that less half a star is 156.
    window.starsDisplayBig = Stars(card, "Stars", {{0, 52}, {2.0f * pitch + starSize, starSize}});
    // The columns are added from left to right, so an index in either list means the same star.
    // The lists are appended to, so this must run once for a window.
    for (const float x : {-pitch, 0.0f, pitch}) {
        window.timeStarsLabels.push_back(
            Label(card, "Time", "", {{x, -36}, {pitch - 10.0f, 40}}, {30.0f, Theme::numberFont}));
        window.coinStarsDisplays.push_back(Coins(card, "Reward", {{x, -84}, {}}, reward, centered, 24.0f));
    }

    // The small stars and the mission take up the same space as the columns above, so showing both
    // sets at once would draw one over the other.
    window.starsDisplaySmall = Stars(card, "AllStars", {{0, 68}, {260, 76}});
    // An empty box around the plate and its reward, so that one object is enough to show or hide
    // the two together.
    const RectTransform& mission = Box(card, "Mission", {{0, -14}, {}});
    window.missionDisplay = mission.GetGameObject();
    auto& plate = Panel(mission, "Plate", {{}, {256, 52}}).GetGameObject().AddComponent<LevelMissionLabel>();
    // The component gets its text field before SetLabel is called, so that there is a label to
    // work on.
    plate.label = Label(plate, "Text", "", {}, {28.0f, Theme::titleFont});
    plate.SetLabel(Translate("Beat your record"), true);
    window.coinMissionDisplay =
        Coins(mission, "Reward", {{0, -66}, {}}, reward, centered, Theme::headingSize);
}

// Sits below the record card, at the same x and width. The tip is a child of the plate, so it
// moves and hides with the switch.
void AddItemSwitch(LevelDetailsWindowNew& window) {
    const RectTransform& area = Box(*window.content, "Item", {{-270, 36}, {380, 64}, Anchor::bottom});
    window.UseItemObj = area.GetGameObject();
    UIAngledImage& plate = Panel(area, "UseItem", {{}, {380, 64}});
    // The plate itself is the button, so a press anywhere on it counts, not just on the box.
    window.useItemBtn = MakeButton(plate);
    Picture(plate, "Icon", IconSprite(Icon::Skip), {{-26, 0}, Vec2(34), Anchor::right}, Theme::highlight);
    Label(plate, "Text", Translate("Start further on"), {{4, 0}, {230, 40}});

    // The words are labels, so both languages have the same pictures.
    window.selectImgVideo_CN = window.selectImgVideo_EN = IconSprite(Icon::BoxTicked);
    window.unSelectImgVideo_CN = window.unSelectImgVideo_EN = IconSprite(Icon::Box);
    window.tipsImg_CN = window.tipsImg_EN = IconSprite(Icon::ArrowLeft);
    // Shared by the ticked and the empty box, so that the mark stays put when one takes the
    // other's place.
    const Place box{{28, 0}, Vec2(38), Anchor::left};
    window.selectImgVideo = Picture(plate, "On", nullptr, box, Theme::accent);
    window.unSelectImgVideo = Picture(plate, "Off", nullptr, box, Theme::textMuted);
    // The window keeps both the picture and its object, and the two fields must refer to the same
    // one.
    window.selectImg = window.selectImgVideo->GetGameObject();
    window.unSelectImg = window.unSelectImgVideo->GetGameObject();

    // Relative to the plate, this spans -80 to 140 in the window: from the switch's right edge to
    // 60 short of the Play button, which starts at 200.
    const RectTransform& tips = Box(plate, "Tips", {{300, 0}, {220, 64}});
    window.ItemTips = tips.GetGameObject();
    window.tipsImg = Picture(tips, "Arrow", nullptr, {{}, Vec2(28), Anchor::left}, Theme::gold);
    Label(tips, "Text", Translate("A skip item starts you at the first respawn point"),
          {{34, 0}, {190, 72}, Anchor::left},
          {Theme::smallSize, Theme::bodyFont, Theme::gold, TextAlignment::Left, true});
}

// The window must exist before the Add functions run, since they parent their parts to its
// content. The title is left empty. Play ends at 460, close to the right side of the targets card
// at 466.
LevelDetailsWindowNew& BuildDetails(const RectTransform& parent) {
    auto& window = Window<LevelDetailsWindowNew>(parent, "LevelDetailsWindowNew", {480.0f, ""});
    AddRecord(window);
    AddTargets(window);
    AddItemSwitch(window);
    window.nextButton = TextButton(*window.content, "Play", Translate("Play"),
                                   {{330, 36}, {260, 0}, Anchor::bottom}, primary);
    return window;
}

// The level's name and the price start out blank, as one window serves whichever level is to be
// bought.
BuyLevelWindow& BuildBuy(const RectTransform& parent) {
    auto& window = Window<BuyLevelWindow>(parent, "BuyLevelWindow", {380.0f, Translate("Unlock level")});
    window.labelTitle = Label(*window.content, "Level", "", {{0, 84}, {700, 90}}, {68.0f, Theme::titleFont});
    window.displayCoins =
        Coins(*window.content, "Price", {{0, -4}, {}}, UICoins::Style::PriceCoinsAvailable, centered, 44.0f);
    window.buttonBuy = MainButton(window, "Buy", Translate("Unlock"), 0.0f);
    return window;
}

// Splits the window in two: the sphere at x = -240 and the words and button around x = 170. A part
// that moves should keep to its column.
LevelLockedWindow& BuildLocked(const RectTransform& parent) {
    auto& window =
        Window<LevelLockedWindow>(parent, "LevelLockedWindow", {400.0f, Translate("Level locked")});
    const RectTransform& content = *window.content;
    window.spritesDuravOdadidModels = SpherePortraits();
    // Made before the sphere so that it lies behind it; it is 120 larger and shows 60 all round.
    Picture(content, "Glow", ShapeSprite(UIShape::Glow), {{-240, -10}, Vec2(380)},
            Theme::highlight.WithAlpha(0.6f));
    window.imageSphere = Picture(content, "Sphere", nullptr, {{-240, -10}, Vec2(260)});
    Label(content, "Caption", Translate("This level needs a better sphere"), {{170, 100}, {480, 40}},
          caption);
    // The row spaces its children, so they have no place of their own, and their order of creation
    // is the order of reading: the word, then the number.
    const RectTransform& row = Row(content, "Needed", {{170, 14}, {400, 100}}, 20.0f);
    Label(row, "Word", Translate("Tier"), {}, {60.0f, Theme::titleFont});
    window.labelTier = Label(row, "Tier", "", {}, {Theme::hugeSize, Theme::titleFont, Theme::gold});
    window.buttonBuy = MainButton(window, "Buy", Translate("Get sphere"), 170.0f, 320.0f);
    return window;
}

// The part that both arena windows share. T has to be a window with a `buttonOk`. Assembly comes
// before MainButton, which needs the content, and the caller adds its labels to the window that is
// returned.
template <class T>
T& BeginArenaWindow(GameObject& object, std::string name) {
    object.name = std::move(name);
    T& window = object.AddComponent<T>();
    AssembleWindow(window, {400.0f, {}});
    window.buttonOk = MainButton(window, "OK", Translate("OK"), 0.0f);
    return window;
}

// A single tall text area above the button, which leaves room for a description of several lines.
void BuildLockedArena(GameObject& object) {
    auto& window = BeginArenaWindow<LockedArenaWindow>(object, "LockedArenaWindow");
    window.descriptionText =
        Label(*window.content, "Description", "", {{0, 50}, {800, 230}}, {Theme::titleSize});
}

// Three lines from top to bottom, the number and the name in large type with the smaller caption
// between them.
void BuildUnlockedArena(GameObject& object) {
    auto& window = BeginArenaWindow<UnlockedArenaWindow>(object, "UnlockedArenaWindow");
    window.labelStars = Label(*window.content, "Stars", "", {{0, 130}, {}}, {56.0f, Theme::titleFont});
    window.labelArena = Label(*window.content, "Arena", "", {{0, 56}, {}}, caption);
    window.labelArenaName = Label(*window.content, "Name", "", {{0, -4}, {}}, {56.0f, Theme::titleFont});
}

}  // namespace

// Expects the MenuUI to be there already, as its pointer is used unchecked. All three windows
// share one parent layer.
void BuildLevelWindows(const UILayers& layers) {
    MenuUI& menu = *layers.ui.componentMenuUI;
    menu.buyLevelWindow = BuildBuy(layers.windows);
    menu.levelLockedlWindow = BuildLocked(layers.windows);
    menu.levelDetailsWindowNew = BuildDetails(layers.windows);
}

// Just files the builders. The paths are the keys by which the windows are loaded, so they must
// match the loading side letter for letter and be registered before the first load.
void RegisterLevelWindows() {
    Resources::AddTemplate<RectTransform>("Prefabs/_MenuUI/LockedArenaWindow", BuildLockedArena);
    Resources::AddTemplate<RectTransform>("Prefabs/_MenuUI/UnlockedArenaWindow", BuildUnlockedArena);
}

}  // namespace Brimo
