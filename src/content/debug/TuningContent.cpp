/*
 * Builds the scene in which the sphere's settings are tuned while it runs on a course. An overlay
 * has a button that shows a settings panel, which holds a slider or a list for each setting, a row
 * of presets and a row of general actions. A row number both picks the control's name out of
 * `tuningFields` and sets its height in the panel, so the calls in `BuildTuningScene` must follow
 * the order of that table.
 */
#include "content/debug/TuningContent.h"

#include "content/debug/DebugKit.h"
#include "content/ui/Controls.h"
#include "debug/playtest/PropertySetter.h"
#include "debug/tuning/PersistentSettings.h"
#include "debug/tuning/SettingsController.h"
#include "debug/tuning/SettingsHolder.h"
#include "debug/tuning/TuningCourse.h"
#include "debug/widgets/DropdownField.h"
#include "debug/widgets/LabeledSliderInput.h"
#include "engine/canvas/EventSystem.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/IGameplay.h"

namespace Brimo {

namespace {

using namespace DebugKit;

constexpr Vec2 panelSize{860.0f, 530.0f};
constexpr float inset = 24.0f;
constexpr float width = panelSize.x - 2.0f * inset;
constexpr float captionWidth = 200.0f;
constexpr float rowStride = 58.0f;
constexpr int highestJumpPower = 10;

// Row 0 lies 24 units below the top and each further row 58 lower. Row 5 thus starts at -24 - 290
// = -314 and ends at -358, above the preset buttons, whose tops are at -404.
UiKit::Place RowPlace(int row, float rowWidth) {
    return {{inset, -inset - rowStride * static_cast<float>(row)}, {rowWidth, buttonHeight}, Anchor::topLeft};
}

LabeledSliderInput& AddSliderField(const Component& panel, int row, const char* label, float maxValue) {
    // The object is named after the table's control and not after the visible label, so the label
    // can change freely.
    LabeledSliderInput& field =
        UiKit::Add<LabeledSliderInput>(panel, tuningFields[row].control, RowPlace(row, width));
    // The caption starts empty; the field receives its text through `labelName` below.
    field.labelElement =
        Caption(field, "Label", "", {{}, {captionWidth, buttonHeight}, Anchor::left}, Theme::bodySize);
    field.sliderElement = UiKit::Bar(
        field, "Slider", {{captionWidth + Theme::gap, 0.0f}, {376.0f, buttonHeight}, Anchor::left}, true);
    field.inputFieldElement =
        Put(Controls::AddInputField(field.GetGameObject(), "Input", "", 190.0f), {}, Anchor::right);
    field.labelName = label;
    field.maxValue = maxValue;
    return field;
}

void AddJumpPowerField(const Component& panel, int row) {
    const UiKit::Place place = RowPlace(row, captionWidth);
    Caption(panel, "Label", "Jump power", place, Theme::bodySize);
    std::vector<std::string> options;
    // The highest power is included, which gives eleven options. As they begin at 0, the index of
    // an option equals its power.
    for (int power = 0; power <= highestJumpPower; ++power) options.push_back(std::to_string(power));
    Dropdown& list =
        Controls::AddDropdown(panel.GetGameObject(), tuningFields[row].control, std::move(options), 190.0f);
    // Hangs from the right edge but takes its height from the caption's place, which keeps both in
    // the same row.
    Put(list, {-inset, place.position.y}, Anchor::topRight).GetGameObject().AddComponent<DropdownField>();
}

void AddButtons(SettingsHolder& panel, SettingsController& controller) {
    constexpr int presetCount = std::ssize(PersistentSettings::presets);
    // Divides the panel's inner width into equal columns with a margin between them. Three columns
    // give a stride of (812 + 12) / 3, about 274.7, and buttons about 262.7 wide.
    const auto place = [](int column, int columns, float y) {
        const float stride = (width + margin) / static_cast<float>(columns);
        return UiKit::Place{{inset + stride * static_cast<float>(column), y},
                            {stride - margin, buttonHeight},
                            Anchor::bottomLeft};
    };
    // The click comes after the loop has ended, so `i` is captured by value; the holder is
    // captured by reference and must outlive its buttons.
    for (int i = 0; i < presetCount; ++i)
        TextButton(panel, fmt::format("Preset {}", i), place(i, presetCount, inset + rowStride),
                   {&panel, [&panel, i] { panel.LoadPresets(i); }});
    TextButton(panel, "Defaults", place(0, 3, inset), {&panel, &SettingsHolder::ReturnToDefaults});
    // Loading the active scene by its own name starts it over.
    TextButton(panel, "Discard and restart", place(1, 3, inset),
               {&controller, [&controller] { controller.LoadLevel(Scene::ActiveName()); }});
    TextButton(panel, "Apply", place(2, 3, inset), {&controller, &SettingsController::HideSettingsPanel});
}

}  // namespace

void BuildTuningScene() {
    GameObject::Create("Course").AddComponent<TuningCourse>().gameplay = ResourceHandler::LoadGameplay();

    GameObject& root = GameObject::Create<RectTransform>("Tuning");
    const Canvas& canvas = AddOverlay(root);
    root.AddComponent<EventSystem>();
    SettingsController& controller = root.AddComponent<SettingsController>();
    controller.propertySetter = root.AddComponent<PropertySetter>();
    TextButton(canvas, "Settings", {{margin, -margin}, {150.0f, buttonHeight}, Anchor::topLeft},
               {&controller, &SettingsController::ShowSettingsPanel});

    controller.settingsPanel = Plate(canvas, "SettingsPanel", {{}, panelSize}).GetGameObject();
    // Switched off before the holder and the fields are added, so the panel is filled while hidden
    // and appears only when asked for.
    controller.settingsPanel->SetActive(false);
    SettingsHolder& panel = controller.settingsPanel->AddComponent<SettingsHolder>();
    controller.settingsHolder = panel;
    AddSliderField(panel, 0, "Top speed", 60.0f);
    AddSliderField(panel, 1, "Acceleration", 2.0f);
    AddSliderField(panel, 2, "Grip", 1.0f);
    AddJumpPowerField(panel, 3);
    AddSliderField(panel, 4, "Bounciness", 1.0f);
    AddSliderField(panel, 5, "Magnet power", 100.0f).useWholeNumbers = true;
    AddButtons(panel, controller);
}

}  // namespace Brimo
