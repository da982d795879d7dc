/*
 * Builds three debug scenes in code: a console for backend operations, an inventory maker with a
 * report, and a record validator. The console page has a plate for the local user, a sidebar of
 * operations, a log and hidden windows for details. A sidebar button either sends its operation at
 * once or opens a window, whose Send button then runs the operation and closes it. The builders
 * hand the windows, inputs and buttons to the behaviours by filling their reference fields. The
 * inventory report instead polls its maker and copies the state to the screen.
 */
#include "content/debug/BackendScenes.h"

#include "content/debug/DebugKit.h"
#include "content/ui/Controls.h"
#include "debug/backend/BackendTest.h"
#include "debug/backend/DebugViewUserInventory.h"
#include "debug/backend/DetailsPanels.h"
#include "debug/backend/InventoryMakerV4.h"
#include "debug/backend/OperationPanels.h"
#include "debug/backend/UserPanels.h"
#include "debug/backend/ValidateWorldRecords.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/gui/Inspector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"

namespace Brimo {
namespace {

using namespace DebugKit;

constexpr float top = 44.0f;
constexpr float sidebarWidth = 220.0f;
constexpr float userHeight = 124.0f;
constexpr float rowPitch = 52.0f;
constexpr float titleHeight = 52.0f;
constexpr float captionWidth = 130.0f;
constexpr float inputWidth = 220.0f;
// That is 350 plus two margins. Windows are two columns wide even when they have one column of
// inputs, so a wide input adds a whole column to its 220 and still ends one margin before the
// right edge.
constexpr float columnWidth = captionWidth + inputWidth + 2.0f * margin;
/// The inputs of a window that has a single column.
constexpr float wideInputWidth = inputWidth + columnWidth;
/// Windows stand on this line, and their buttons below it.
constexpr float windowBase = 150.0f;

void AddBackdrop() {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Theme::panelTop;
}

// Each call also creates an EventSystem, so a scene calls this once.
Canvas& AddPage(std::string name) {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    return AddOverlay(GameObject::Create<RectTransform>(std::move(name)));
}

// Positions count from the parent's top left corner, so a negative y goes down.
Text& AddLeftText(const Component& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    Text& label = Caption(parent, std::move(name), std::move(text), {position, size, Anchor::topLeft});
    label.alignment = TextAlignment::Left;
    return label;
}

/// Text from the server, of any length, in a list that scrolls.
Text& AddLongText(const Component& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
    const ScrollRect& list = Controls::AddScrollList(parent.GetGameObject(), name, {}, 0.0f);
    RectTransform::Of(list).Stretch(margin).SetAnchors(anchorMin, anchorMax);
    // The layout must set the height of the text, since its length is unknown here and the label
    // is given no size of its own.
    list.content->GetComponent<LayoutGroup>()->controlChildHeight = true;
    Text& label = UiKit::Label(*list.content, "Text", "", {},
                               {.size = 18.0f, .alignment = TextAlignment::TopLeft, .wraps = true});
    // Tags in the received text then show as plain characters instead of changing its look.
    label.richText = false;
    return label;
}

/// A hidden window of captioned inputs, which are added row by row.
template <class Panel>
class Form {
public:
    // The height is the title, the rows and a margin: 6 rows give 52 + 312 = 364 plus the margin.
    // The row count is not checked against the inputs, so the caller must count them, and further
    // inputs would run past the lower edge.
    Form(const Component& parent, std::string name, std::string title, int rows, int columns = 1,
         float base = windowBase)
        : window(Plate(parent, std::move(name),
                       {{0, base},
                        {2.0f * columnWidth, titleHeight + rowPitch * static_cast<float>(rows) + margin},
                        Anchor::bottom},
                       Math::Lerp(Theme::raised, Theme::line, 0.4f))
                     .GetGameObject()),
          panel(window.AddComponent<Panel>()),
          columns(columns) {
        window.SetActive(false);
        Caption(panel, "Title", std::move(title), {{}, {columnWidth, titleHeight}, Anchor::top},
                Theme::bodySize)
            .alignment = TextAlignment::Center;
    }

    // The name is also the caption, because Place reads it back from the control.
    InputField& Input(const std::string& name) {
        InputField& field = Controls::AddInputField(window, name, "", Width());
        field.GetTargetGraphic()->color = Colors::white;
        field.textComponent->color = Theme::textOnLight;
        field.textComponent->fontSize = Theme::smallSize;
        return Place(field);
    }

    Dropdown& List(const std::string& name, std::vector<std::string> options) {
        Dropdown& list = Controls::AddDropdown(window, name, std::move(options), Width());
        list.captionText->fontSize = Theme::smallSize;
        return Place(list);
    }

    /// Of the values from 0 to `last`.
    template <class Enum>
    Dropdown& EnumList(const std::string& name, Enum last) {
        // The position in the list equals the enum's value, which holds as long as the values
        // start at 0 and have no gaps. A value added after `last` stays out of the list until the
        // caller passes the new last one.
        std::vector<std::string> options;
        for (int i = 0; i <= static_cast<int>(last); ++i) options.push_back(EnumName(static_cast<Enum>(i)));
        return List(name, std::move(options));
    }

    // The window must be declared before the panel: members are initialised in this order, and the
    // panel is added to the window.
    GameObject& window;
    Panel& panel;

private:
    float Width() const { return columns == 1 ? wideInputWidth : inputWidth; }

    template <class Control>
    Control& Place(Control& control) {
        // Controls fill a row from left to right before the next row starts. In two columns the
        // fourth control has count 3, so column 3 % 2 = 1 and row 3 / 2 = 1, which puts it one
        // column width right of the margin and 104 below the top.
        const Vec2 corner = Vec2(margin, -titleHeight) +
                            Vec2(count % columns, count / columns) * Vec2(columnWidth, -rowPitch);
        ++count;
        // The caption is 6 narrower than its space, which keeps it clear of the input.
        AddLeftText(panel, "Caption", control.GetName(), corner, {captionWidth - 6.0f, buttonHeight});
        return Put(control, corner + Vec2(captionWidth, 0.0f));
    }

    int columns;
    int count = 0;
};

// The twelve controls fill six rows of two, so the order of the calls is the layout: Level ID on
// the left, Version beside it, and so on. Another control needs a seventh row in the constructor
// call.
GameObject& AddRaceWindow(const Component& page, float base) {
    Form<RaceDetailsBehaviour> form(page, "RaceDetails", "Race", 6, 2, base);
    RaceDetailsBehaviour& race = form.panel;
    race.inputLevelID = form.Input("Level ID");
    race.inputLevelVersion = form.Input("Version");
    race.inputRaceType = form.EnumList("Race type", MissionTypes::PVP);
    race.inputRaceStatus = form.EnumList("Status", BackendRaceStatus::FinishedFail);
    // The index of a choice is one less than the tier shown, so "1" has index 0.
    race.inputSphereTier = form.List("Tier", {"1", "2", "3", "4", "5"});
    race.inputSphereModel = form.EnumList("Model", DuravOdadidModels::Nova9);
    race.inputTime = form.Input("Time (ms)");
    race.inputRespawns = form.Input("Respawns");
    race.inputSphereSpeed = form.Input("Speed");
    race.inputSphereHandling = form.Input("Handling");
    race.inputSphereEnergy = form.Input("Energy core");
    race.inputRaceData = form.Input("Race data");
    return form.window;
}

void AddDetailWindows(const Component& page, OperationButtonsBehaviour& buttons) {
    Form<InventoryDetailsBehaviour> inventory(page, "InventoryDetails", "Inventory", 1);
    inventory.panel.inputInventory = inventory.Input("Inventory");
    buttons.windowInventoryDetails = inventory.window;
    // The race window stands one margin above the inventory window, so both can be open without
    // overlapping. The inventory window has one row and is 104 plus a margin high, which puts the
    // base of the race window at 254 plus two margins. The windows below share the inventory's
    // base line and would cover it.
    buttons.windowRaceDetails =
        AddRaceWindow(page, windowBase + RectTransform::Of(inventory.window).Height() + margin);

    Form<GetRaceDetailsBehaviour> race(page, "GetRaceDetails", "Get race", 1);
    race.panel.inputRaceID = race.Input("Race ID");
    buttons.windowGetRaceDetails = race.window;

    Form<GetFastestRaceDetailsBehaviour> fastest(page, "GetFastestRaceDetails", "Get fastest race", 2);
    fastest.panel.inputTrackID = fastest.Input("Level ID");
    fastest.panel.inputTrackVersion = fastest.Input("Version");
    buttons.windowGetFastestRaceDetails = fastest.window;

    Form<GetLeaderboardDetailsBehaviour> board(page, "GetLeaderboardDetails", "Get leaderboard", 3);
    board.panel.inputTrackID = board.Input("Level ID");
    board.panel.inputTrackVersion = board.Input("Version");
    board.panel.inputPositionAsPercent = board.Input("Percent");
    buttons.windowGetLeaderboardDetails = board.window;

    Form<ConflictDetailsBehaviour> conflict(page, "SolveConflictDetails", "Solve conflict", 2);
    conflict.panel.inputConflictType = conflict.EnumList("Conflict", LoginConflictType::UserChange);
    // The order matters to code that reads the index: Server is 0 and Device is 1.
    conflict.panel.inputKeepDevice = conflict.List("Keep", {"Server", "Device"});
    buttons.windowSolveConflictDetails = conflict.window;
}

void AddOperationButtons(const Component& page, BackendTest& console, OperationButtonsBehaviour& buttons) {
    using Buttons = OperationButtonsBehaviour;
    // One without details is sent at once.
    static constexpr struct {
        // An operation with a window needs both `open` and `confirm`. With `open` alone the window
        // would have no Send button, and with `confirm` alone a hidden button would be made for an
        // operation that is sent directly.
        const char* name;
        void (BackendTest::*send)();
        void (Buttons::*open)() = nullptr;
        Ref<GameObject> Buttons::*confirm = nullptr;
    } operations[] = {
        {"gettime", &BackendTest::GetTime},
        {"saveinventory", &BackendTest::SaveInventory, &Buttons::OpenSaveInventory,
         &Buttons::buttonOkSaveInventory},
        {"saveprogress", &BackendTest::SaveProgress, &Buttons::OpenSaveProgress,
         &Buttons::buttonOkSaveProgress},
        {"saverace", &BackendTest::SaveRace, &Buttons::OpenSaveRace, &Buttons::buttonOkSaveRace},
        {"getrace", &BackendTest::GetRace, &Buttons::OpenGetRace, &Buttons::buttonOkGetRace},
        {"getfastestrace", &BackendTest::GetFastestRace, &Buttons::OpenGetFastestRace,
         &Buttons::buttonOkGetFastestRace},
        {"getleaderboard", &BackendTest::GetLeaderboard, &Buttons::OpenGetLeaderboard,
         &Buttons::buttonOkGetLeaderboard},
        {"checkconflict", &BackendTest::CheckConflict},
        {"solveconflict", &BackendTest::SolveConflict, &Buttons::OpenSolveConflict,
         &Buttons::buttonOkSolveConflict},
    };
    // The Send buttons all lie on one spot below the windows, so no more than one should be active
    // at a time. At x 100 and -100 with a width of 180, Send and Cancel leave a gap of 20.
    const auto addHidden = [&](const char* text, float x, Callback<> action) -> GameObject& {
        GameObject& button =
            TextButton(page, text, {{x, windowBase - rowPitch}, {180, buttonHeight}, Anchor::bottom}, action)
                .GetGameObject();
        button.SetActive(false);
        return button;
    };

    // The sidebar starts one margin below the user plate, at 44 + 124 = 168 plus that margin. Nine
    // operations at a pitch of 52 take up 468.
    Vec2 position{margin, -(top + userHeight + margin)};
    for (const auto& operation : operations) {
        // The method pointer is copied into the callback, while the console and the buttons are
        // captured by reference and must outlive it. The window closes after the call, so the
        // operation starts while its inputs are still open.
        const Callback<> send{&console, [&console, &buttons, method = operation.send] {
                                  (console.*method)();
                                  buttons.CloseOperationWindow();
                              }};
        TextButton(page, operation.name, {position, {sidebarWidth, buttonHeight}, Anchor::topLeft},
                   operation.open ? Callback<>(&buttons, operation.open) : send);
        // The table names the field that receives the button, so a new operation needs a table
        // entry and no further branch here.
        if (operation.confirm) buttons.*operation.confirm = addHidden("Send", 100.0f, send);
        position.y -= rowPitch;
    }
    // One Cancel button serves every operation, since closing does not depend on which window is
    // open.
    buttons.buttonCancel = addHidden("Cancel", -100.0f, {&buttons, &Buttons::CloseOperationWindow});
}

GameObject& AddCredentialsWindow(const Component& page) {
    using Credentials = CustomCredentialsBehaviour;
    // Five inputs are added to six rows; the last row is left free for the buttons.
    Form<Credentials> form(page, "CustomCredentials", "Credentials", 6);
    Credentials& panel = form.panel;
    panel.inputPlayerName = form.Input("Name");
    panel.inputAppVersion = form.Input("App version");
    panel.inputSegment = form.Input("Segment");
    panel.inputGUID = form.Input("GUID");
    panel.inputInstallID = form.Input("Install ID");
    const auto place = [](float column) {
        // Columns -1, 0 and 1 are 210 apart and the buttons 198 wide, which centres the row and
        // leaves gaps of 12.
        return UiKit::Place{{column * 210.0f, margin}, {198, buttonHeight}, Anchor::bottom};
    };
    TextButton(panel, "Clear GUID", place(-1), {&panel, &Credentials::ClearGUID});
    TextButton(panel, "New Install ID", place(0), {&panel, &Credentials::NewInstallID});
    TextButton(panel, "Save", place(1), {&panel, &Credentials::Save});
    return form.window;
}

LocalUserBehaviour& AddLocalUser(const Component& page) {
    GameObject& plate = Plate(page, "LocalUser", {}).GetGameObject();
    RectTransform& rect = RectTransform::Of(plate);
    // With anchors at both top corners, the width is relative to the page: minus two margins
    // leaves one margin on each side at any page width.
    rect.Place(Anchor::top, {0, -top}, {-2.0f * margin, userHeight})
        .SetAnchors(Anchor::topLeft, Anchor::topRight);
    auto& user = plate.AddComponent<LocalUserBehaviour>();
    user.textPlayerName = AddLeftText(user, "PlayerName", "", {margin, -22}, {250, 26});
    user.textSegment = AddLeftText(user, "Segment", "", {margin, -48}, {250, 26});
    user.textAppVersion = AddLeftText(user, "AppVersion", "", {margin, -74}, {250, 26});
    Text& legend = AddLeftText(user, "Legend", "GUID\nInstall\nRemote", {270, -margin}, {80, 100});
    legend.color = Theme::textMuted;
    user.textUserData = AddLeftText(user, "UserData", "", {350, -margin}, {420, 100});
    // Legend and data start at the same height and must share a font size, or their lines would
    // drift apart.
    legend.fontSize = user.textUserData->fontSize = 17.0f;
    user.inputGameCenterID = Put(Controls::AddInputField(plate, "PlatformID", "Platform ID", 180),
                                 Vec2(-margin), Anchor::topRight);
    TextButton(user, "Edit user", {{-margin, margin}, {180, buttonHeight}, Anchor::bottomRight},
               {&user, &LocalUserBehaviour::EditUser});
    return user;
}

void AddLog(const Component& page) {
    GameObject& plate = Plate(page, "Log", {}).GetGameObject();
    // The insets are left, bottom, right and top. The left one clears the sidebar with a margin on
    // both sides of it, and the top one clears the user plate.
    RectTransform::Of(plate).Stretch(sidebarWidth + 2.0f * margin, top, margin, top + userHeight + margin);
    auto& log = plate.AddComponent<OperationLogBehaviour>();
    log.textURL = AddLeftText(log, "URL", "", {margin, -margin}, {700, 26});
    log.textURL->color = Theme::highlight;
    log.textURL->richText = false;
    // Request and response share the width 40 to 60, and the top 7 percent stays free for the URL.
    log.textRequest = AddLongText(log, "Request", {0.0f, 0.0f}, {0.4f, 0.93f});
    log.textResponse = AddLongText(log, "Response", {0.4f, 0.0f}, {1.0f, 0.93f});
}

/// Shows how far the inventory maker has come, and what it has made.
class InventoryReport : public Component {
public:
    // The scene's builder sets these references after adding the component, and OnUpdate uses them
    // without a check.
    Ref<InventoryMakerV4> maker;
    Ref<Text> status, result;

    // This only raises a flag and returns; the result appears later through OnUpdate.
    void Generate() { maker->doGenerateInventory = true; }
    // Copies whatever the maker holds at this moment, which need not be a new result if Generate
    // was just pressed.
    void Copy() { Desktop::SetClipboard(maker->generatedInventory); }

private:
    void OnUpdate() override {
        status->text = maker->status;
        result->text = maker->generatedInventory;
    }
};

}  // namespace

void BuildConsoleScene() {
    AddBackdrop();
    // The version is set before the console and its helpers are created, so it is in place when
    // they first run.
    ResourceHandler::LoadBackend()->SetAppVersion(Application::Version());
    GameObject& object = GameObject::Create("BackendTest");
    BackendTest& console = object.AddComponent<BackendTest>();
    // The canvas shows the same log.
    console.showGUILog = false;
    object.AddComponent<DebugBackendCredentials>();
    object.AddComponent<DebugViewUserInventory>();
    Inspector::Create({console}, {1.0f, 0.0f});

    const Canvas& page = AddPage("Console");
    LocalUserBehaviour& user = AddLocalUser(page);
    AddLog(page);
    // Both calls below fill fields of this one component, which lives on the page itself. The
    // callbacks keep its address, so it has to exist before the sidebar is made.
    auto& buttons = page.GetGameObject().AddComponent<OperationButtonsBehaviour>();
    AddOperationButtons(page, console, buttons);
    AddDetailWindows(page, buttons);
    // The user plate and its Edit button already exist; this gives them the window to open.
    user.windowCustomCredentials = AddCredentialsWindow(page);
}

void BuildInventoryMakerScene() {
    AddBackdrop();
    auto& report = AddPage("Report").GetGameObject().AddComponent<InventoryReport>();
    report.maker = GameObject::Create("InventoryMaker").AddComponent<InventoryMakerV4>();
    Inspector::Create({report.maker}, {1.0f, 0.0f}).isOpen = true;

    TextButton(report, "Generate", {{margin, -margin}, {sidebarWidth, buttonHeight}, Anchor::topLeft},
               {&report, &InventoryReport::Generate});
    TextButton(report, "Copy",
               {{sidebarWidth + 2.0f * margin, -margin}, {sidebarWidth, buttonHeight}, Anchor::topLeft},
               {&report, &InventoryReport::Copy});
    report.status = UiKit::Label(report, "Status", "", {{margin, -80}, {470, 230}, Anchor::topLeft},
                                 {.alignment = TextAlignment::TopLeft, .wraps = true});
    const Image& plate = Plate(report, "Result", {});
    // The status text ends at 80 + 230 = 310 below the top, so the result plate starts at 325,
    // just under it.
    plate.GetRectTransform().Stretch(margin, margin, margin, 325.0f);
    report.result = AddLongText(plate, "Inventory", {}, Vec2(1.0f));
}

// The component gets no page or references here, only a camera to clear the picture behind it.
void BuildRecordValidatorScene() {
    AddBackdrop();
    GameObject::Create("ValidateWorldRecords").AddComponent<ValidateWorldRecords>();
}

}  // namespace Brimo
