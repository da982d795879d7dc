#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "geometry/CollectableGroups.h"
#include "sound/SoundStorableData.h"
#include "sound/SphereSoundController.h"
#include "ui/windows/WindowType.h"

namespace Brimo {

class AudioListener;
class EnvironmentSoundsHolder;
class SoundEmitter;

/// Only `Map` and `Gameplay` change what plays.
enum class BackgroundMusicState { Undefined, Garage, Map, PVP, Gameplay };

/// Owns the game's sound: the listener, the player's two volumes, the music, the sounds of the interface
/// and of a level's events, and what each emitter plays.
class SoundController : public Component {
public:
    using BackgroundMusicState = Brimo::BackgroundMusicState;

    Ref<SphereSoundController> currentSphereSoundController;

    /// Makes the controller, in place of any earlier one.
    static Ref<SoundController> Init();

    /// 0..1. Heard at once, and stored when the game goes to the background or the scene ends.
    float SoundVolume() const { return persistentSoundData.soundVolume; }
    void SetSoundVolume(float value);
    float MusicVolume() const { return persistentSoundData.musicVolume; }
    void SetMusicVolume(float value);
    /// Writes changed volumes through to the disk at once, so that a killed game keeps them too.
    void StoreVolumes();
    /// Silences the music or brings it back, without touching the stored volume.
    void MuteMusic();

    /// Fades the menu's music and the map's ambience in or out.
    void SetBackgroundMusicState(BackgroundMusicState newState) { switchBackgroundMusic(newState); }
    void switchBackgroundMusic(BackgroundMusicState newState);

    /// Chooses a level's music, which starts when the sphere does. Without such music the last one stays.
    void PrepareForEnvironment(int environmentID) { ChangeEnvironment(environmentID); }
    void ChangeEnvironment(int environmentID);
    void ChangeEnvironment(std::shared_ptr<EnvironmentSoundsHolder> holder);
    /// Moves the music to a random start point, or else to the next one.
    void gameMusicSetPredefinedRandomStartTime(bool random);

    void PrepareForSphere(const std::optional<DuravOdadidData>& sphere);
    void PrepareForSphere(int sphereModel) { PrepareForSphere(static_cast<DuravOdadidModels>(sphereModel)); }
    void PrepareForSphere(DuravOdadidModels sphereModel);
    /// Units a second.
    void SetTopSpeed(float topSpeed);
    void SetBrimoTarget(Ref<BrimoTarget> target);
    void EnterLevel();
    void ExitLevel();

    void OnSphereStartMoving();
    void OnSphereDeath();
    void OnRespawn();
    void OnCheckpoint();
    void OnSpawnPoint();
    void OnKey() { PlayKeySound(); }
    void PlayKeySound();
    void OnCollectable(CollectableTypes type) { PlayCollectableSound(type); }
    void PlayCollectableSound(CollectableTypes type);
    void OnFinishReached();
    void OnPause();
    void OnResume();
    void OnSphereCollision(const Collision& collision, float intensity);
    /// Gives an emitter the sounds of its type.
    void OnSoundEmitterCreated(SoundEmitter& emitter) { soundEmitterCreated(emitter); }
    void soundEmitterCreated(SoundEmitter& emitter);

    std::shared_ptr<SoundConfigurationHolder> DEBUG_GetSoundConfigurationHolder() const {
        return soundConfigurationHolder;
    }

private:
    void OnDestroy() override { persistentSoundData.Save(); }

    const SoundConfigurationHolder& Sounds() const { return *soundConfigurationHolder; }
    void Configure();
    void CreateSources();
    void Subscribe();
    void SetMixerVolume(const char* parameter, float loudestDecibels, float volume);

    void StartMenuLoop();
    void StopMenuLoop();
    static Tween Fade(const Ref<AudioSource>& source, float volume);

    void PlayUIButtonClickedSound();
    void PlayUIStarAppearedSound();
    void PlayUIUpgradeSphereSound();
    void PlayUICoinsAddedSound();
    void PlayUITicketsAddedSound();
    void PlayUIXpAddedSound();
    void PlayUISphereUnlocked();
    void PlayUIWindowOpenSound(WindowType);
    void PlayUIWindowCloseSound(WindowType);
    void PlayUIButtonHighlight();
    void PlayUIStarCountNo();
    void PlayUIStarCountGo();

    static constexpr float menuBackgroundSoundfadeInOutDuration = 0.5f;

    SoundStorableData persistentSoundData;
    BackgroundMusicState currentBackgroundMusicState = BackgroundMusicState::Undefined;
    Ref<AudioListener> audioListener;
    Ref<AudioSource> musicLoopSource;
    Ref<AudioSource> checkpointSource;
    Ref<AudioSource> spawnpointSource;
    Ref<AudioSource> keyWindowOpenSource;
    Ref<AudioSource> finishSource;
    Ref<AudioSource> pickupsWindowCloseSource;
    Ref<AudioSource> mapBackgroundSource;
    Ref<AudioSource> menuBackgroundLoopSource;
    Ref<AudioSource> clickSource;
    std::shared_ptr<SoundConfigurationHolder> soundConfigurationHolder;
    std::shared_ptr<EnvironmentSoundsHolder> currentEnvironmentSoundsHolder;
    int offsetIndex = 0;                 ///< The music's start point.
    float previousMusicVolume = -80.0f;  ///< Decibels that `MuteMusic` swaps in.
};

}  // namespace Brimo
