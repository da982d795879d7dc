/*
 * Assembles a playable scene out of game objects: the game and its level, the physical ball, its
 * visible shell, camera and sky, HUD and gesture display. BuildLegacyScene runs the steps in
 * order, since later ones use what earlier ones made: the spawn point comes out of the built
 * level, and the camera follows the ball. The objects are mostly linked by assigning references to
 * components here. Asset registration has to come first.
 */
#include "content/legacy/LegacyContent.h"
#include "content/legacy/TiledTrack.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "legacy/BallBrimo.h"
#include "legacy/BallConfigParams.h"
#include "legacy/BallTouchHandler.h"
#include "legacy/Game.h"
#include "legacy/GameHud.h"
#include "legacy/GestureSimulator.h"
#include "legacy/OrbitCamera.h"
#include "legacy/SpawnPointOld.h"
#include "legacy/TuningPanel.h"
#include "level/Environment.h"

namespace Brimo {
namespace {

using namespace BrimoOld;
using namespace UiKit;

constexpr int skyEnvironment = 1;
/// Strong, because the sun stands too low to do much for the track.
constexpr Color ambientLight = Color::Hex(0xd4d0d8);

// Builds the physical ball, which has a collider but no mesh. What is seen is made separately in
// BuildVisualBall.
GameObject& BuildBall() {
    GameObject& object = GameObject::Create(BallBehaviour::objectName);
    object.AddComponent<Rigidbody>();
    object.AddComponent<SphereCollider>();
    auto& ball = object.AddComponent<BallBehaviour>();
    ball.obstaclesLayers = Layers::MaskOf(LayersOld::Obstacles);
    // The level gives its crates and its hump layers of their own, so the mask must name those
    // beside Terrain for them to count as ground.
    ball.terrainLayers =
        Layers::MaskOf(LayersOld::Terrain, LayersOld::TerrainDynamic, LayersOld::TerrainNoVertical);
    ball.noVerticalCameraLayers = Layers::MaskOf(LayersOld::TerrainNoVertical, LayersOld::TerrainDynamic);
    return object;
}

/// A beach ball whose axle is z.
void BuildVisualBall() {
    // Eight gores pick from four entries by remainder, so each entry colours two opposite gores,
    // with white between the blues.
    constexpr Color gores[] = {Color::Hex(0x1f7fe0), Colors::white, Color::Hex(0x16336e), Colors::white};
    MeshBuilder shell;
    shell.Around(Dir::forward, 8, [&](int gore) {
        // Lathe turns its profile round y, and this quarter turn about x lays that axis along z,
        // the axle. The pose is set inside the callback, so it is relative to the turn that Around
        // applies.
        shell.At({}, {90, 0, 0})
            .Paint(gores[gore % 4])
            .Lathe(MeshBuilder::Arc({}, 0.5f, -90.0f, 90.0f, 20), 5, 0.0f, 45.0f);
    });
    // Caps for the two ends of the axle: the half turn about y carries the first to the other end.
    // Their radius of 0.508 lifts them just above the shell's 0.5, so that the surfaces do not
    // coincide and flicker.
    shell.Around(Dir::up, 2, [&](int) {
        shell.At({}, {90, 0, 0})
            .Paint(TiledTrack::brass)
            .Lathe(MeshBuilder::Arc({}, 0.508f, 58.0f, 90.0f, 5));
    });

    GameObject& object = GameObject::Create(BallBrimo::objectName);
    GameObject& inner = object.AddChild("Shell");
    TiledTrack::Show(inner, shell);
    // The shell starts hidden while its parent stays active. BallBrimo gets a reference to it.
    inner.SetActive(false);
    object.AddComponent<BallBrimo>().rotationParent = inner;
}

// Takes the ball as an argument because the rig needs its target, so the ball must be built
// before.
void BuildCameraAndSky(GameObject& ball) {
    GameObject& object = GameObject::Create(OrbitCamera::objectName);
    auto& rig = object.AddComponent<OrbitCamera>();
    rig.target = ball;
    rig.camera = object.AddChild("Camera").AddComponent<Camera>();
    rig.camera->GetGameObject().tag = Camera::mainTag;
    rig.light = GameObject::Create("Sun").AddComponent<Light>();
    rig.light->color = Color::Hex(0xffe6c0);
    rig.light->intensity = 0.7f;

    // Sky and haze come from the environment, but the ambient light is this scene's own constant.
    const std::shared_ptr<Environment> environment = ResourceHandler::LoadEnvironment(skyEnvironment);
    RenderSettings::skybox = environment->skybox;
    RenderSettings::hazeStart = environment->hazeStart;
    RenderSettings::hazeEnd = environment->hazeEnd;
    RenderSettings::ambientLight = ambientLight;
}

// Creates the object with a RectTransform, so that the canvas and the widgets below it have a
// rectangle to be laid out in.
Canvas& AddOverlay(std::string name) {
    return GameObject::Create<RectTransform>(std::move(name)).AddComponent<Canvas>();
}

void BuildHud() {
    constexpr float margin = Theme::screenMargin;
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = AddOverlay("HUD");
    // Both components sit on the canvas's own object and are added before the widgets, because the
    // labels are stored in the HUD and the buttons call into both.
    const Ref<GameHud> hud = canvas.GetGameObject().AddComponent<GameHud>();
    const Ref<TuningPanel> tuning = canvas.GetGameObject().AddComponent<TuningPanel>();

    const UIAngledImage& clock = Panel(canvas, "Clock", {{0, -margin}, {230, 64}, Anchor::top}, Theme::scrim);
    hud->clock =
        Label(clock, "Time", "", {{}, {190, 56}}, {.size = Theme::titleSize, .font = Theme::numberFont});
    const UIAngledImage& banner = Panel(canvas, "Banner", {{0, 50}, {440, 68}, Anchor::bottom}, Theme::scrim);
    hud->banner = banner.GetGameObject();
    hud->message =
        Label(banner, "Message", "", {{}, {390, 56}}, {.size = Theme::headingSize, .font = Theme::titleFont});

    constexpr ButtonLook look{.size = Size::Medium};
    // The reference is captured by value, since the listener outlives this function and its
    // locals. Each press flips the panel between open and closed.
    IconButton(canvas, "Tuning", Icon::Settings, {{margin, -margin}, {100, 0}, Anchor::topLeft}, look)
        .AddListener({tuning, [tuning] { tuning->isOpen = !tuning->isOpen; }});
    // Moved left by a further 100, the width of a button, to make room for Pause in the corner.
    IconButton(canvas, "Restart", Icon::Restart, {{-margin - 100, -margin}, {100, 0}, Anchor::topRight}, look)
        .AddListener({hud, &GameHud::Restart});
    IconButton(canvas, "Pause", Icon::Pause, {{-margin, -margin}, {100, 0}, Anchor::topRight}, look)
        .AddListener({hud, &GameHud::TogglePause});
}

void BuildGestureSimulator() {
    // A canvas of its own keeps the finger picture apart from the HUD's layout and scale.
    Canvas& canvas = AddOverlay("Gestures");
    canvas.referenceHeight = 0.0f;
    Picture(canvas, "Finger", IconSprite(Icon::Hand), {}).GetGameObject().AddComponent<GestureSimulator>();
}

}  // namespace

// Expects RegisterLegacyContent to have run, as the level is built from a registered template.
void BuildLegacyScene() {
    GameObject& game = GameObject::Create(Game::objectName);
    game.AddComponent<BallConfigParams>();
    game.AddComponent<BallTouchHandler>();
    game.AddComponent<Game>();

    GameObject& level = GameObject::Create(Game::placedLevelName);
    Resources::BuildInto(Game::LevelPath(1), level);
    // The result of Find is dereferenced unchecked, so the level must already be built and must
    // have a child of this name.
    SpawnPointOld::SetToLevelStart(*level.GetTransform().Find(SpawnPointOld::levelStartName));
    BuildCameraAndSky(BuildBall());
    BuildVisualBall();
    BuildHud();
    BuildGestureSimulator();
}

}  // namespace Brimo
