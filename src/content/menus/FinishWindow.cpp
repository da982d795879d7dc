/*
 * Builds the window shown after a level: the time, stars and best time on the left, four rows for
 * rewards, leaderboard and free coins on the right, and three buttons below. Helper functions each
 * fill one part and store its controls in the window's fields. Texts and marks that depend on the
 * run stay empty here. Unlike a window that is registered with a menu, the finished one is
 * returned, and the caller has to keep it.
 */
#include "content/menus/LeaderboardWindows.h"
#include "content/menus/RunContent.h"
#include "content/menus/UITemplate.h"
#include "content/ui/UIArt.h"
#include "content/ui/UiKit.h"
#include "foundation/text/I18NStaticString.h"
#include "menus/finish/LevelFinishWindowNew.h"
#include "menus/leaderboard/LeaderboardPercent.h"

namespace Brimo {
namespace {

using namespace UiKit;

// The columns are centred at -240 and 240. With rows 440 wide, the right one spans 20 to 460,
// which keeps it clear of the middle.
constexpr float columnX = 240.0f;
constexpr Vec2 rowSize{440.0f, 64.0f};
constexpr TextLook caption{Theme::bodySize, Theme::titleFont, Theme::textMuted};

/// The rows on the right, from the top.
Place RowPlace(int index) {
    // Rows are 64 high and 84 apart, so the gaps are 20. The indices 0 to 3 give y = 165, 81, -3
    // and -87.
    return {{columnX, 165.0f - 84.0f * static_cast<float>(index)}, rowSize};
}

void AddResult(LevelFinishWindowNew& window) {
    // A box without a size serves as the origin of the left column: its children are placed around
    // its centre, and the whole column moves with this one position.
    const RectTransform& column = Box(*window.content, "Result", {{-columnX, 0}, {}});
    Label(column, "Caption", Translate("Your time"), {{0, 185}, {400, 36}}, caption);
    window.timeGameField = Label(column, "Time", "", {{0, 122}, {420, 100}}, {84.0f, Theme::numberFont});

    UIAngledImage& badge = Panel(column, "NewRecord", {{0, 54}, {230, 36}}, Theme::gold);
    Label(badge, "Label", Translate("New record!"), {{}, {200, 32}},
          {24.0f, Theme::titleFont, Theme::textOnLight});
    // Keeps the object and not the panel, so that the badge can be switched on and off together
    // with its label.
    window.newRecordDisplay = badge.GetGameObject();

    constexpr float starSize = 108.0f;
    constexpr float starPitch = 128.0f;
    // Three stars of 108 with centres 128 apart need 108 + 2 * 128 = 364 units in width.
    window.starsDisplay = Stars(column, "Stars", {{0, -32}, {starSize + 2.0f * starPitch, starSize}});
    // The labels are added from left to right, so their index in timeStarsLabels matches the star
    // above. They use the same pitch as the stars and are children of the star display, so they
    // move and hide with it.
    for (const float slot : {-1.0f, 0.0f, 1.0f}) {
        window.timeStarsLabels.push_back(Label(*window.starsDisplay, "StarTime", "",
                                               {{slot * starPitch, -74}, {120, 30}},
                                               {24.0f, Theme::numberFont, Theme::textMuted}));
    }

    // Spans 13 down to -117 and so lies over the stars, which span 22 down to -86. The two are
    // alternatives for one place, and timePlayerDisplay lets the window switch this one as a
    // whole.
    UIAngledImage& best = Panel(column, "BestTime", {{0, -52}, {360, 130}}, Theme::sunken);
    Label(best, "Caption", Translate("Previous best"), {{0, 32}, {300, 36}}, caption);
    window.timePlayerField =
        Label(best, "Time", "", {{0, -18}, {300, 60}}, {48.0f, Theme::numberFont, Theme::gold});
    window.timePlayerDisplay = best.GetGameObject();
}

LevelFinishWindowNew::RewardRow AddReward(const Component& content, std::string name, int index) {
    const UIAngledImage& row = Panel(content, std::move(name), RowPlace(index));
    // A braced list is evaluated in order, so label, mark and coins are created in that order. The
    // mark has no sprite yet: it shows one of the window's two reward sprites, ticked or not.
    return {
        .label = Label(row, "Label", "", {{-32, 0}, {220, 40}}, {.alignment = TextAlignment::Left}),
        .stateImage = Picture(row, "Mark", nullptr, {{-174, 0}, Vec2(36.0f)}, Theme::accent),
        .coinsDisplay = Coins(row, "Coins", {{136, 0}, {110, 40}}, UICoins::Style::Reward,
                              UICoins::Alignment::Right, 30.0f),
    };
}

void AddLeaderboard(LevelFinishWindowNew& window) {
    UIAngledImage& row = Panel(*window.content, "Leaderboard", RowPlace(2));
    Picture(row, "Icon", IconSprite(Icon::Trophy), {{-174, 0}, Vec2(36.0f)}, Theme::gold);
    Label(row, "Label", Translate("Leaderboard"), {{-62, 0}, {160, 40}}, {.alignment = TextAlignment::Left});
    Picture(row, "Arrow", IconSprite(Icon::ArrowRight), {{184, 0}, Vec2(28.0f)}, Theme::highlight);
    // The percentage spans 25 to 165, between the label, which ends at 18, and the arrow, which
    // begins at 170. A longer label needs a narrower percentage.
    window.leaderboardPercent = BuildLeaderboardPercent(row, {{95, 0}, {140, 48}});
    // The whole row is the button, and the arrow is just a hint that it can be clicked.
    window.leaderboardButton = MakeButton(row);
}

void AddFreeCoins(LevelFinishWindowNew& window) {
    UIAngledImage& row = Panel(*window.content, "FreeCoins", RowPlace(3), Theme::gold);
    Picture(row, "Icon", IconSprite(Icon::Video), {{-174, 0}, Vec2(38.0f)}, Theme::textOnLight);
    Label(row, "Label", Translate("Free coins"), {{-32, 0}, {220, 40}},
          {28.0f, Theme::titleFont, Theme::textOnLight, TextAlignment::Left});
    const UIAngledImage& well = Panel(row, "Amount", {{136, 0}, {132, 48}}, Theme::panel);
    window.freeCoinCountText = Label(well, "Count", "", {{-18, 0}, {64, 40}}, {30.0f, Theme::numberFont});
    window.freeCoinImg = Picture(well, "Coin", nullptr, {{34, 0}, Vec2(36.0f)});
    // The words are a label, so one picture serves both languages.
    window.freeCoin_CN = window.freeCoin_EN = IconSprite(Icon::Coin);
    // The object of the whole row, for hiding the offer. It is the lowest of the four rows, so its
    // absence leaves no hole between the others.
    window.freeCoinObj = row.GetGameObject();
    window.freeCoinButton = MakeButton(row);
}

}  // namespace

LevelFinishWindowNew& BuildFinishWindow(const UILayers& layers) {
    auto& window = Window<LevelFinishWindowNew>(
        layers.windows, "LevelFinishWindowNew",
        {.height = 540.0f, .title = "", .hasCloseButton = false, .closeWithClickOutside = false});
    const RectTransform& content = *window.content;
    AddResult(window);
    // Both sprites belong to the window and not to a row, since the two reward rows share them.
    window.spriteRewardChecked = IconSprite(Icon::BoxTicked);
    window.spriteRewardUnchecked = IconSprite(Icon::Box);
    window.reward1 = AddReward(content, "Reward1", 0);
    window.reward2 = AddReward(content, "Reward2", 1);
    AddLeaderboard(window);
    AddFreeCoins(window);

    // The buttons are 290 wide and 308 apart, which leaves gaps of 18 between them.
    const auto slot = [](float x) { return Place{{x, -200}, {290, 0}}; };
    window.mapButton = IconTextButton(content, "Map", Icon::Map, I18NStaticString::Map(), slot(-308));
    window.backButton = IconTextButton(content, "Restart", Icon::Restart, Translate("Restart"), slot(0));
    window.nextButton =
        IconTextButton(content, "Next", Icon::Play, Translate("Next level"), slot(308), {Style::Primary});
    return window;
}

}  // namespace Brimo
