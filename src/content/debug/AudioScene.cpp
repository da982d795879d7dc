/*
 * Builds a scene for hearing audio effects one at a time, with a graph of acceleration samples.
 * Each experiment is an object with a source, one effect and an inspector for that effect, and a
 * switchboard lists them. It turns the old object off and the new one on, so one experiment plays
 * at a time. The graph stands outside that list and is refilled by the save button.
 */
#include "content/debug/AudioScene.h"

#include "content/ui/Theme.h"
#include "debug/audio/PersistendSoundSampleSaver.h"
#include "debug/audio/SetUpExample.h"
#include "debug/audio/SinSoundGenerator.h"
#include "debug/audio/VariationHistoryTest.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Inspector.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Brimo {
namespace {

constexpr int sampleCount = 240;

/// Four pushes that die away, with the jitter of a rough track.
SoundTestData MakeSamples() {
    SoundTestData data;
    for (int i = 0; i < sampleCount; ++i) {
        // The push jumps back to 1 every 60 samples, so 240 samples give four. It fades to about
        // 0.04 by the end of each, and the sine keeps the factor from 0.35 to 0.85, so no sample
        // is negative.
        const float push = std::exp(-static_cast<float>(i % 60) / 18.0f);
        data.accelerationSamplesList.push_back(push *
                                               (0.6f + 0.25f * std::sin(static_cast<float>(i) * 1.7f)));
    }
    return data;
}

/// Plays one experiment at a time.
class Switchboard : public GuiComponent {
public:
    std::vector<Ref<AudioSource>> experiments;
    Ref<VariationHistoryTest> graph;

private:
    // The list must hold an experiment by now, because Select indexes it without a check.
    void OnStart() override { Select(0); }

    void OnGui() override {
        const Vec2 screen{Theme::canvasSize.y * Screen::Aspect(), Theme::canvasSize.y};
        Gui::SetScale(Screen::Size() / screen);
        std::vector<std::string> names;
        for (const Ref<AudioSource>& experiment : experiments) names.push_back(experiment->GetName());
        const int chosen = Gui::SelectionGrid({12, 12, 220, 150}, selected, names);
        // Reacting only to a change keeps Play from being called again on each pass of the GUI.
        if (chosen != selected) Select(chosen);
        if (experiments[selected]->GetComponent<PassFilter>())
            Gui::Label({0, 130, screen.x, 30}, "Cutoff in Hz (keys 1 to 6)",
                       {.fontSize = 20.0f, .alignment = TextAlignment::Center});

        if (Gui::Button({12, screen.y - 56, 220, 44}, "Save samples")) {
            // The graph gets what the loader returns, not the list just made, so one press
            // exercises both directions.
            PersistendSoundSampleSaver::SaveSoundTestData(MakeSamples());
            graph->soundTestData = PersistendSoundSampleSaver::LoadSoundTestData();
            graph->graphAccelerationData();
        }
        Gui::Label({250, screen.y - 56, screen.x, 44},
                   fmt::format("{} samples. Red: acceleration. Green: its average. Violet: volume.",
                               graph->soundTestData.accelerationSamplesList.size()),
                   {.fontSize = 20.0f, .alignment = TextAlignment::Left});
    }

    void Select(int index) {
        // The old object goes off before its index is overwritten. On the first call both indices
        // are 0, so the same object is switched off and on again.
        experiments[selected]->GetGameObject().SetActive(false);
        selected = index;
        experiments[selected]->GetGameObject().SetActive(true);
        experiments[selected]->Play();
    }

    int selected = 0;
};

// The object is inactive before it gets its components and stays so until Select reaches it. The
// order of calls is the order in the grid.
template <class Effect>
Effect& AddExperiment(Switchboard& board, std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetActive(false);
    board.experiments.push_back(object.AddComponent<AudioSource>());
    Effect& effect = object.AddComponent<Effect>();
    auto& inspector = object.AddComponent<Inspector>();
    inspector.targets = {effect};
    inspector.anchor = {1.0f, 0.0f};
    inspector.isOpen = true;
    return effect;
}

template <class Filter, class Controls>
void AddFilteredMusic(Switchboard& board, std::string name) {
    PassFilter& filter = AddExperiment<Filter>(board, std::move(name));
    filter.GetGameObject().AddComponent<Controls>().filter = filter;
    // AddExperiment has just appended this source, so the last entry belongs to the filter above.
    AudioSource& source = *board.experiments.back();
    source.SetClip(Resources::Load<AudioClip>("Sounds/Music/Arena1"));
    source.loop = true;
    source.volume = 0.3f;
}

}  // namespace

void BuildAudioScene() {
    // The graph is 400 units wide and 100 high, and lies in the lower half of the picture.
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({200.0f, 125.0f, -10.0f});
    eye.tag = Camera::mainTag;
    eye.AddComponent<AudioListener>();
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 160.0f;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Theme::panelTop;

    auto& board = GameObject::Create("Switchboard").AddComponent<Switchboard>();
    board.graph = GameObject::Create("VariationHistory").AddComponent<VariationHistoryTest>();
    board.graph->accelerationToVolume.keys = {{0.05f, 0.0f}, {0.3f, 0.7f}, {0.8f, 1.0f}};
    // The first one added has index 0, which OnStart selects.
    AddFilteredMusic<HighPass, SetUpExampleHigh>(board, "High pass");
    AddFilteredMusic<LowPass, SetUpExampleLow>(board, "Low pass");
    auto& tone = AddExperiment<SinSoundGenerator>(board, "Sine tone");
    tone.fVariationSpeed = 1.0f;
    tone.fVariationAmplitude = 0.08f;
}

}  // namespace Brimo
