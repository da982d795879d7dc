/*
 * Builds the windows for the account, progress conflicts, sign-in help and consent, and stores a
 * reference to each in MenuUI. One function per window creates it, fills its content and assigns
 * the controls that the window class needs later to its fields. Texts left empty and pictures
 * without a sprite are placeholders for values known at run time. The code here sets up layout and
 * wiring and attaches no click handlers. BuildAccountWindows is the single entry point and needs
 * MenuUI to exist already.
 */
#include "content/menus/AccountWindows.h"

#include "content/menus/Notice.h"
#include "content/spheres/SpherePortraits.h"
#include "content/ui/Controls.h"
#include "engine/canvas/controls/InputField.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/account/AccountWindow.h"
#include "menus/account/ConflictCheckWindow.h"
#include "menus/account/ConflictComparisonWindow.h"
#include "menus/account/ConflictUpdateWindows.h"
#include "menus/account/HelpGameCenterWindow.h"
#include "menus/startup/ConsentErrorWindow.h"
#include "menus/startup/ConsentWindow.h"
#include "ui/highlights/UIHExclamation.h"

namespace Brimo {

namespace {

using namespace UiKit;

constexpr TextLook leftText{.alignment = TextAlignment::Left};
constexpr TextLook caption{Theme::smallSize, Theme::bodyFont, Theme::textMuted, TextAlignment::Left};
constexpr ButtonLook smallButton{Style::Default, Size::Medium};

// In a row of the account window.
constexpr float valueX = 270.0f;
// A row's caption starts at 96 and is 170 wide, so it ends at 266 and values placed from valueX =
// 270 on stay clear of it. Change these numbers together.
constexpr Place valuePlace{{valueX + Theme::gap, 0}, {340, 44}, Anchor::left};
constexpr Place rowButtonPlace{{-30, 0}, {0, 0}, Anchor::right};

// Returns the row so that the caller can add its own value and buttons. Rows are 80 high and the
// callers place them 92 apart (146, 54, -38), which leaves gaps of 12. The title is translated
// here, so callers pass the plain English text.
UIAngledImage& AddAccountRow(const AccountWindow& window, std::string name, Icon icon, const char* title,
                             float y) {
    UIAngledImage& row = Panel(*window.content, std::move(name), {{0, y}, {860, 80}});
    Picture(row, "Icon", IconSprite(icon), {{36, 0}, Vec2(44.0f), Anchor::left}, Theme::highlight);
    Label(row, "Caption", Translate(title), {{96, 0}, {170, 40}, Anchor::left},
          {.color = Theme::textMuted, .alignment = TextAlignment::Left});
    return row;
}

void AddNameRow(AccountWindow& window) {
    const UIAngledImage& row = AddAccountRow(window, "Player", Icon::User, "Name", 146.0f);
    InputField& field = Controls::AddInputField(row.GetGameObject(), "Name", Translate("Player name"), 0.0f);
    RectTransform::Of(field).Place(Anchor::left, {valueX, 0}, {560, 56});
    // The player types this text, so rich text tags in it must show as typed instead of changing
    // how the name looks.
    field.textComponent->richText = false;
    window.playerNameInputField = field;
    window.playerNameButton =
        TextButton(row, "Edit", Translate("Edit"), {{}, {}, Anchor::left}, {Style::Default, Size::Small});
}

void AddSignInRow(AccountWindow& window) {
    const UIAngledImage& row = AddAccountRow(window, "SignIn", Icon::Key, "Sign-in", 54.0f);
    // This label and the next start at the same point because they are alternatives: shown
    // together, they would overprint each other. The connected text gets 540 instead of 340
    // because it holds a value of unknown length.
    window.socialConnectedLabel =
        Label(row, "Connected", "", {valuePlace.position, {540, 44}, Anchor::left}, leftText);
    window.socialNotConnectedLabel =
        Label(row, "NotConnected", Translate("Not connected"), valuePlace, leftText);
    window.socialSettingsButton = TextButton(row, "HowTo", Translate("Sign in"), rowButtonPlace, smallButton);
}

void AddSyncRow(AccountWindow& window) {
    const UIAngledImage& row = AddAccountRow(window, "Progress", Icon::Cloud, "Progress", -38.0f);
    window.syncInfoLabel = Label(row, "Status", "", valuePlace, leftText);
    window.syncButton = TextButton(row, "Sync", Translate("Sync"), rowButtonPlace, smallButton);

    // Hangs below the row although it is its child: the row's lower edge is at -40, and 28 units
    // centred on -66 span -52 to -80. The icon and text are children of this item, so
    // syncNoInternet stands for the whole warning.
    auto& warning = Add<UIItem>(row, "NoInternet", {{valuePlace.position.x, -66}, {400, 28}, Anchor::left});
    AddFade(warning);
    warning.GetGameObject().AddComponent<UIHExclamation>().image = Picture(
        warning, "Icon", IconSprite(Icon::Exclamation), {{}, Vec2(26.0f), Anchor::left}, Theme::warning);
    // The shared caption look is constant and muted, so the warning colour is set on the finished
    // label.
    Label(warning, "Text", Translate("No internet connection"), {{34, 0}, {360, 28}, Anchor::left}, caption)
        .color = Theme::warning;
    window.syncNoInternet = warning;
}

AccountWindow& AddAccountWindow(const Component& parent) {
    auto& window =
        Window<AccountWindow>(parent, "AccountWindow", {520.0f, Translate("Account"), false, false});
    AddNameRow(window);
    AddSignInRow(window);
    AddSyncRow(window);
    window.buttonOk = Notice::AddButton(window, "OK", Translate("OK"));
    // The label itself becomes the button, so just the text is clickable and it looks like a link.
    // The underline is a rich text tag, so this label must keep rich text on, unlike the player
    // name.
    window.privacyPolicyButton =
        MakeButton(Label(*window.content, "Privacy", "<u>" + Translate("Privacy policy") + "</u>",
                         {{-330, -198}, {200, 44}}, caption));
    return window;
}

HelpGameCenterWindow& AddSignInHelpWindow(const Component& parent) {
    auto& window =
        Window<HelpGameCenterWindow>(parent, "HelpGameCenterWindow", {420.0f, Translate("Sign-in")});
    window.descriptionLabel0 =
        Label(*window.content, "Heading", "", {{0, 130}, {900, 44}}, {Theme::headingSize, Theme::titleFont});
    int number = 0;
    // Iterates over pointers to the fields, because each new label has to be stored in the window
    // itself and not in a copy.
    for (Ref<Text>* step :
         {&window.descriptionLabel1, &window.descriptionLabel2, &window.descriptionLabel3}) {
        // The increment comes after the use, so y counts from 0 while the disc below already shows
        // the next number: the steps 1, 2 and 3 stand at 62, 2 and -58.
        const float y = 62.0f - 60.0f * static_cast<float>(number++);
        Image& disc = Picture(*window.content, "Step", ShapeSprite(UIShape::Circle), {{-400, y}, Vec2(42.0f)},
                              Theme::highlight);
        Label(disc, "Number", std::to_string(number), {},
              {Theme::bodySize, Theme::numberFont, Theme::textOnLight});
        *step = Label(*window.content, "Text", "", {{45, y}, {810, 44}}, leftText);
    }
    // It names the data folder, which may be long.
    window.descriptionLabel1->shrinkToFit = true;
    // This step never varies, so its text is set here. The heading and the other two steps stay
    // empty for the window to fill.
    window.descriptionLabel2->text = Translate("Create or edit the file settings.json there.");
    window.buttonOk = Notice::AddButton(window, "OK", Translate("OK"));
    return window;
}

ConflictCheckWindow& AddCheckWindow(const Component& parent) {
    // The window has no title or close button and ignores clicks outside, so Cancel is the one
    // control the player gets while the check runs.
    auto& window =
        Window<ConflictCheckWindow>(parent, "ConflictCheckWindow", {280.0f, std::nullopt, false, false});
    Label(*window.content, "Message", Translate("Checking your saved progress..."), {{0, 70}, {900, 44}},
          {.size = 28});
    Loading(*window.content, "Loading", {{0, 8}, {0, 40}});
    window.cancelButton = Notice::AddButton(window, "Cancel", Translate("Cancel"), 0.0f, Style::Default);
    // The counter is a child of the button, so it moves and hides with it. The positive offset
    // from the right anchor puts it beyond the button's edge, clear of the word.
    window.counterLabel = Label(*window.cancelButton, "Counter", "", {{56, 0}, {40, 44}, Anchor::right},
                                {Theme::headingSize, Theme::numberFont, Theme::textMuted});
    return window;
}

ConflictUpdateWindow& AddUpdateWindow(const Component& parent) {
    auto& window = Window<ConflictUpdateWindow>(parent, "ConflictUpdateWindow",
                                                {Notice::height, Translate("Newer progress found")});
    Notice::Fill(
        window, Icon::Cloud, Theme::highlight,
        Translate(
            "You have played on another device since. Load that progress here? The game will restart."));
    window.buttonOk = Notice::AddButton(window, "OK", Translate("Load"));
    return window;
}

ConflictUpdateAppWindow& AddUpdateAppWindow(const Component& parent) {
    auto& window = Window<ConflictUpdateAppWindow>(parent, "ConflictUpdateAppWindow",
                                                   {Notice::height, Translate("Update needed")});
    Notice::Fill(
        window, Icon::Exclamation, Theme::gold,
        Translate("Your progress was saved by a newer version of the game. Update the game to load it."));
    window.buttonOk = Notice::AddButton(window, "OK", Translate("Update"));
    return window;
}

// Leaves room for the message (168 to 232), the cards (-155 to 155) and the choice buttons at
// -214. A taller card would run into the message, which is just 13 above it.
constexpr float comparisonHeight = 560.0f;
/// The server's side is the right one.
constexpr float blockX = 232.0f;

// Builds one side of a comparison: a card with date, name, levels, coins and spheres. The values
// start empty, and the returned block carries the references through which the window fills them
// in. Cards are 440 wide, so at -232 and 232 they leave a gap of 24 in the middle.
ConflictComparisonWindow::Block AddBlock(const UIWindowScreen& window, std::string name, Icon icon,
                                         const char* title, float x) {
    const Image& card = Picture(*window.content, std::move(name), ShapeSprite(UIShape::Rounded),
                                {{x, 0}, {440, 310}}, Theme::raised);
    Picture(card, "Icon", IconSprite(icon), {{-172, 112}, Vec2(52.0f)}, Theme::highlight);
    Label(card, "Title", Translate(title), {{32, 126}, {330, 36}},
          {28, Theme::titleFont, Theme::text, TextAlignment::Left});

    ConflictComparisonWindow::Block block;
    block.dateLabel = Label(card, "Date", "", {{32, 94}, {330, 28}}, caption);
    block.playerNameLabel = Label(card, "Name", "", {{0, 42}, {390, 44}},
                                  {Theme::headingSize, Theme::numberFont, Theme::text, TextAlignment::Left});
    block.levelLabel = Label(card, "Levels", "", {{-105, -8}, {180, 44}}, leftText);
    block.coinsDisplay = Coins(card, "Coins", {{105, -8}, {180, 44}}, UICoins::Style::Reward,
                               UICoins::Alignment::Right, 30.0f);
    const Image& well =
        Picture(card, "Spheres", ShapeSprite(UIShape::Rounded), {{0, -94}, {410, 92}}, Theme::sunken);
    // Counts in steps of the pitch: the sockets stand at -158, -79, 0, 79 and so on. Starting at
    // -2 centres a row of five, so another number of images needs another start.
    float slot = -2.0f;
    for (Ref<Image>& image : block.spheresImages) {
        const Image& socket = Picture(well, "Socket", ShapeSprite(UIShape::Ring),
                                      {{79.0f * slot++, 0}, Vec2(52.0f)}, Theme::raised);
        // The sphere is wider than its socket (76 against 52) and covers the ring once it has a
        // sprite. It still fits the pitch of 79, so neighbours don't touch.
        image = Picture(socket, "Sphere", nullptr, {{}, Vec2(76.0f)});
    }
    return block;
}

template <class T>
T& AddComparison(const Component& parent, std::string name, const char* title, const char* message) {
    // Shared by both comparison windows, so T must have the fields device, server and
    // spritesDuravOdadidModels. Title and message arrive in plain English and are translated here.
    T& window = Window<T>(parent, std::move(name), {comparisonHeight, Translate(title)});
    Label(*window.content, "Message", Translate(message), {{0, 200}, {920, 64}}, {.size = 24, .wraps = true});
    window.device = AddBlock(window, "Device", Icon::Phone, "On this device", -blockX);
    window.server = AddBlock(window, "Server", Icon::Cloud, "On the server", blockX);
    window.spritesDuravOdadidModels = SpherePortraits();
    return window;
}

// Callers pass the x of a card, which puts the button under the side it belongs to. The width of
// 380 keeps it within the card's 440.
UIButton& AddChoice(const UIWindowScreen& window, std::string name, const char* text, float x, Style style) {
    return TextButton(*window.content, std::move(name), Translate(text), {{x, -214}, {380, 0}}, {style});
}

ConflictUserChangeWindow& AddUserChangeWindow(const Component& parent) {
    auto& window = AddComparison<ConflictUserChangeWindow>(
        parent, "ConflictUserChangeWindow", "Another account",
        "You are signed in to another account. Its progress will replace that on this device.");
    // Stands on the device's side, since switching account is the alternative to loading the
    // server's progress on the right.
    window.buttonAccount = AddChoice(window, "Account", "Switch account", -blockX, Style::Default);
    window.buttonOk = AddChoice(window, "OK", "Load", blockX, Style::Primary);
    return window;
}

ConflictDeviceChangeWindow& AddDeviceChangeWindow(const Component& parent) {
    auto& window = AddComparison<ConflictDeviceChangeWindow>(
        parent, "ConflictDeviceChangeWindow", "Choose your progress",
        "Your account already has progress. Keep one of the two: the other will be lost.");
    // Both buttons carry the same words, so their place under a card is all that tells the player
    // which progress is kept. If the cards ever swap sides, these two must swap as well.
    window.buttonKeepDevice = AddChoice(window, "KeepDevice", "Keep this one", -blockX, Style::Default);
    window.buttonKeepServer = AddChoice(window, "KeepServer", "Keep this one", blockX, Style::Primary);
    return window;
}

ConsentWindow& AddConsentWindow(const Component& parent) {
    // With no close button and no closing by a click outside, the player has to answer through the
    // controls in the window.
    auto& window =
        Window<ConsentWindow>(parent, "ConsentWindow", {440.0f, Translate("Your privacy"), false, false});
    Notice::Fill(
        window, Icon::Lock, Theme::highlight,
        Translate(
            "Brimo Trail would like to use data on how you play, to improve the game and to show ads."));
    window.spriteToggleOn = IconSprite(Icon::BoxTicked);
    // Must be set before the box below is created, as that takes its first picture from here and
    // so starts unticked.
    window.spriteToggleOff = IconSprite(Icon::Box);
    // An invisible area with no sprite and a clear colour, there to take clicks. Box and text are
    // its children, so a click on either or between them toggles the age.
    Image& area = Picture(*window.content, "Age", nullptr, {{90, -66}, {560, 52}}, Colors::clear);
    window.toggleAge = MakeButton(area);
    window.imageToggleAge = Picture(area, "Box", window.spriteToggleOff, {{}, Vec2(40.0f), Anchor::left});
    Label(area, "Text", Translate("I am at least 16 years old"), {{54, 0}, {500, 44}, Anchor::left},
          leftText);
    window.buttonOk = Notice::AddButton(window, "OK", Translate("I agree"));
    return window;
}

ConsentErrorWindow& AddConsentErrorWindow(const Component& parent) {
    auto& window = Window<ConsentErrorWindow>(parent, "ConsentErrorWindow", {Notice::height, std::nullopt});
    // The message is empty because the window sets it for each error, through the text that Fill
    // returns.
    window.descriptionField = Notice::Fill(window, Icon::Exclamation, Theme::warning, "");
    window.buttonOk = Notice::AddButton(window, "OK", Translate("OK"));
    return window;
}

}  // namespace

void BuildAccountWindows(const UILayers& layers) {
    // Dereferenced at once, so componentMenuUI must be set before this function is called.
    MenuUI& menu = *layers.ui.componentMenuUI;
    menu.accountWindow = AddAccountWindow(layers.windows);
    menu.conflictCheckWindow = AddCheckWindow(layers.windows);
    menu.conflictUpdateWindow = AddUpdateWindow(layers.windows);
    menu.conflictUpdateAppWindow = AddUpdateAppWindow(layers.windows);
    menu.conflictUserChangeWindow = AddUserChangeWindow(layers.windows);
    menu.conflictDeviceChangeWindow = AddDeviceChangeWindow(layers.windows);
    menu.helpGameCenterWindow = AddSignInHelpWindow(layers.windows);
    menu.consentWindow = AddConsentWindow(layers.windows);
    menu.consentErrorWindow = AddConsentErrorWindow(layers.windows);
}

}  // namespace Brimo
