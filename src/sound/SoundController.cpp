/*
 * Plays the music, interface and pickup sounds, and passes sphere sounds on to a
 * `SphereSoundController`. `Init` loads the configuration, applies the saved volumes, creates the
 * audio sources and subscribes to events last, because the handlers use those sources. Level music
 * has its own loop, while the menu and map loops start and stop together and are mixed by fading.
 * Short sounds share a few sources, often as one-shots that bring their own clip.
 */
#include "sound/SoundController.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/objects/SoundEmitterSoundsHolder.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SoundConfigurationHolder.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {
namespace {

// `Init` finds the earlier controller by this name, so creation and lookup must use the same one.
constexpr const char* objectName = "SoundController";
// The mixer levels at curve position 1: effects may go 5 dB above the unchanged level, while music
// stays 14 dB below it.
constexpr float loudestSoundDecibels = 5.0f;
constexpr float loudestMusicDecibels = -14.0f;
constexpr float clickSourceVolume = 0.5f;

/// In the editor a volume may have been tuned since its source was made.
void Retune(AudioSource& source, float volume) {
    if (Application::IsEditor()) source.volume = volume;
}

}  // namespace

Ref<SoundController> SoundController::Init() {
    // Immediate destruction keeps the old controller, with its listener and sources, from existing
    // beside the new one.
    Scene::DestroyImmediate(GameObject::Find(objectName));
    SoundController& controller = GameObject::Create(objectName).AddComponent<SoundController>();
    controller.Configure();
    return controller;
}

void SoundController::Configure() {
    audioListener = GetGameObject().AddComponent<AudioListener>();
    soundConfigurationHolder = Resources::Load<SoundConfigurationHolder>(SoundConfigurationHolder::path);
    // An empty configuration spares the other methods a null check on it; they test only for the
    // groups they need.
    if (!soundConfigurationHolder) soundConfigurationHolder = std::make_shared<SoundConfigurationHolder>();

    // Loading comes before the two setters, which take the saved volumes on to the mixer.
    persistentSoundData.Load();
    SetSoundVolume(SoundVolume());
    SetMusicVolume(MusicVolume());
    CreateSources();
    Subscribe();
}

void SoundController::CreateSources() {
    const SoundConfigurationHolder& sounds = Sounds();
    const auto add = [this](const auto& group, const std::shared_ptr<AudioClip>& clip, float volume) {
        AudioSource& source = GetGameObject().AddComponent<AudioSource>();
        source.outputGroup = group;
        source.SetClip(clip);
        source.volume = volume;
        return Ref<AudioSource>(source);
    };

    clickSource = add(sounds.menuGroup, sounds.Click, clickSourceVolume);
    currentSphereSoundController = GetGameObject().AddComponent<SphereSoundController>();
    currentSphereSoundController->ConfigureSphereSoundSources(sounds);

    // The clip is still missing here; `ChangeEnvironment` supplies it together with a start
    // position.
    musicLoopSource = add(sounds.musicGroup, nullptr, 1.0f);
    // Silent at first: `switchBackgroundMusic` fades it in when the map opens.
    mapBackgroundSource = add(sounds.musicGroup, sounds.MapSoundLoop, 0.0f);
    menuBackgroundLoopSource = add(sounds.musicGroup, sounds.MenuLoopSound, 1.0f);
    musicLoopSource->loop = mapBackgroundSource->loop = menuBackgroundLoopSource->loop = true;
    // Must follow the creation of `musicLoopSource`, which is unset until then.
    currentSphereSoundController->SetMusicLoopSource(musicLoopSource);

    checkpointSource = add(sounds.pickupsGroup, sounds.Checkpoint, sounds.CheckpointVolume);
    spawnpointSource = add(sounds.pickupsGroup, sounds.Spawnpoint, sounds.SpawnpointVolume);
    // The key sound is this source's own clip, and the window sounds play on it as one-shots.
    keyWindowOpenSource = add(sounds.pickupsGroup, sounds.Key, sounds.PickupKeyVolume);
    finishSource = add(sounds.pickupsGroup, sounds.Finish, sounds.FinishVolume);
    // Needs no clip, because `PlayCollectableSound` brings one with each shot.
    pickupsWindowCloseSource = add(sounds.pickupsGroup, nullptr, sounds.PickupCoinVolume);
}

void SoundController::Subscribe() {
    // Covers volume changes for which `StoreVolumes` was not called before the game left the
    // foreground.
    SessionManager::OnApplicationEnteredBackground.Add(
        this, [this](GameSessionStatus) { persistentSoundData.Save(); });
    UIPublicEvents::OnUIButtonClicked.Add(this, &SoundController::PlayUIButtonClickedSound);
    UIPublicEvents::OnUIStarAppeared.Add(this, &SoundController::PlayUIStarAppearedSound);
    UIPublicEvents::OnUIUpgradeSphere.Add(this, &SoundController::PlayUIUpgradeSphereSound);
    UIPublicEvents::OnUICoinsAdded.Add(this, &SoundController::PlayUICoinsAddedSound);
    UIPublicEvents::OnUITicketsAdded.Add(this, &SoundController::PlayUITicketsAddedSound);
    UIPublicEvents::OnUIXpAdded.Add(this, &SoundController::PlayUIXpAddedSound);
    UIPublicEvents::OnUISphereUnlocked.Add(this, &SoundController::PlayUISphereUnlocked);
    UIPublicEvents::OnUIWindowOpen.Add(this, &SoundController::PlayUIWindowOpenSound);
    UIPublicEvents::OnUIWindowClose.Add(this, &SoundController::PlayUIWindowCloseSound);
    UIPublicEvents::OnUIButtonHighlight.Add(this, &SoundController::PlayUIButtonHighlight);
    UIPublicEvents::OnUIStarCountNo.Add(this, &SoundController::PlayUIStarCountNo);
    UIPublicEvents::OnUIStarCountGo.Add(this, &SoundController::PlayUIStarCountGo);
}

void SoundController::SetSoundVolume(float value) {
    // The plain setting is what gets stored; the curve and the decibel range shape only the
    // mixer's level.
    persistentSoundData.soundVolume = value;
    SetMixerVolume(SoundConfigurationHolder::soundParameter, loudestSoundDecibels, value);
}

void SoundController::SetMusicVolume(float value) {
    persistentSoundData.musicVolume = value;
    SetMixerVolume(SoundConfigurationHolder::musicParameter, loudestMusicDecibels, value);
}

void SoundController::StoreVolumes() {
    if (!persistentSoundData.someValueChanged) return;
    persistentSoundData.Save();
    UserPrefs::Save();
}

void SoundController::SetMixerVolume(const char* parameter, float loudestDecibels, float volume) {
    // Marked before the mixer check, so that a setting is kept even when there is no mixer to
    // apply it to.
    persistentSoundData.markForSaving();
    if (!Sounds().musicGroup) return;
    const float position = Sounds().VolumeMenuCurve.Evaluate(volume);
    // The curve's result picks a point on the decibel range: 0 gives `silentDecibels`, 1 gives
    // `loudestDecibels`, and 0.5 the level midway between them.
    Sounds().musicGroup->audioMixer->SetFloat(
        parameter, Math::Lerp(AudioMixer::silentDecibels, loudestDecibels, position));
}

void SoundController::MuteMusic() {
    if (!Sounds().musicGroup) return;
    AudioMixer& mixer = *Sounds().musicGroup->audioMixer;
    const char* const parameter = SoundConfigurationHolder::musicParameter;
    // Swaps the mixer's level with the remembered one, so a second call undoes the first. If the
    // mixer stands at -14, the first call remembers -14 and sets the earlier remembered value; the
    // next call sets -14 again. The stored music setting is not touched.
    mixer.SetFloat(parameter, std::exchange(previousMusicVolume, mixer.GetFloat(parameter)));
}

// Entering Map starts both loops and raises the map loop over the menu loop. Going from Map to
// Gameplay fades both out, while leaving Map for a state other than Gameplay fades the map loop
// alone and lets the menu loop play on.
void SoundController::switchBackgroundMusic(BackgroundMusicState newState) {
    const BackgroundMusicState previous = std::exchange(currentBackgroundMusicState, newState);
    // Without this, asking for Map again would drop the map loop to silence and then fade it out.
    if (newState == previous) return;
    if (newState == BackgroundMusicState::Map) {
        StartMenuLoop();
        mapBackgroundSource->volume = 0.0f;
        Fade(mapBackgroundSource, Sounds().MapSoundLoopVolume);
    }
    if (newState == BackgroundMusicState::Gameplay) StopMenuLoop();
    if (previous == BackgroundMusicState::Map) Fade(mapBackgroundSource, 0.0f);
}

void SoundController::StartMenuLoop() {
    // Loops that are still playing, for instance during a fade-out, carry on from where they are
    // instead of starting over.
    if (!menuBackgroundLoopSource->IsPlaying()) {
        menuBackgroundLoopSource->volume = 0.0f;
        menuBackgroundLoopSource->Play();
        // Started along with the menu loop whatever its volume, so that later changes between menu
        // and map need only a fade.
        mapBackgroundSource->Play();
    }
    // This also calls off a fade-out, which would go on to stop the loops.
    Fade(menuBackgroundLoopSource, Sounds().MenuLoopSoundVolume);
}

void SoundController::StopMenuLoop() {
    if (!menuBackgroundLoopSource->IsPlaying()) return;
    // The loops stop only once the fade is over, so the music does not break off. The map loop's
    // own fade in `switchBackgroundMusic` takes equally long.
    Fade(menuBackgroundLoopSource, 0.0f).OnComplete([this] {
        menuBackgroundLoopSource->Stop();
        mapBackgroundSource->Stop();
    });
}

Tween SoundController::Fade(const Ref<AudioSource>& source, float volume) {
    return source->FadeTo(volume, menuBackgroundSoundfadeInOutDuration);
}

void SoundController::ChangeEnvironment(int environmentID) {
    ChangeEnvironment(
        Resources::Load<EnvironmentSoundsHolder>(EnvironmentSoundsHolder::PathOf(environmentID)));
}

void SoundController::ChangeEnvironment(std::shared_ptr<EnvironmentSoundsHolder> holder) {
    // When the environment has no sounds asset, the present music and start points stay in use.
    if (!holder) return;
    currentEnvironmentSoundsHolder = std::move(holder);
    musicLoopSource->SetClip(currentEnvironmentSoundsHolder->MusicLoop);
    // Comes after `SetClip`, because the start position is worked out from the new clip's
    // frequency.
    gameMusicSetPredefinedRandomStartTime(true);
}

void SoundController::gameMusicSetPredefinedRandomStartTime(bool random) {
    const std::shared_ptr<AudioClip>& music = musicLoopSource->GetClip();
    // The clip is tested first: before any environment is set there is neither clip nor holder,
    // and the test on the left keeps the null holder from being used.
    if (!music || currentEnvironmentSoundsHolder->MusicStartPoints.empty()) return;
    const std::vector<float>& points = currentEnvironmentSoundsHolder->MusicStartPoints;
    const int count = static_cast<int>(points.size());
    // Stepping wraps around: with 3 points, index 2 is followed by (2 + 1) % 3 = 0. The remainder
    // also brings an index left over from a longer list into range.
    offsetIndex = random ? Random::Cosmetic().Range(0, count - 1) : (offsetIndex + 1) % count;
    // Turns seconds into a sample position: 12.5 s into a clip of 44100 Hz is sample 551250.
    musicLoopSource->SetTimeSamples(
        Math::TruncateToInt(points[offsetIndex] * static_cast<float>(music->frequency)));
}

void SoundController::PrepareForSphere(const std::optional<DuravOdadidData>& sphere) {
    currentSphereSoundController->LoadSphereSounds(sphere);
}

void SoundController::PrepareForSphere(DuravOdadidModels sphereModel) {
    currentSphereSoundController->LoadSphereSounds(sphereModel);
}

void SoundController::SetTopSpeed(float topSpeed) {
    currentSphereSoundController->setTopSpeed(topSpeed);
}

void SoundController::SetBrimoTarget(Ref<BrimoTarget> target) {
    currentSphereSoundController->SetBrimoTarget(target);
}

// Starts the engine sound alone; the music waits for `OnSphereStartMoving`.
void SoundController::EnterLevel() {
    currentSphereSoundController->SphereStartEngine();
}

void SoundController::ExitLevel() {
    // Once stopped, the music can be started again by the next `OnSphereStartMoving`, which leaves
    // a playing loop alone.
    musicLoopSource->Stop();
    currentSphereSoundController->SphereStopRunning();
    currentSphereSoundController->SphereStopEngine();
}

void SoundController::OnSphereStartMoving() {
    // A death does not stop the music, so moving off afterwards must not start it from the
    // beginning.
    if (!musicLoopSource->IsPlaying()) musicLoopSource->Play();
    currentSphereSoundController->SphereStartRunning();
}

void SoundController::OnSphereDeath() {
    currentSphereSoundController->SphereStopRunning();
    OnRespawn();
}

void SoundController::OnRespawn() {
    // A one-shot leaves the source's own clip in place, so respawn and spawn point can share the
    // source, each with its own volume.
    spawnpointSource->PlayOneShot(Sounds().ReSpawn, Sounds().ReSpawnVolume);
}

void SoundController::OnCheckpoint() {
    // `Play` uses the source's volume, which was set at creation, so a value tuned in the editor
    // has to be copied over first.
    Retune(*checkpointSource, Sounds().CheckpointVolume);
    checkpointSource->Play();
}

void SoundController::OnSpawnPoint() {
    spawnpointSource->PlayOneShot(Sounds().Spawnpoint, Sounds().SpawnpointVolume);
}

void SoundController::PlayKeySound() {
    Retune(*keyWindowOpenSource, Sounds().PickupKeyVolume);
    keyWindowOpenSource->Play();
}

void SoundController::PlayCollectableSound(CollectableTypes type) {
    const bool isCoin = type == CollectableTypes::coin;
    // Collectables other than coins and energy make no sound here; the key has `PlayKeySound`.
    if (!isCoin && type != CollectableTypes::energy) return;
    // The volume goes on the source because the shot below is given none, and the two kinds differ
    // in loudness.
    pickupsWindowCloseSource->volume = isCoin ? Sounds().PickupCoinVolume : Sounds().PickupEnergyVolume;
    pickupsWindowCloseSource->PlayOneShot(isCoin ? Sounds().PickupCoin : Sounds().PickupEnergy);
}

void SoundController::OnFinishReached() {
    Retune(*finishSource, Sounds().FinishVolume);
    finishSource->Play();
    // Ends the running sound only; the engine and the music go on until `ExitLevel`.
    currentSphereSoundController->SphereStopRunning();
}

void SoundController::OnPause() {
    // Pausing mutes the sphere's sounds and leaves the music playing.
    currentSphereSoundController->MuteSphereSounds(true);
}

void SoundController::OnResume() {
    currentSphereSoundController->MuteSphereSounds(false);
}

void SoundController::OnSphereCollision(const Collision& collision, float intensity) {
    currentSphereSoundController->HandleSphereCollision(collision, intensity);
}

void SoundController::soundEmitterCreated(SoundEmitter& emitter) {
    const auto sounds =
        Resources::Load<SoundEmitterSoundsHolder>(SoundEmitterSoundsHolder::PathOf(emitter.type));
    // An emitter whose type has no sounds asset stays silent.
    if (!sounds) return;
    const std::shared_ptr<AudioMixerGroup>& group = Sounds().actorsGroup;
    // The cases fall through so that types build on each other: a box gets angular, roll and
    // collision sounds, a ball gets roll and collision, and a projectile gets collision alone.
    // Reordering the cases would change these sets.
    switch (emitter.type) {
        using enum SoundEmitterType;
        case MovingPlatform: return emitter.EnableHoverSound(sounds, group);
        case Trampoline: return emitter.EnableOnTriggerCollisionSound(sounds, group);
        case PushBox:
        case SpawnerBox: emitter.EnableAngularCollisionSound(sounds, group); [[fallthrough]];
        case PushBall:
        case SpawnerBall: emitter.EnableRollSound(sounds, group); [[fallthrough]];
        case SpawnerProjectile: emitter.EnableCollisionSound(sounds, group);
    }
}

void SoundController::PlayUIButtonClickedSound() {
    Retune(*clickSource, Sounds().ClickVolume);
    clickSource->PlayOneShot(Sounds().Click, Sounds().ClickVolume);
}

void SoundController::PlayUIStarAppearedSound() {
    // Passing clip and volume with each shot lets many interface sounds share `clickSource`
    // without changing its clip.
    clickSource->PlayOneShot(Sounds().StarReward, Sounds().StarRewardVolume);
}

void SoundController::PlayUIUpgradeSphereSound() {
    clickSource->PlayOneShot(Sounds().UpgradeSphere, Sounds().UpgradeSphereVolume);
}

void SoundController::PlayUICoinsAddedSound() {
    clickSource->PlayOneShot(Sounds().CoinReward, Sounds().CoinRewardVolume);
}

void SoundController::PlayUITicketsAddedSound() {
    clickSource->PlayOneShot(Sounds().TicketReward, Sounds().TicketRewardVolume);
}

void SoundController::PlayUIXpAddedSound() {
    clickSource->PlayOneShot(Sounds().XpReward, Sounds().XpRewardVolume);
}

void SoundController::PlayUISphereUnlocked() {
    // Borrows the key's clip but plays it on the click source, so it goes through the menu group
    // and not the pickups group.
    clickSource->PlayOneShot(Sounds().Key, Sounds().PickupKeyVolume);
}

// The window type is ignored, so all windows open with the same sound.
void SoundController::PlayUIWindowOpenSound(WindowType) {
    keyWindowOpenSource->PlayOneShot(Sounds().WindowOpen, Sounds().WindowOpenVolume);
}

void SoundController::PlayUIWindowCloseSound(WindowType) {
    keyWindowOpenSource->PlayOneShot(Sounds().WindowClose, Sounds().WindowCloseVolume);
}

void SoundController::PlayUIButtonHighlight() {
    clickSource->PlayOneShot(Sounds().ButtonHighlight, Sounds().ButtonHighlightVolume);
}

// Both count sounds go through the menu group, as clicks do.
void SoundController::PlayUIStarCountNo() {
    clickSource->PlayOneShot(Sounds().StartCountNo, Sounds().StartCountNoVolume);
}

void SoundController::PlayUIStarCountGo() {
    clickSource->PlayOneShot(Sounds().StartCountGo, Sounds().StartCountGoVolume);
}

}  // namespace Brimo
