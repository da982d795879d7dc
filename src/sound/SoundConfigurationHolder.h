/*
 * Holds, as one asset, the mixer groups, the volume curve and a clip with its volume for each
 * shared sound. `SoundController` loads it from `path` and, failing that, uses a default-made one,
 * whose groups and clips are null.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/tween/ResponseCurve.h"

namespace Brimo {

/// The mixer's groups, and the sounds that are the same for every sphere and level.
class SoundConfigurationHolder : public Asset {
public:
    static constexpr const char* path = "Prefabs/_Sound/SoundConfigurationHolder_1";
    /// The mixer's two parameters.
    static constexpr const char* soundParameter = "SoundFXVolume";
    // Both parameters are set on the mixer that `musicGroup` belongs to, so that mixer must have
    // them.
    static constexpr const char* musicParameter = "MusicVolume";

    // Also the way to the mixer itself: while this is null, `SoundController` neither sets volumes
    // nor mutes.
    std::shared_ptr<AudioMixerGroup> musicGroup;
    std::shared_ptr<AudioMixerGroup> menuGroup;
    std::shared_ptr<AudioMixerGroup> ballGroup;
    // Handed to sound emitters such as platforms and boxes as they are created.
    std::shared_ptr<AudioMixerGroup> actorsGroup;
    // Carries the window sounds too, as they share a source with the key sound.
    std::shared_ptr<AudioMixerGroup> pickupsGroup;
    std::shared_ptr<AudioMixerGroup> revGroup;
    std::shared_ptr<AudioMixerGroup> engineGroup;

    /// From a volume to how far its parameter stands between silent and loudest, both 0..1.
    ResponseCurve VolumeMenuCurve;

    std::shared_ptr<AudioClip> StartCountNo;
    float StartCountNoVolume = 1.0f;
    std::shared_ptr<AudioClip> StartCountGo;
    float StartCountGoVolume = 1.0f;
    std::shared_ptr<AudioClip> Checkpoint;
    float CheckpointVolume = 1.0f;
    std::shared_ptr<AudioClip> Spawnpoint;
    float SpawnpointVolume = 1.0f;
    // Heard at a death as well, since `OnSphereDeath` goes through `OnRespawn`.
    std::shared_ptr<AudioClip> ReSpawn;
    float ReSpawnVolume = 1.0f;
    std::shared_ptr<AudioClip> Finish;
    float FinishVolume = 1.0f;
    // Also played when a sphere is unlocked, at the same volume.
    std::shared_ptr<AudioClip> Key;
    float PickupKeyVolume = 1.0f;
    std::shared_ptr<AudioClip> PickupEnergy;
    float PickupEnergyVolume = 1.0f;
    std::shared_ptr<AudioClip> PickupCoin;
    float PickupCoinVolume = 1.0f;
    std::shared_ptr<AudioClip> Click;
    float ClickVolume = 1.0f;
    std::shared_ptr<AudioClip> WindowOpen;
    float WindowOpenVolume = 1.0f;
    std::shared_ptr<AudioClip> WindowClose;
    float WindowCloseVolume = 1.0f;
    std::shared_ptr<AudioClip> ButtonHighlight;
    float ButtonHighlightVolume = 1.0f;
    std::shared_ptr<AudioClip> StarReward;
    float StarRewardVolume = 1.0f;
    std::shared_ptr<AudioClip> UpgradeSphere;
    float UpgradeSphereVolume = 1.0f;
    std::shared_ptr<AudioClip> TicketReward;
    float TicketRewardVolume = 1.0f;
    std::shared_ptr<AudioClip> CoinReward;
    float CoinRewardVolume = 1.0f;
    std::shared_ptr<AudioClip> XpReward;
    float XpRewardVolume = 1.0f;
    std::shared_ptr<AudioClip> MapSoundLoop;
    // The level at which the map loop's fade-in ends.
    float MapSoundLoopVolume = 1.0f;
    std::shared_ptr<AudioClip> MenuLoopSound;
    float MenuLoopSoundVolume = 1.0f;
};

}  // namespace Brimo
