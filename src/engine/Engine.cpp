/*
 * Drives each frame as a fixed sequence of calls into static subsystems: clock and input, then
 * starts, fixed steps, updates, tweens and late updates, and finally the interface, drawing and
 * the end of the scene's frame. The order matters, since later stages work on what earlier ones
 * have moved or changed in the same frame.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Simulation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"

namespace Brimo {
namespace {

/// Seconds that requests made while quitting get to leave the machine.
constexpr double lastRequestsGrace = 0.25;

}  // namespace

Engine::Engine(const Options& options) {
    Random::Shared() = Random(options.seed);
    // A generator of its own, so that cosmetic draws do not shift the shared sequence. The
    // complement gives it a different seed from the same option.
    Random::Cosmetic() = Random(~options.seed);
    Application::SetDataFolder(options.dataFolder);
    // First, so that a start that this stops has touched nothing.
    Settings::Load();
    Preferences::Open(options.dataFolder / "preferences.json");
}

Engine::~Engine() {
    // The scene goes before the statics are reset, as components may still use them while being
    // destroyed.
    Scene::DestroyRoots(true);
    Scene::SetEditMode(false);
    StaticReset::ResetAll();
    Time::state = {};
}

void Engine::LoadScene(const std::string& name) {
    Scene::Load(name);
    Scene::EndFrame();
}

void Engine::RunFrame(double realDelta, const std::function<void()>& draw) {
    Time::BeginFrame(realDelta);
    DebugLines::BeginFrame();
    Input::BeginFrame();
    EventSystem::ProcessFrame();
    Scheduler::RunStarts();
    RunFixedSteps();
    Scheduler::RunUpdates();
    Http::DeliverReplies();
    RunningRoutine::ResumeAll(Wait::Phase::AfterUpdates);
    Tween::AdvanceAll();
    Scheduler::RunLateUpdates();
    Gui::RunPass();
    Canvas::UpdateAll();
    ParticleSystem::WakeThoseInView();
    if (draw) Log::Guarded(draw);
    RunningRoutine::ResumeAll(Wait::Phase::EndOfFrame);
    Scene::EndFrame();
    Audio::EndFrame();
}

void Engine::RunFixedSteps() {
    while (Time::NextFixedStep()) {
        Simulation::BeginStep();
        Scheduler::RunFixedUpdates();
        Simulation::Solve();
        RunningRoutine::ResumeAll(Wait::Phase::AfterFixedStep);
    }
    // Runs once a frame, even when no fixed step was due.
    Simulation::Interpolate();
}

void Engine::Quit() {
    Application::NotifyQuit();
    Scene::DestroyRoots(true);
    // Comes after the destruction, so that what components store on their way out is flushed too.
    Preferences::Save();
    Http::WaitForTransfers(lastRequestsGrace);
}

}  // namespace Brimo
