/*
 * Carries a run along its course: start, checkpoints, spawnpoints, deaths, respawns and the offer
 * to skip ahead. The trigger handlers mark the level first, then record the number reached in
 * `progress` and show it. A death goes through `Die`, which either restarts the run or respawns
 * the sphere, may then open the skip offer, and tries an advert last.
 * `currSpawnPointDeathsWithStart` times that offer, and reaching a spawnpoint resets it unless the
 * run is only being watched.
 */
#include "economy/IEconomy.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "gameplay/IGameplay.h"
#include "gameplay/effects/HitEffects.h"
#include "level/ILevel.h"
#include "menus/AdBreaks.h"
#include "menus/UI.h"
#include "menus/hud/CirclesAnimation.h"
#include "menus/hud/GameUI.h"
#include "menus/settings/PauseScreen.h"
#include "services/ads/KelvorAdManager.h"
#include "sound/SoundController.h"
#include "states/StateGame.h"
#include "ui/currency/CurrencyDisplay.h"

namespace Brimo {
namespace {
constexpr float watchedCollisionGain = 1.5f;
}

void StateGame::OnSphereStart() {
    progress.sphereStarted = true;
    sound().OnSphereStartMoving();
}

// Can move the spawn point, but leaves `currentSpawnpointNumber` and the death counters alone;
// `Die` and the skip offer go by those, not by the checkpoint.
void StateGame::OnCheckpointV2Reached(Collider& trigger) {
    level->SetCheckpointV2Activated(trigger, true);
    ReachCheckpoint(level->GetCheckpointV2Number(trigger));
    if (level->IsCheckpointV2Spawnpoint(trigger))
        gameplay().SetSpawnPoint(level->GetCheckpointV2Spawnpoint(trigger));
}

void StateGame::OnCheckpointReached(Collider& trigger) {
    level->SetCheckpointActivated(trigger, true);
    ReachCheckpoint(level->GetCheckpointNumber(trigger));
    gameUI().SetRunCheckpointsState(level->GetCheckpointsState());
}

void StateGame::ReachCheckpoint(int number) {
    sound().OnCheckpoint();
    progress.currentCheckpointNumber = number;
    gameUI().ShowCheckpointLabel(number);
}

void StateGame::OnSpawnpointReached(Collider& trigger) {
    level->SetSpawnpointActivated(trigger, true);
    sound().OnSpawnPoint();
    progress.currentSpawnpointNumber = level->GetSpawnpointNumber(trigger);
    gameUI().ShowSpawnpointLabel(std::exchange(progress.isNextSpawnFlag, false));
    // A watched run gets the marker, sound, number and label above, but must not move the spawn
    // point, be reported or reset the death counters.
    if (IsWatching()) return;

    gameplay().SetSpawnPoint(level->GetSpawnpoint(trigger));
    report.SpawnpointReached();
    progress.currentSpawnpointDeaths = currSpawnPointDeathsWithStart = 0;
}

void StateGame::OnRespawnButton() {
    // A respawn clears `sphereStarted`, so further presses do nothing until the sphere moves
    // again, and no extra deaths are counted.
    if (!IsRunning() || !progress.sphereStarted) return;
    Die(true);
    report.RespawnButtonUsed();
}

void StateGame::Die(bool userUsedUIRespawnButton) {
    if (!IsRunning()) return gameplay().Deactivate();
    report.Died(userUsedUIRespawnButton);
    // Counted before the branch below, so that deaths at the start are included;
    // `currentSpawnpointDeaths` only rises for deaths that lead to a respawn.
    ++currSpawnPointDeathsWithStart;
    if (progress.currentSpawnpointNumber == RunProgress::atStart)
        return RestartRun(RunStartSource::restartDeath);

    sound().OnSphereDeath();
    economy().IncreaseDeathCount();
    ++progress.currentSpawnpointDeaths;
    progress.sphereStarted = false;
    gameplay().Respawn();
    shared->UI->circlesAnimation->Play();
    if (IsSkipOfferDue()) OnGo2NextSpawn();
    ShowRespawnAd();
}

void StateGame::ShowRespawnAd() {
    // `wasWaiting` is read now, before the advert, because the callback has to tell a pause that
    // was there already, such as one for the skip offer, from one that came up during the advert.
    const auto onOver = [this, wasWaiting = IsWaitingForPlayer()](ShowResult result) {
        report.RespawnAdOver(result);
        // The ad has sent the game to the background, but the player asked for no pause.
        if (!wasWaiting && gameUI().pauseScreen->isVisible) OnResume(false);
    };
    AdBreaks::TryShowInterstitial(economy(), InterstitialAdPlacement::Respawn, {this, onOver});
}

bool StateGame::HasNextSpawnpoint() const {
    return progress.currentSpawnpointNumber < level->GetAllSpawnpointsNum();
}

bool StateGame::IsSkipOfferDue() const {
    using namespace TamselUtilsTools;
    // The counts are compared for equality, so the offer comes at exactly those deaths and not at
    // every later one. It also needs a way to pay: coins in hand or a video that is ready.
    return HasNextSpawnpoint() &&
           (GetNextSpawnCoinsNum() > 0 || KelvorAdManager::Instance()->IsReadyVideo()) &&
           (currSpawnPointDeathsWithStart == DeathsCount01 || currSpawnPointDeathsWithStart == DeathsCount02);
}

void StateGame::OnGo2NextSpawn() {
    if (!CanPause()) return;
    SilenceSphere();
    gameUI().ShowNextPointWindow(settings, false);
    Pause(true);
}

void StateGame::OnGo2NextSpawnAction() {
    OnResume(false);
    if (!IsRunning()) return;
    sound().OnSphereDeath();
    progress.sphereStarted = false;
    if (!HasNextSpawnpoint())
        return TamselUtilsTools::MyErrorDebug("There is no next spawnpoint to skip to.");

    // Stays set until `OnSpawnpointReached` takes and clears it, so only the next spawnpoint label
    // is told of the skip.
    progress.isNextSpawnFlag = true;
    TamselUtilsTools::AddNextSpawnCoinsNum(false);
    shared->UI->nextSpawnCoinDisplay->SetValue(TamselUtilsTools::GetNextSpawnCoinsNum());
    // Spawnpoints are numbered from 1, so the number of the last is the index of the next.
    const OrientedPoint pose = level->GetSpawnPointByIndex(progress.currentSpawnpointNumber);
    gameplay().SetSpawnPoint(pose);
    gameplay().ManureRespawn(pose);
    shared->UI->circlesAnimation->Play();
}

void StateGame::OnGhostRespawned() {
    sound().OnSphereDeath();
    sound().OnSphereStartMoving();
}

void StateGame::OnSphereCollision(const Collision& collision, Rigidbody& sphereRigidBody) {
    if (!IsRunning()) return;
    // A watched collision of 0.4 counts as 0.6, for the effects and the sound alike; the sound
    // follows only if an effect was played.
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, sphereRigidBody) *
                            (IsWatching() ? watchedCollisionGain : 1.0f);
    if (HitEffects::Play(gameplay(), collision, intensity)) sound().OnSphereCollision(collision, intensity);
}

}  // namespace Brimo
