/*
 * Checks that the volume controls change what is heard and that their settings last. Sliders and
 * mute buttons report to the controller through listeners, and the effect is measured in decibels
 * on the output, music and effects separately. Stored volumes are checked by starting a new
 * controller, which must come up with them or, for missing or unreadable values, with full volume.
 */
#include "engine/platform/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "sound/SoundTest.h"
#include "sound/SoundVolumesScreen.h"

namespace Brimo {
namespace {

using namespace SoundMeter;

class VolumesTest : public SoundTest {
protected:
    /// The bare controls, joined to the controller as a settings window is.
    SoundVolumesScreen& OpenScreen() {
        const auto build = [](GameObject& object) {
            const auto addButton = [&] {
                GameObject& child = object.AddChild<RectTransform>("Mute");
                UIButton& item = child.AddComponent<UIButton>();
                item.button = child.AddComponent<Button>();
                return Ref<UIButton>(item);
            };
            SoundVolumesScreen& screen = object.AddComponent<SoundVolumesScreen>();
            screen.content = RectTransform::Of(object.AddChild<RectTransform>("Content").GetTransform());
            screen.buttonSound = addButton();
            screen.buttonMusic = addButton();
            screen.sliderSound = object.AddChild<RectTransform>("Sound").AddComponent<Slider>();
            screen.sliderMusic = object.AddChild<RectTransform>("Music").AddComponent<Slider>();
        };
        SoundVolumesScreen& screen =
            *GameObject::Build("Volumes", build, nullptr, ComponentType::Of<RectTransform>())
                 .GetComponent<SoundVolumesScreen>();
        // Bound to the present controller, so the screen must be opened again once sound is
        // replaced. SetVolumes then moves the sliders to the volumes the controller holds, which
        // after a restart are the stored ones.
        screen.SetVolumeListeners({sound, &SoundController::SetSoundVolume},
                                  {sound, &SoundController::SetMusicVolume});
        screen.SetVolumes(sound->SoundVolume(), sound->MusicVolume());
        return screen;
    }

    /// The same stretch of sound each time, so that levels compare exactly.
    float MusicLevel() {
        sound->SetBackgroundMusicState(BackgroundMusicState::Map);
        const float level = Decibels(Hear(1.0));
        sound->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
        // Waits until the fade-out is over and the sources have stopped, so that the next call
        // starts them afresh.
        RunSeconds(1.0);
        return level;
    }
    float EffectLevel() {
        sound->OnCheckpoint();
        return Decibels(Hear(3.0));
    }

    // In decibels; it equals an amplitude of about 0.00000003, so a volume that is merely low does
    // not pass for silence.
    static constexpr float silence = -150.0f;
};

TEST_F(VolumesTest, SlidersAndMuteChangeTheOutputAndSurviveARestart) {
    ResourceHandler::LoadSessionManager();
    const float fullMusic = MusicLevel();
    const float fullEffect = EffectLevel();
    SoundVolumesScreen& screen = OpenScreen();

    screen.sliderSound->SetValue(0.55f);
    // The slider's range does not begin at zero: if it runs from 0.1 to 1, then 0.55 is 0.45 /
    // 0.9, or half.
    EXPECT_FLOAT_EQ(sound->SoundVolume(), 0.5f);
    const float halfEffect = EffectLevel();
    // Halving the amplitude would cost 6 dB; a drop of 9 leaves about 0.35 of it, so the volume is
    // not a plain factor.
    EXPECT_NEAR(halfEffect, fullEffect - 9.0f, 2.0f);
    EXPECT_NEAR(MusicLevel(), fullMusic, 0.3f);

    screen.sliderMusic->SetValue(0.55f);
    EXPECT_NEAR(MusicLevel(), fullMusic - 9.0f, 2.0f);
    screen.buttonMusic->button->OnClick.Raise();
    EXPECT_LT(MusicLevel(), silence);

    // The application is paused before the restart, as when a player leaves it, and the volumes
    // must be stored by then.
    Application::SetPaused(true);
    Restart();
    sound = SoundController::Init();
    EXPECT_LT(MusicLevel(), silence);
    EXPECT_NEAR(EffectLevel(), halfEffect, 0.3f);

    SoundVolumesScreen& reopened = OpenScreen();
    EXPECT_FLOAT_EQ(reopened.sliderSound->GetValue(), 0.55f);
    reopened.sliderSound->SetValue(0.02f);
    // A value below the minimum is pulled up to it, and that end of the slider means silence.
    EXPECT_EQ(reopened.sliderSound->GetValue(), SoundVolumesScreen::minValue);
    EXPECT_LT(EffectLevel(), silence);
}

TEST_F(VolumesTest, AVolumeOutlivesItsControllerAndADamagedRecordIsIgnored) {
    sound->SetMusicVolume(0.25f);
    sound = SoundController::Init();
    EXPECT_EQ(sound->MusicVolume(), 0.25f);

    // The first record lacks the music volume, which falls back to 1 while the sound volume of 0.5
    // is used. The second breaks off, so even its legible music volume of 0.1 must be ignored.
    for (const auto& [text, soundVolume] :
         {std::pair{R"({"soundVolume": 0.5})", 0.5f}, {R"({"musicVolume": 0.1, )", 1.0f}}) {
        // Removed before the record is written, so that nothing the old controller stores on its
        // way out can replace the text.
        Scene::DestroyImmediate(sound->GetGameObject());
        UserPrefs::SetString("StoredSoundData", text);
        sound = SoundController::Init();
        EXPECT_EQ(sound->SoundVolume(), soundVolume);
        EXPECT_EQ(sound->MusicVolume(), 1.0f);
    }
}

TEST_F(VolumesTest, TheMusicToggleLeavesTheStoredVolumeAlone) {
    const float level = MusicLevel();
    // Each call switches between muted and audible, so the second one below brings the music back
    // at its old level.
    sound->MuteMusic();
    EXPECT_LT(MusicLevel(), silence);
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    sound->MuteMusic();
    EXPECT_NEAR(MusicLevel(), level, 0.3f);
}

}  // namespace
}  // namespace Brimo
