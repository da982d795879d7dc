/*
 * Builds a scene of visual experiments: a sphere that rolls round a tilted stage, a curve, lines
 * drawn by dragging, interface transitions and screenshots. `Orbit` drives the sphere. At each
 * fixed step it works out speed, hop and direction from the time, writes them into the target that
 * the sphere's visual was given, and passes speed and force to the bar displays through static
 * calls. The canvas is built last, because its buttons need the stage and the lines to call back
 * into.
 */
#include "content/debug/VisualScene.h"

#include "content/debug/DebugKit.h"
#include "content/kit/MeshBuilder.h"
#include "debug/controls/SceneSwitches.h"
#include "debug/visual/Draw3DParametricEquations.h"
#include "debug/visual/ForceVisualizer.h"
#include "debug/visual/HightlightTest.h"
#include "debug/visual/Line.h"
#include "debug/visual/ScreenShotMultiRes.h"
#include "debug/visual/ShowMeshDetails.h"
#include "debug/visual/SpeedVisualizer.h"
#include "debug/visual/TestVisual.h"
#include "debug/visual/TransformSynchronizer.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/EventSystem.h"
#include "engine/gui/Inspector.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "ui/transitions/UISHTAlpha.h"

namespace Brimo {
namespace {

using namespace DebugKit;

constexpr float panelWidth = 324.0f;
constexpr float barWidth = panelWidth - 2.0f * margin;
constexpr int forceBars = 12;
/// The stage lies behind the plane of the lines, and leans towards the camera.
constexpr Vec3 stageCenter{0.0f, -0.7f, 3.0f};
constexpr float stageTilt = -25.0f;
constexpr float orbitRadius = 0.8f;
constexpr float sphereRadius = 0.5f;

/// Rolls a target round the stage, ever faster and then slower again, with a hop at the top speed.
class Orbit : public Component {
public:
    Ref<BrimoTarget> target;
    Ref<TestVisual> visual;

    // The routine reference also serves as the switch: while it tests true a click stops the
    // routine, otherwise a click starts a new one. Nothing here resets it, so this relies on
    // `RoutineRef` testing false after a stop.
    void ToggleParts() {
        if (cycling) return visual->StopRoutine(cycling);
        cycling = visual->StartRoutine(visual->NewParts());
    }

private:
    static constexpr float topSpeed = 3.0f;
    static constexpr float period = 3.0f;

    // Waits for the start to use `hornetView`, since `AddStage` has only just added the visual
    // when it creates this component.
    void OnStart() override {
        visual->hornetView->GetGameObject().AddComponent<TransformSynchronizer>().target =
            visual->GetTransform();
    }

    void OnFixedUpdate() override {
        // Rises from 0 to 1 in one period and falls back in the next, so a full cycle takes 6
        // seconds: the phase is 0.5 at 1.5 seconds and again at 4.5.
        const float phase = Math::PingPong(static_cast<float>(Time::Now()) / period, 1.0f);
        // The lower end of 0.1 keeps the sphere moving: an eased value of 0 gives a speed of 0.3,
        // and 1 gives 3.
        const float speed = topSpeed * Math::Lerp(0.1f, 1.0f, Draw3DParametricEquations::Ease1(phase));
        // Stretches the last fifth of the phase over the whole easing, so that a phase of 0.9
        // enters it as 0.5.
        const float hop = 0.3f * Draw3DParametricEquations::Ease2(Math::InverseLerp(0.8f, 1.0f, phase));
        // Speed divided by radius is the turn in radians per second, 3 / 0.8 = 3.75 at the top
        // speed. The angle must advance before the position and heading are taken from it.
        angle += speed / orbitRadius * Time::Delta();

        const Transform& stage = GetTransform();
        const Vec3 outward{std::cos(angle), 0.0f, std::sin(angle)};
        // Worked out in the stage's own space, so the tilt comes in through the transform. The
        // centre is one sphere radius above the surface, plus the hop.
        target->position = stage.TransformPoint(outward * orbitRadius + Dir::up * (sphereRadius + hop));
        target->groundNormal = stage.Up();
        // The tangent of the circle, a quarter turn from `outward`, in the direction in which the
        // angle grows.
        target->heading = stage.TransformDirection({-outward.z, 0.0f, outward.x});
        target->relativeVelocityMagnitude = speed;
        // Rolling without slipping: the axis lies across the heading, and the rate is speed over
        // the sphere's radius, 3 / 0.5 = 6 radians per second at the top speed.
        target->angularVelocity = Math::Cross(stage.Up(), target->heading) * (speed / sphereRadius);

        SpeedVisualizer::Set(speed, 0.8f * topSpeed, topSpeed);
        using enum ForceVisualizer::ForceType;
        // The force towards the centre grows with the square of the speed, so half the top speed
        // gives a quarter of the full load.
        const float load = speed * speed / (topSpeed * topSpeed);
        // Adds a bar on every tenth step only, which keeps the display from racing by. The vector
        // points inwards and is scaled so that the full load fills a bar.
        if (++steps % 10 == 0)
            ForceVisualizer::Add(-outward * load * barWidth, barWidth, hop > 0.0f ? air : ground);
    }

    RoutineRef cycling;
    float angle = 0.0f;
    int steps = 0;
};

/// The game has only the parts of level 5; the lower ones are those in other colours.
void RegisterLowHornetParts() {
    // Indexed by level minus one. White leaves the colours as they are, so level 1 looks like
    // level 5.
    constexpr Color tints[TestVisual::highestLevel] = {Colors::white, Color::Hex(0x60ff80),
                                                       Color::Hex(0xff7060), Color::Hex(0x70a0ff)};
    for (const char* part : {"Tire", "Body", "Core"}) {
        const auto path = [=](int level) {
            return fmt::format("Prefabs/_Spheres/Hornet/Hornet_{}_{}", part, level);
        };
        // The highest level here must stay below 5, because a template of level 5 that builds from
        // level 5 would call itself.
        for (int level = 1; level <= TestVisual::highestLevel; ++level) {
            Resources::AddTemplate(path(level), [=, tint = tints[level - 1]](GameObject& root) {
                // Builds the original into the root first; until then there is no renderer whose
                // colour could be tinted.
                Resources::BuildInto(path(5), root);
                const auto material = root.GetComponent<Renderer>()->GetMaterial();
                material->SetColor("_Color", material->GetColor() * tint);
            });
        }
    }
}

void AddCameraAndLight() {
    GameObject& eye = GameObject::Create("Main");
    eye.tag = Camera::mainTag;
    eye.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    Camera& camera = eye.AddComponent<Camera>();
    // Without perspective, the stage keeps its scale although it lies deeper than the lines.
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0xb9cde8);
    camera.usesAtmosphere = false;
    GameObject::Create("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({40.0f, -25.0f, 0.0f});
    // A global setting and not part of an object, so it holds for whatever is lit in this scene.
    RenderSettings::ambientLight = Colors::grey;
}

Orbit& AddStage() {
    GameObject& sphere = GameObject::Create("TestVisual");
    auto& visual = sphere.AddComponent<TestVisual>();
    auto& target = sphere.AddComponent<BrimoTarget>();
    // The target sits on the sphere, and both the visual's controller and `Orbit` refer to it: the
    // one is given it here, the other writes to it.
    sphere.AddComponent<VisualSphereGameController>().SetBrimoTarget(target);

    GameObject& stage = GameObject::Create("Stage");
    stage.GetTransform().SetPose(stageCenter, Math::Euler(stageTilt, 0.0f, 0.0f));
    // The centre lies half the thickness below the origin, which puts the top face at height 0,
    // from where `Orbit` measures. The disc reaches one sphere radius beyond the orbit, 0.8 + 0.5
    // = 1.3.
    const auto disc =
        MeshBuilder().At({0.0f, -0.05f, 0.0f}).Cylinder(orbitRadius + sphereRadius, 0.1f, 64).Build();
    MeshRenderer::AddTo(stage, disc, {Material::Create(Shaders::lit, Theme::line)});
    stage.AddComponent<ShowMeshDetails>();
    auto& orbit = stage.AddComponent<Orbit>();
    orbit.target = target;
    orbit.visual = visual;

    GameObject& curve = GameObject::Create("Curve");
    curve.GetTransform().SetPose({-1.1f, 0.6f, 5.0f}, Math::Euler(0.0f, 60.0f, 0.0f));
    curve.GetTransform().SetLocalScale(Vec3(0.12f));
    auto& ribbon = curve.AddComponent<LineRenderer>();
    // The points are local, so the object's scale of 0.12 and its turn of 60 degrees shape the
    // curve as well.
    ribbon.useWorldSpace = false;
    ribbon.startColor = Theme::action;
    ribbon.endColor = Theme::gold;
    curve.AddComponent<Draw3DParametricEquations>();
    curve.AddComponent<DeleteMe>();
    return orbit;
}

LineDemo& AddLines() {
    const auto white = std::make_shared<Texture>(2, 1);
    for (const int x : {0, 1}) white->SetPixel(x, 0, Color32(Colors::white));
    GameObject& line = GameObject::Create("Line");
    // The template is switched off so that it does not show up as a line itself; the factory keeps
    // a reference to it.
    line.SetActive(false);
    line.AddComponent<SpriteRenderer>().sprite = Sprite::Create(white, 1.0f);
    line.AddComponent<Line>();

    GameObject& lines = GameObject::Create("Lines");
    auto& demo = lines.AddComponent<LineDemo>();
    demo.lineFactory = lines.AddComponent<LineFactory>();
    demo.lineFactory->lineTemplate = line;
    return demo;
}

Image& AddBar(const Component& parent, std::string name, Vec2 position, float height,
              Color color = Colors::white) {
    return UiKit::Picture(parent, std::move(name), nullptr, {position, {barWidth, height}, Anchor::topLeft},
                          color);
}

void AddSpeed(const Component& page) {
    auto& speed = Plate(page, "Speed", {{margin, -margin}, {panelWidth, 92}, Anchor::topLeft})
                      .GetGameObject()
                      .AddComponent<SpeedVisualizer>();
    speed.maxSize = barWidth;
    // The three bars are made from back to front. The value bar is 12 units thinner and starts 6
    // lower, which centres it on the other two.
    speed.imageSpeedLimit = AddBar(speed, "Limit", {margin, -50}, 30, Theme::raised);
    speed.imageSpeedMax = AddBar(speed, "Max", {margin, -50}, 30);
    speed.imageSpeed = AddBar(speed, "Value", {margin, -56}, 18);
    speed.labelSpeed = Caption(speed, "Speed", "", {{margin, -margin}, {150, 30}, Anchor::topLeft});
    speed.labelSpeed->alignment = TextAlignment::Left;
    speed.labelSpeedLimit = Caption(speed, "SpeedLimit", "", {Vec2(-margin), {150, 30}, Anchor::topRight});
    // Captions are aligned to the left by default, and this one hangs from the right edge.
    speed.labelSpeedLimit->alignment = TextAlignment::Right;
}

void AddForces(const Component& page) {
    constexpr float pitch = 14.0f;
    // Starts 12 units below the speed plate, which ends at -12 - 92 = -104. Twelve bars at a pitch
    // of 14 and two margins make it 192 high.
    auto& forces = Plate(page, "Forces",
                         {{margin, -116}, {panelWidth, forceBars * pitch + 2.0f * margin}, Anchor::topLeft})
                       .GetGameObject()
                       .AddComponent<ForceVisualizer>();
    forces.visualForcesParent = forces.GetTransform();
    for (int i = 0; i < forceBars; ++i) {
        auto& bar = UiKit::Add<VisualForce>(
            forces, "Force", {{margin, -margin - pitch * static_cast<float>(i)}, {}, Anchor::topLeft});
        bar.imageMaxForce = AddBar(bar, "Max", {}, pitch - 4.0f);
        bar.imageForce = AddBar(bar, "Value", {}, pitch - 4.0f);
    }
}

// Adds a row with an interface item and a plain button that shows or hides it. `Transition` is the
// component that animates the item.
template <class Transition>
UIItem& AddItem(UIHelpScene& help, const std::string& name, float y) {
    // The row gives the item a place of its own to move about.
    const RectTransform& row =
        UiKit::Box(help, name + "Row", {{-margin, y}, {panelWidth, 60}, Anchor::topRight});
    UIButton& item = UiKit::TextButton(row, name + "Item", name, {{70, 0}, {140, 0}},
                                       {UiKit::Style::Primary, UiKit::Size::Medium});
    item.GetGameObject().AddComponent<Transition>();
    UiKit::AddPulse(item);
    // `item` refers to the component and not to a local object, so the click can still use it
    // after this function has returned.
    TextButton(row, name, {{}, {130, buttonHeight}, Anchor::left},
               {&help, [&help, &item] { help.ShowHideItem(item); }});
    return item;
}

void AddItems(const Component& page) {
    auto& help = page.GetGameObject().AddComponent<UIHelpScene>();
    help.itemSlideVerticalWithAlpha = AddItem<UISHTSlideVerticalWithAlpha>(help, "Slide", -margin);
    // One row of 60 and two margins of 12 put the second row at -84.
    help.itemScaleWithAlpha = AddItem<UISHTScaleWithAlpha>(help, "Scale", -84.0f);
    auto& test = page.GetGameObject().AddComponent<HightlightTest>();
    // The highlight test works on the same two items that the help scene shows and hides.
    test.items = {help.itemSlideVerticalWithAlpha, help.itemScaleWithAlpha};
    Inspector::Create({test});
}

// Each click makes a new tool, with the time to the second as its session. `ShotScreen` is static
// and takes no tool, so the tool has to be set up before the call.
void TakeScreenshots() {
    auto& tool = GameObject::Create("ScreenShotMultiRes").AddComponent<ScreenShotMultiRes>();
    tool.resolutions = {{1334, 750}, {1024, 768}};
    tool.sessionID = DateTime::Now().Format("%Y%m%d-%H%M%S");
    ScreenShotMultiRes::ShotScreen();
}

}  // namespace

void BuildVisualScene() {
    // Comes first, so that the lower parts are registered before the sphere's visual can ask for
    // them.
    RegisterLowHornetParts();
    AddCameraAndLight();
    Orbit& orbit = AddStage();
    LineDemo& lines = AddLines();

    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    const Canvas& page = AddOverlay(GameObject::Create<RectTransform>("Instruments"));
    AddSpeed(page);
    AddForces(page);
    AddItems(page);
    // Rows are counted from the bottom: row 0 lies at 12, row 1 at 68 and row 2 at 124.
    const auto place = [](float row) {
        return UiKit::Place{
            {margin, margin + row * (buttonHeight + margin)}, {200, buttonHeight}, Anchor::bottomLeft};
    };
    TextButton(page, "New parts", place(2), {&orbit, &Orbit::ToggleParts});
    TextButton(page, "Clear lines", place(1), {&lines, &LineDemo::Clear});
    TextButton(page, "Screenshots", place(0), &TakeScreenshots);
    UiKit::Label(page, "Hint", "Drag to draw a line", {{0, margin}, {300, buttonHeight}, Anchor::bottom},
                 {.color = Theme::textOnLight});
}

}  // namespace Brimo
