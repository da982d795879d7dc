/*
 * Registers the templates of the playtest harness, its interface, the selector buttons and the
 * respawner, and assembles the playtest and replay scenes. Each interface builder receives a root
 * object, turns it into an overlay canvas, adds the controls and stores them in the fields of a
 * controller, whose methods the buttons then call. Both scenes start from the same harness with a
 * sky set up. The playtest scene adds statistics, an inspector and sound switching, while the
 * replay scene adds the viewers and opens the panel that plays records.
 */
#include "content/debug/PlaytestContent.h"

#include "content/debug/DebugKit.h"
#include "content/ui/Controls.h"
#include "debug/controls/SceneSwitches.h"
#include "debug/harness/DebugController.h"
#include "debug/harness/PlaytestScene.h"
#include "debug/overlays/HudStats.h"
#include "debug/overlays/SphereSoundHolderSwitchingUI.h"
#include "debug/playtest/DebugRespawner.h"
#include "debug/playtest/PlayTestController.h"
#include "debug/playtest/PropertySetter.h"
#include "debug/replay/InGameRaceReplay.h"
#include "debug/replay/MediatorViewer.h"
#include "debug/replay/PlayRecordPanel.h"
#include "debug/replay/RecordingProgressBar.h"
#include "debug/replay/ReplayScene.h"
#include "debug/replay/SaveRecordPanel.h"
#include "debug/widgets/WrapLayout.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/gui/Inspector.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/IGameplay.h"
#include "level/EnvironmentSetter.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SphereSoundsHolder.h"

namespace Brimo {

namespace {

using namespace DebugKit;

constexpr Vec2 panelSize{980.0f, 640.0f};
constexpr float inset = 20.0f;
constexpr float captionWidth = 250.0f;
constexpr float rowHeight = 50.0f;
/// Over the game's own canvases.
constexpr int respawnerOrder = 50;
// Higher than the respawner's order, so the interface lies on top where the two overlap.
constexpr int interfaceOrder = 60;

// Registers the template of one kind of selector button. `T` must have a static `templatePath` and
// the fields `button` and `textfield`. The sizes are captured by value, since the function may run
// long after this call has returned.
template <class T>
void AddButtonTemplate(Vec2 size, float fontSize) {
    Resources::AddTemplate<RectTransform>(T::templatePath, [=](GameObject& root) {
        RectTransform::Of(root).SetSize(size);
        Image& image = root.AddComponent<Image>();
        image.sprite = ShapeSprite(UIShape::Rounded);
        image.type = Image::Type::Sliced;
        image.borderScale = 0.5f;
        T& selectorButton = root.AddComponent<T>();
        selectorButton.button = root.AddComponent<Button>();
        // Without a transition the button itself does not restyle the plate when it is pointed at
        // or pressed.
        selectorButton.button->transition = Selectable::Transition::None;
        // The frame has the size of the plate and the same border scale, so that their rounded
        // corners match.
        UiKit::Picture(image, "Frame", ShapeSprite(UIShape::Frame), {{}, size}, Theme::raised).borderScale =
            0.5f;
        selectorButton.textfield =
            UiKit::Label(image, "Text", "", {{}, size - 4.0f},
                         {.size = fontSize, .font = Theme::numberFont, .color = Theme::textOnLight});
    });
}

// Makes an empty selector whose children will stand in a row, 4 units apart. The caller keeps the
// returned reference in the field of whichever controller fills it.
Selector& AddSelectorRow(const Component& parent, std::string name, const UiKit::Place& place,
                         Vec2 alignment) {
    Selector& selector = UiKit::Add<Selector>(parent, std::move(name), place);
    LayoutGroup& row = selector.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 4.0f;
    row.childAlignment = alignment;
    return selector;
}

void BuildRespawner(GameObject& root) {
    const Canvas& canvas = AddOverlay(root, respawnerOrder);
    root.AddComponent<DebugRespawner>().spawnSelector = AddSelectorRow(
        canvas, "Respawner", {{0.0f, margin}, {600.0f, rowHeight}, Anchor::bottom}, Anchor::center);
}

// Fills the panel, selector and label fields of `ui` and binds the buttons to its methods, so the
// controller must exist before this runs and live as long as the panel.
void AddSettingsPanel(const Canvas& canvas, PlayTestController& ui) {
    const Image& panel = Plate(canvas, "SettingsPanel", {{0.0f, margin}, panelSize, Anchor::bottom});
    ui.settingsPanel = panel.GetGameObject();
    // Leaves the inset free on both sides: 980 - 2 * 20 = 940.
    constexpr float width = panelSize.x - 2.0f * inset;
    ui.levelSelector =
        UiKit::Add<Selector>(panel, "Levels", {{inset, -inset}, {width, 190.0f}, Anchor::topLeft});
    ui.levelSelector->GetGameObject().AddComponent<WrapLayout>();

    // The level selector ends at -20 - 190 = -210, so the rows begin 6 units below it. Six rows of
    // 50 bring `y` to -516 for the hint, which ends at -566, 10 units above the buttons at the
    // bottom of the panel. Another row would not fit without a taller panel.
    float y = -216.0f;
    // Adds a caption with a selector to the right of it, 940 - 250 = 690 units wide. The selector
    // goes into the given field, and the caption is returned for rows whose text is set later.
    const auto addRow = [&](Ref<Selector>& selector, const char* name, const char* caption) -> Text& {
        selector = AddSelectorRow(
            panel, name, {{inset + captionWidth, y}, {width - captionWidth, rowHeight}, Anchor::topLeft},
            Anchor::left);
        // `std::exchange` places the caption at the present `y` and moves on to the next row. The
        // selector must be made before this, because it reads the same `y`.
        return Caption(
            panel, "Caption", caption,
            {{inset, std::exchange(y, y - rowHeight)}, {captionWidth - margin, rowHeight}, Anchor::topLeft},
            18.0f);
    };
    addRow(ui.sphereSelector, "Profiles", "Profile");
    // The captions of these two rows start empty and are kept in `ui`, whereas those of the other
    // rows are fixed.
    ui.topSpeedLabel = addRow(ui.topSpeedSelector, "TopSpeeds", "");
    ui.handlingLabel = addRow(ui.handlingSelector, "Handlings", "");
    addRow(ui.modelSelector, "Models", "Model");
    addRow(ui.environmentSelector, "Environments", "Environment");
    addRow(ui.spawnSelector, "Spawns", "Spawnpoint");
    Caption(panel, "Hint",
            "Space restarts the clock. A click on the clock hides the tools; one at the bottom left shows "
            "statistics.",
            {{inset, y}, {width, rowHeight}, Anchor::topLeft}, 18.0f)
        .color = Theme::textMuted;

    using Action = void (PlayTestController::*)();
    // Pointers to members let one loop bind each button to its own method of the same controller.
    // The row divides itself by the length of this list.
    constexpr std::pair<const char*, Action> actions[] = {
        {"Sound", &PlayTestController::OnSoundButton},
        {"Music", &PlayTestController::OnMusicButton},
        {"Refresh layout", &PlayTestController::RefreshHorizontalLayouts},
        {"Next scene", &PlayTestController::LoadNextScene},
        {"Close", &PlayTestController::HideSettingsPanel}};
    // The added margin makes up for the one that would follow the last button. With five actions
    // the stride is (940 + 12) / 5 = 190.4 and a button is 178.4 wide, so the row ends exactly at
    // the right inset.
    constexpr float stride = (width + margin) / std::size(actions);
    float x = inset;
    for (const auto& [text, action] : actions)
        TextButton(
            panel, text,
            {{std::exchange(x, x + stride), inset}, {stride - margin, buttonHeight}, Anchor::bottomLeft},
            {&ui, action});
}

SaveRecordPanel& AddSaveRecordPanel(const Canvas& canvas) {
    GameObject& object =
        Plate(canvas, "SaveRecordPanel", {{-margin, -146.0f}, {260.0f, 140.0f}, Anchor::topRight})
            .GetGameObject();
    SaveRecordPanel& panel = object.AddComponent<SaveRecordPanel>();
    panel.textDescription =
        Caption(panel, "Description", "", {{0.0f, -margin}, {228.0f, 60.0f}, Anchor::top});
    // Two buttons of 112 and three margins of 12 fill the plate's width of 260.
    panel.buttonPlay =
        TextButton(panel, "Play", {{margin, margin}, {112.0f, buttonHeight}, Anchor::bottomLeft},
                   {&panel, &SaveRecordPanel::OnButtonPlayGameRecord});
    panel.buttonSave =
        TextButton(panel, "Save", {{-margin, margin}, {112.0f, buttonHeight}, Anchor::bottomRight},
                   {&panel, &SaveRecordPanel::OnButtonSaveGameRecord});
    // Stays hidden until it is activated, with its fields and buttons already connected.
    object.SetActive(false);
    return panel;
}

PlayRecordPanel& AddPlayRecordPanel(const Canvas& canvas) {
    GameObject& object = Plate(canvas, "PlayRecordPanel",
                               {{0.0f, margin}, {740.0f, buttonHeight + 2.0f * margin}, Anchor::bottom})
                             .GetGameObject();
    PlayRecordPanel& panel = object.AddComponent<PlayRecordPanel>();
    // From left to right on a plate of 740, the input takes 12 to 162, "Load" 174 to 264, "Play"
    // 276 to 366 and the progress bar 386 to 716. These places are written out by hand, so
    // widening one part means moving the others.
    panel.inputRaceID =
        Put(Controls::AddInputField(object, "RaceID", "Race id", 150.0f), {margin, 0.0f}, Anchor::left);
    panel.inputRaceID->contentType = InputField::ContentType::Integer;
    TextButton(panel, "Load", {{174.0f, 0.0f}, {90.0f, buttonHeight}, Anchor::left},
               {&panel, &PlayRecordPanel::OnButtonLoadGameRecord});
    TextButton(panel, "Play", {{276.0f, 0.0f}, {90.0f, buttonHeight}, Anchor::left},
               {&panel, &PlayRecordPanel::OnButtonPlayGameRecord});
    UiKit::Bar(panel, "Progress", {{-2.0f * margin, 0.0f}, {330.0f, buttonHeight}, Anchor::right}, true)
        .GetGameObject()
        .AddComponent<RecordingProgressBar>();
    // Hidden by default; `BuildReplayScene` switches it on.
    object.SetActive(false);
    return panel;
}

void BuildPlayTestUI(GameObject& root) {
    const Canvas& canvas = AddOverlay(root, interfaceOrder);
    root.AddComponent<EventSystem>();
    // Comes before the panels, because the settings button and `AddSettingsPanel` bind to this
    // very component.
    PlayTestController& ui = root.AddComponent<PlayTestController>();
    ui.propertySetter = root.AddComponent<PropertySetter>();
    TextButton(canvas, "Settings", {{margin, -margin}, {150.0f, buttonHeight}, Anchor::topLeft},
               {&ui, &PlayTestController::ShowSettingsPanel});
    ui.saveRecordPanel = AddSaveRecordPanel(canvas);
    ui.playRecordPanel = AddPlayRecordPanel(canvas);
    AddSettingsPanel(canvas, ui);
    ui.loadingIndicator = UiKit::Loading(canvas, "Loading", {{}, {120.0f, 40.0f}}, true).GetGameObject();
    // The indicator is made in advance and kept in `ui`, so that showing it takes no more than
    // activating it.
    ui.loadingIndicator->SetActive(false);
}

// Returns the parent and not the canvas, so that whoever disables the result takes the statistics
// and their event system along.
GameObject& AddStatsOverlay() {
    GameObject& parent = GameObject::Create("Hud");
    parent.SetLayer(HudStats::ignoredLayer);
    parent.AddComponent<HudParent>();
    const Canvas& canvas = AddOverlay(parent.AddChild<RectTransform>("HudStats"));
    HudStats& stats = canvas.GetGameObject().AddComponent<HudStats>();
    const Image& plate =
        Plate(canvas, "Plate", {{margin, -70.0f}, {250.0f, 470.0f}, Anchor::topLeft}, Theme::scrim);
    stats.textStats = UiKit::Label(plate, "Stats", "", {{0.0f, -margin}, {230.0f, 390.0f}, Anchor::top},
                                   {.size = 18.0f, .alignment = TextAlignment::TopLeft});
    stats.buttonRefresh =
        TextButton(plate, "Refresh", {{0.0f, margin}, {150.0f, buttonHeight}, Anchor::bottom},
                   {&stats, &HudStats::RefreshStats});
    // The event system sits on a child of its own and starts switched off, so `HudStats` can turn
    // it on and off without touching the canvas.
    stats.eventSystem = parent.AddChild("EventSystem").AddComponent<EventSystem>().GetGameObject();
    stats.eventSystem->SetActive(false);
    return parent;
}

// Loads the assets whose paths `Resources::List` gives for the prefix, in the order of that list.
// If nothing matches, the result is empty.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view prefix) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : Resources::List(prefix)) assets.push_back(Resources::Load<T>(path));
    return assets;
}

// The choices come from whatever lies under the three prefixes, so a new sound holder or snapshot
// with a matching path appears without a change here.
GameObject& AddSoundOverlay() {
    auto& overlay = GameObject::Create("Sound switching").AddComponent<SphereSoundHolderSwitchingUI>();
    overlay.sortingOrder = 1;
    overlay.sphereSoundHolders = LoadAll<SphereSoundsHolder>("Prefabs/_Sound/SphereSounds_");
    overlay.environmentSoundHolders = LoadAll<EnvironmentSoundsHolder>("Prefabs/_Sound/EnvironmentsSounds_");
    overlay.testingSnapshots = LoadAll<AudioMixerSnapshot>("Sounds/Snapshots/");
    return overlay.GetGameObject();
}

DebugController& AddHarness() {
    DebugController& controller = *ResourceHandler::LoadDebugController();
    // A sky to look at until there is a level, which brings a setter of its own.
    EnvironmentSetter& sky = controller.GetGameObject().AddComponent<EnvironmentSetter>();
    // The setter must know the harness's environment before `SetUpEnvironment` runs. It serves for
    // this one call and is then destroyed.
    sky.environmentID = controller.environment;
    sky.SetUpEnvironment();
    Scene::Destroy(sky);
    return controller;
}

}  // namespace

void RegisterPlaytestContent() {
    // The level buttons are wider and lower than the others, 90 by 34 against 42 by 42, and have
    // smaller fixed text.
    AddButtonTemplate<SelectorButton>({42.0f, 42.0f}, Theme::smallSize);
    AddButtonTemplate<SelectorButtonLevel>({90.0f, 34.0f}, 18.0f);
    Resources::AddTemplate<RectTransform>(DebugRespawner::templatePath, BuildRespawner);
    Resources::AddTemplate<RectTransform>(PlayTestController::templatePath, BuildPlayTestUI);
    Resources::AddTemplate(DebugController::templatePath,
                           [](GameObject& root) { root.AddComponent<DebugController>(); });
}

void BuildPlaytestScene() {
    DebugController& controller = AddHarness();
    GameObject& scene = GameObject::Create("Playtest");
    scene.AddComponent<PlaytestScene>().debugController = controller;
    scene.AddComponent<FrameRateSetter>();

    DebugDisabler& disabler = scene.AddComponent<DebugDisabler>();
    // Holds the parent object that `AddStatsOverlay` returns, so the whole overlay is switched as
    // one.
    disabler.itemsToDisable = {AddStatsOverlay()};
    disabler.isEnabled = false;
    // The inspector of the harness and the sound overlay are handed over together, so that one
    // switch governs both.
    scene.AddComponent<CornerClickDisabler>().objects = {Inspector::Create({controller}).GetGameObject(),
                                                         AddSoundOverlay()};
}

void BuildReplayScene() {
    // The harness and the viewer are stored in the scene component first, and the inspector then
    // reads them from there.
    ReplayScene& scene = GameObject::Create("Replay").AddComponent<ReplayScene>();
    scene.debugController = AddHarness();
    scene.mediatorViewer = GameObject::Create("MediatorViewer").AddComponent<MediatorViewer>();
    GameObject::Create("InGameRaceReplay").AddComponent<InGameRaceReplay>();
    Inspector::Create({scene.debugController, scene.mediatorViewer});
    // The interface applies its profile as it starts, so the sphere must be there by then.
    ResourceHandler::LoadGameplay();
    // The play panel was built hidden, and here it is wanted from the beginning.
    ResourceHandler::LoadPlaytestUI()->playRecordPanel->GetGameObject().SetActive(true);
}

}  // namespace Brimo
