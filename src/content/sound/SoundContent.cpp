/*
 * Registers the game's sounds as assets: synthesised clips, the mixer and its snapshots, and the
 * holders that pair clips with volumes for the interface, the arenas, the spheres and the loose
 * objects. The Register functions add clips through AddClip and holders through AddHolder. The
 * recipes and the Fill functions run inside the registered functions, where Clip looks the clips
 * up again by name. The name is all that links a clip to its holder, so both places must spell it
 * alike.
 */
#include "content/sound/SoundContent.h"

#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "gameplay/objects/SoundEmitterSoundsHolder.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SoundConfigurationHolder.h"
#include "sound/SphereSoundsHolder.h"

namespace Brimo {
namespace {

using namespace Synth;
using Configuration = SoundConfigurationHolder;

// RegisterConfiguration adds the mixer under this path; the groups and the snapshots load it from
// there.
constexpr const char* mixerPath = "Sounds/Mixer";

// The keys of the jingles, which suit every piece of music.
constexpr int a4 = 69, d5 = 74, e5 = 76, a5 = 81, b5 = 83, d6 = 86, e6 = 88, a6 = 93;

// `make` may return a Signal or a Stereo, as ToClip is overloaded for both. It is copied into the
// asset's function, which outlives this call.
template <class Maker>
void AddClip(const std::string& name, Maker make) {
    Resources::AddBakedAsset("Sounds/" + name, [=] { return ToClip(make()); });
}

// Takes the same short name as AddClip, since both put the folder in front: "Wind" loads
// "Sounds/Wind".
std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return Resources::Load<AudioClip>("Sounds/" + name);
}

/// Registers an asset that `fill` sets up.
template <class Holder, class Filler>
void AddHolder(std::string path, Filler fill) {
    // `fill` is held by value in a lambda that is not mutable, so it must be callable as const.
    // Each run makes a fresh holder.
    Resources::AddAsset(std::move(path), [=] {
        auto holder = std::make_shared<Holder>();
        fill(*holder);
        return holder;
    });
}

// A row of the table that RegisterConfiguration and FillConfiguration both walk: the first makes a
// clip from `name` and `make`, the second stores that clip and its volume in the fields the member
// pointers select. A new row is enough to add a sound whose fields Configuration already has.
struct CommonSound {
    const char* name;
    std::shared_ptr<AudioClip> Configuration::*clip;
    float Configuration::*volumeField;
    float volume;
    // A plain function pointer, so recipes that need arguments are wrapped in lambdas without
    // captures, which convert to one.
    Signal (*make)();
};

// A one-shot is scaled by its source too: that of the interface stands at 0.5, the windows share the key's,
// and the spawnpoint's volume counts twice.
using C = Configuration;
constexpr CommonSound commonSounds[] = {
    {"CountNo", &C::StartCountNo, &C::StartCountNoVolume, 0.3f, [] { return Jingle(Blip, {a4}, 0.0f); }},
    {"CountGo", &C::StartCountGo, &C::StartCountGoVolume, 0.42f,
     [] {
         return Jingle(ElectricPiano, {a4, e5, a5}, 0.008f);
     }},
    {"Checkpoint", &C::Checkpoint, &C::CheckpointVolume, 0.17f,
     [] {
         return Jingle(Bell, {e5, a5, e6}, 0.065f);
     }},
    {"Spawnpoint", &C::Spawnpoint, &C::SpawnpointVolume, 0.38f,
     [] {
         return Jingle(Marimba, {e5, b5}, 0.08f);
     }},
    {"Respawn", &C::ReSpawn, &C::ReSpawnVolume, 0.42f, Rebirth},
    {"Finish", &C::Finish, &C::FinishVolume, 0.32f, Fanfare},
    {"Key", &C::Key, &C::PickupKeyVolume, 0.25f,
     [] {
         return Jingle(Bell, {a5, b5, e6, a6}, 0.07f);
     }},
    {"Energy", &C::PickupEnergy, &C::PickupEnergyVolume, 0.16f,
     [] {
         return Jingle(Blip, {a4, e5, a5}, 0.04f);
     }},
    {"Coin", &C::PickupCoin, &C::PickupCoinVolume, 0.14f,
     [] {
         return Jingle(Marimba, {e6, a6}, 0.055f);
     }},
    {"Click", &C::Click, &C::ClickVolume, 0.16f, Click},
    {"WindowOpen", &C::WindowOpen, &C::WindowOpenVolume, 0.2f, [] { return Swish(450.0f, 1500.0f, 0.22f); }},
    {"WindowClose", &C::WindowClose, &C::WindowCloseVolume, 0.16f,
     [] { return Swish(1300.0f, 400.0f, 0.18f); }},
    {"Highlight", &C::ButtonHighlight, &C::ButtonHighlightVolume, 0.08f,
     [] { return Jingle(Marimba, {d6}, 0.0f); }},
    {"Star", &C::StarReward, &C::StarRewardVolume, 0.3f,
     [] {
         return Jingle(Bell, {a5, e6}, 0.03f);
     }},
    {"Upgrade", &C::UpgradeSphere, &C::UpgradeSphereVolume, 0.34f,
     [] {
         return Jingle(Blip, {a4, d5, e5, a5, d6, e6}, 0.055f);
     }},
    {"Tickets", &C::TicketReward, &C::TicketRewardVolume, 0.22f,
     [] {
         return Jingle(Lute, {d5, a5}, 0.06f);
     }},
    {"Coins", &C::CoinReward, &C::CoinRewardVolume, 0.16f,
     [] {
         return Jingle(Marimba, {b5, e6, a6}, 0.045f);
     }},
    {"Experience", &C::XpReward, &C::XpRewardVolume, 0.2f,
     [] {
         return Jingle(Blip, {e5, a5, b5}, 0.05f);
     }},
};

// Without a second argument a group takes soundParameter, so of the groups made in
// FillConfiguration only the music has a parameter of its own.
std::shared_ptr<AudioMixerGroup> MakeGroup(std::string name,
                                           const char* parameter = Configuration::soundParameter) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = std::move(name);
    group->audioMixer = Resources::Load<AudioMixer>(mixerPath);
    group->volumeParameter = parameter;
    return group;
}

void FillConfiguration(Configuration& sounds) {
    sounds.musicGroup = MakeGroup("Music", Configuration::musicParameter);
    sounds.menuGroup = MakeGroup("Menu");
    sounds.ballGroup = MakeGroup("Ball");
    sounds.actorsGroup = MakeGroup("Actors");
    sounds.pickupsGroup = MakeGroup("Pickups");
    sounds.revGroup = MakeGroup("Rev");
    sounds.engineGroup = MakeGroup("Engine");
    // Each halving of the volume takes off about 9 dB.
    sounds.VolumeMenuCurve = {
        {{0.0f, 0.0f}, {0.03f, 0.42f}, {0.125f, 0.65f}, {0.25f, 0.77f}, {0.5f, 0.885f}, {1.0f, 1.0f}}};

    for (const CommonSound& sound : commonSounds) {
        // Reads as `sounds.*(sound.clip)`. For the row "Coin" this sets PickupCoin, and the next
        // line sets PickupCoinVolume to 0.14.
        sounds.*sound.clip = Clip(sound.name);
        sounds.*sound.volumeField = sound.volume;
    }
    sounds.MapSoundLoop = Clip("Wind");
    sounds.MapSoundLoopVolume = 0.14f;
    // The slash is part of the clip's name: this loads "Sounds/Music/Menu".
    sounds.MenuLoopSound = Clip("Music/Menu");
    sounds.MenuLoopSoundVolume = 0.85f;
}

void RegisterConfiguration() {
    for (const CommonSound& sound : commonSounds) AddClip(sound.name, sound.make);
    AddClip("Wind", WindLoop);
    AddClip("Music/Menu", [] { return menuMusic.Render(); });
    Resources::AddAsset(mixerPath, [] { return std::make_shared<AudioMixer>(); });
    AddHolder<Configuration>(Configuration::path, FillConfiguration);
}

/// For listening to a part of the mix on its own while tuning it.
void RegisterSnapshots() {
    constexpr float off = AudioMixer::silentDecibels;
    // The keys repeat the names that FillConfiguration gives its groups, so rename them together.
    // A group that is not listed has no trim here: "Engine only" says nothing of "Rev" and "Menu".
    const std::pair<std::string, AudioMixer::Trims> snapshots[] = {
        {"Everything", {}},
        {"Engine only", {{"Music", off}, {"Ball", off}, {"Actors", off}, {"Pickups", off}}},
        {"No engine", {{"Engine", off}, {"Rev", off}}},
    };
    for (const auto& entry : snapshots) {
        // `snapshots` is local to this function, so the trims are copied into the lambda; a
        // reference to `entry` would dangle after the return.
        AddHolder<AudioMixerSnapshot>("Sounds/Snapshots/" + entry.first,
                                      [trims = entry.second](AudioMixerSnapshot& snapshot) {
                                          snapshot.audioMixer = Resources::Load<AudioMixer>(mixerPath);
                                          snapshot.trims = trims;
                                      });
    }
}

// Arenas are numbered from 1 in the order of arenaMusic, and the number goes into both the clip's
// name and the holder's path. Reordering the scores therefore gives the environments other music.
void RegisterEnvironments() {
    int environmentID = 0;
    for (const Score& score : arenaMusic) {
        const std::string clip = "Music/Arena" + std::to_string(++environmentID);
        // This lambda and the next hold `score` by reference, which relies on arenaMusic outliving
        // them. `clip` is a local and is copied.
        AddClip(clip, [&score] { return score.Render(); });
        AddHolder<EnvironmentSoundsHolder>(
            EnvironmentSoundsHolder::PathOf(environmentID), [&score, clip](EnvironmentSoundsHolder& sounds) {
                // The start points below are seconds into this clip: with sections of 20 seconds
                // they become 0, 20, 60 and 40.
                sounds.MusicLoop = Clip(clip);
                // The bridge begins without drums, so it is listed last: no run starts there.
                for (const float section : {0.0f, 1.0f, 3.0f, 2.0f})
                    sounds.MusicStartPoints.push_back(section * score.SectionSeconds());
            });
    }
}

/// What sets one sphere's sounds apart. Frequencies are hertz.
struct SphereVoice {
    DuravOdadidModels model;
    float rolling;
    int bumps;
    // HumLoop gets it as it is and WhirrLoop six times as high: 110 gives 660.
    int engine;
    float darkness;
    int throbs;
    // Goes to Impact together with `ring` for the collision, which also serves as the first short
    // landing.
    float shell;
    float ring;
};

// Each row yields four clips and a holder. `none` has a row too, so its path is filled like those
// of the real models.
constexpr SphereVoice sphereVoices[] = {
    {DuravOdadidModels::none, 420.0f, 12, 110, 1.6f, 6, 130.0f, 0.04f},
    {DuravOdadidModels::Hexadrone, 440.0f, 14, 110, 1.3f, 9, 135.0f, 0.05f},
    {DuravOdadidModels::Hornet, 520.0f, 18, 147, 0.9f, 27, 165.0f, 0.04f},
    {DuravOdadidModels::Fireball, 340.0f, 10, 82, 0.8f, 17, 105.0f, 0.05f},
    {DuravOdadidModels::SpeedRay, 600.0f, 20, 165, 1.5f, 4, 180.0f, 0.07f},
    {DuravOdadidModels::Ovi, 380.0f, 8, 123, 2.2f, 5, 150.0f, 0.025f},
    {DuravOdadidModels::Nova9, 480.0f, 16, 98, 1.0f, 12, 120.0f, 0.1f},
};

// `prefix` must be the one under which RegisterSpheres added the clips. Jump, bounce and landing
// go without it, since the spheres share them.
void FillSphere(SphereSoundsHolder& sounds, const std::string& prefix) {
    sounds.RollingLoop = Clip(prefix + "Rolling");
    sounds.RollingVolume = 0.07f;
    sounds.EngineLoop = Clip(prefix + "Engine");
    sounds.EngineVolume = 0.035f;
    sounds.AccelerateLoop = Clip(prefix + "Accelerate");
    sounds.AccelerateVolume = 0.055f;
    // Each key pairs an input with an output: velocity 1.0 gives a pitch of 1.3. At rest the loop
    // keeps a pitch of 0.6 and, by the next curve, a quarter of its volume.
    sounds.VelocityToPitch = {{{0.0f, 0.6f}, {1.0f, 1.3f}, {1.5f, 1.5f}}};
    sounds.VelocityToVolume = {{{0.0f, 0.25f}, {0.4f, 0.7f}, {1.0f, 1.0f}}};
    // The volume is still 0 at an acceleration of 0.005, over half at 0.05 and full at 0.2.
    sounds.AccelerationToAccelerationVolume = {{{0.005f, 0.0f}, {0.05f, 0.6f}, {0.2f, 1.0f}}};
    sounds.GroundCollision = Clip(prefix + "Collision");
    sounds.MaxCollisionVolume = 0.28f;
    sounds.Jump = Clip("Jump");
    sounds.LandingVolume = 0.085f;
    sounds.LandShort1 = sounds.GroundCollision;
    sounds.LandShort2 = Clip("Bounce");
    sounds.LandLong = Clip("Landing");
}

void RegisterSpheres() {
    AddClip("Jump", [] { return Swish(300.0f, 1200.0f, 0.3f); });
    // Its largest sample becomes 0.35, whatever peak Impact gives.
    AddClip("Bounce", [] { return WithPeak(Impact(170.0f, 0.02f), 0.35f); });
    AddClip("Landing", [] { return Impact(70.0f, 0.12f); });
    for (const SphereVoice& voice : sphereVoices) {
        // No separator follows the model's name, so a clip is called "Spheres/HornetRolling", for
        // example.
        const std::string prefix = "Spheres/" + EnumName(voice.model);
        AddClip(prefix + "Rolling", [voice] { return RollingLoop(voice.rolling, voice.bumps); });
        AddClip(prefix + "Engine", [voice] { return HumLoop(voice.engine, voice.darkness, voice.throbs); });
        AddClip(prefix + "Accelerate", [voice] { return WhirrLoop(6 * voice.engine); });
        AddClip(prefix + "Collision", [voice] { return Impact(voice.shell, voice.ring); });
        AddHolder<SphereSoundsHolder>(SphereSoundsHolder::PathOf(voice.model),
                                      [prefix](SphereSoundsHolder& sounds) { FillSphere(sounds, prefix); });
    }
}

// The fields that boxes, balls and projectiles have in common. FillBox and FillBall call it first
// and then add their own.
void FillLooseObject(SoundEmitterSoundsHolder& sounds, const std::string& clip) {
    sounds.CollisionClip = Clip(clip);
    sounds.CollisionVolume = 0.22f;
    sounds.CollisionSpeedToVolumeFactor = 0.2f;
}

void FillBox(SoundEmitterSoundsHolder& sounds) {
    FillLooseObject(sounds, "Objects/BoxImpact");
    sounds.AngularCollisionClip = Clip("Objects/BoxKnock");
    sounds.AngularCollisionVolume = 0.16f;
    sounds.AngularCollisionSpeedToVolumeFactor = 0.3f;
    sounds.RollingLoopClip = Clip("Objects/BoxScraping");
    // Full volume, because RegisterEmitters has already brought the scraping down to a loudness of
    // 0.014.
    sounds.RollingVolume = 1.0f;
}

void FillBall(SoundEmitterSoundsHolder& sounds) {
    FillLooseObject(sounds, "Objects/BallImpact");
    sounds.RollingLoopClip = Clip("Objects/BallRolling");
    sounds.RollingVolume = 1.0f;
}

void RegisterEmitters() {
    // An emitter's loop reaches full volume at any speed worth the name, so these clips are quiet.
    AddClip("Objects/BoxScraping", [] { return WithLoudness(ScrapingLoop(), 0.014f); });
    AddClip("Objects/BallRolling", [] { return WithLoudness(RollingLoop(200.0f, 6), 0.016f); });
    AddClip("Objects/Hover", [] { return WithLoudness(HumLoop(110, 1.2f, 7), 0.009f); });
    AddClip("Objects/BoxImpact", [] { return Impact(150.0f, 0.03f); });
    AddClip("Objects/BoxKnock", [] { return Impact(220.0f, 0.02f); });
    AddClip("Objects/BallImpact", [] { return Impact(95.0f, 0.09f); });
    AddClip("Objects/ProjectileImpact", [] { return Impact(190.0f, 0.12f); });
    AddClip("Objects/Spring", Spring);

    using Sounds = SoundEmitterSoundsHolder;
    // Takes a plain function pointer, which named functions and lambdas without captures both fit.
    // One filler may serve several types, as FillBox does, and each type still gets a holder of
    // its own.
    const auto add = [](SoundEmitterType type, void (*fill)(Sounds&)) {
        AddHolder<Sounds>(Sounds::PathOf(type), fill);
    };
    add(SoundEmitterType::PushBox, FillBox);
    add(SoundEmitterType::SpawnerBox, FillBox);
    add(SoundEmitterType::PushBall, FillBall);
    add(SoundEmitterType::SpawnerBall, FillBall);
    add(SoundEmitterType::SpawnerProjectile,
        [](Sounds& sounds) { FillLooseObject(sounds, "Objects/ProjectileImpact"); });
    add(SoundEmitterType::MovingPlatform,
        [](Sounds& sounds) { sounds.PlatformLoopClip = Clip("Objects/Hover"); });
    // Set by hand, since FillLooseObject would also change CollisionSpeedToVolumeFactor, which
    // keeps its default here.
    add(SoundEmitterType::Trampoline, [](Sounds& sounds) {
        sounds.CollisionClip = Clip("Objects/Spring");
        sounds.CollisionVolume = 0.22f;
    });
}

}  // namespace

// AudioClip is registered as a stored type ahead of the first baked clip, which
// RegisterConfiguration adds. Keep it first when adding further content.
void RegisterSoundContent() {
    StoredTypes::Register<AudioClip>();
    RegisterConfiguration();
    RegisterSnapshots();
    RegisterEnvironments();
    RegisterSpheres();
    RegisterEmitters();
}

}  // namespace Brimo
