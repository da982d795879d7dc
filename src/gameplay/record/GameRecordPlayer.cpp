/*
 * Replays recorded runs by writing samples into a BrimoTarget for each ghost, which its visual
 * sphere, and a physical ghost if there is one, are given to follow. LoadGameRecord builds hidden
 * ghosts, StartPlaying shows them and rewinds, and each physics step then advances the records on
 * one shared frame counter. Rendered frames only refine the position between steps. Records that
 * are not playable are refused on loading, so the sampling code can count on non-empty tracks and
 * positive resolutions.
 */
#include "gameplay/record/GameRecordPlayer.h"

#include "engine/core/Enum.h"
#include "foundation/GameConfig.h"
#include "gameplay/record/PhysicalGhost.h"
#include "gameplay/visual/SphereManager.h"

namespace Brimo {
namespace {

/// The squared distance from the player that keeps a physical ghost opaque.
constexpr float farFromPlayer = 666.0f;

// Signed, so that it compares directly with frame indices; an empty track gives -1.
int LastIndex(const std::vector<Vec3>& track) {
    return static_cast<int>(track.size()) - 1;
}

}  // namespace

int GameRecordPlayer::Record::FixedFramesCount() const {
    // Counts a full interval for the last sample too: 11 samples at resolution 4 give 44 steps,
    // although the last sample is reached at step 40.
    return static_cast<int>(gameRecord.positions.size()) * gameRecord.positionRezolution;
}

Vec3 GameRecordPlayer::Record::Sample(const std::vector<Vec3>& track, int resolution, int frame,
                                      float fraction) const {
    const int index = frame / resolution;
    // Past the end the last sample is held. This also covers a track of one sample, which has no
    // next one to blend with.
    if (index >= LastIndex(track)) return track.back();
    // In the interval of a respawn the ghost is put at the far sample at once; blending would
    // slide it across the level. The frame is divided by this track's own resolution, as tracks
    // may differ.
    if (lastRespawnFrame && *lastRespawnFrame / resolution == index) return track[index + 1];
    // At resolution 4, frame 6 with fraction 0.5 lies in interval 1 at t = 2.5 / 4 = 0.625.
    const float t = (static_cast<float>(frame % resolution) + fraction) / static_cast<float>(resolution);
    return Math::Lerp(track[index], track[index + 1], t);
}

Vec3 GameRecordPlayer::Record::VelocityAt(int frame) const {
    const std::vector<Vec3>& positions = gameRecord.positions;
    const int resolution = gameRecord.positionRezolution;
    if (frame == 0 || positions.size() < 2) return {};
    // Takes the interval that leads up to the frame: at resolution 4, frame 4 uses samples 0 and
    // 1, frame 5 samples 1 and 2. Past the end it stays on the last pair.
    const int next = std::min((frame - 1) / resolution + 1, LastIndex(positions));
    return (positions[next] - positions[next - 1]) / (static_cast<float>(resolution) * Time::FixedStep());
}

bool GameRecordPlayer::Record::JumpsAt(int frame) const {
    const std::vector<Vec3>& positions = gameRecord.positions;
    const int resolution = gameRecord.positionRezolution;
    const int index = frame / resolution;
    // A jump is looked for just at the first step of an interval, so each is reported once, and
    // the last sample has no successor to compare.
    if (frame % resolution != 0 || index >= LastIndex(positions)) return false;
    const float farthestRoll =
        GameConfig::VELOCITY_LIMIT * Time::FixedStep() * static_cast<float>(resolution);
    // A sphere at the speed limit covers farthestRoll between two samples. Twice that leaves a
    // margin, so fast rolling is not taken for a respawn.
    return Math::Distance(positions[index], positions[index + 1]) > 2.0f * farthestRoll;
}

void GameRecordPlayer::Record::WriteTarget(int frame) const {
    const GameRecord& run = gameRecord;
    BrimoTarget& target = *brimoTarget;
    // Unlike position and ground normal, which hold their last sample, spin drops to zero when its
    // track ends.
    const bool hasSpin = frame / run.angularVelocityRezolution < LastIndex(run.angularVelocities);
    target.position = Sample(run.positions, run.positionRezolution, frame);
    target.angularVelocity =
        hasSpin ? Sample(run.angularVelocities, run.angularVelocityRezolution, frame) : Vec3();
    target.groundNormal = Sample(run.groundNormals, run.groundNormalRezolution, frame);
    // Has to come before the lines below, which read the velocity back from the target.
    target.SetVelocity(VelocityAt(frame));
    target.relativeVelocity = target.velocity;
    target.relativeVelocityMagnitude = target.velocityMagnitude;
    // A zero vector has no direction to normalize, so a ghost at rest faces forward.
    target.heading =
        Math::Approximately(target.velocity, Vec3()) ? Dir::forward : Math::Normalized(target.velocity);
}

void GameRecordPlayer::Record::SetShown(bool shown) const {
    brimoTarget->GetGameObject().SetActive(shown);
    visualSphere->GetGameObject().SetActive(shown);
}

GameRecordPlayer& GameRecordPlayer::Init() {
    if (!instance) instance = GameObject::Create("GameRecordPlayer").AddComponent<GameRecordPlayer>();
    return *instance;
}

Ref<BrimoTarget> GameRecordPlayer::LoadGameRecord(GameRecord gameRecord, bool finishReached,
                                                  DuravOdadidModels model, bool isPhysical,
                                                  const std::string& playerName) {
    if (!gameRecord.IsPlayable()) return {};
    // The reference holds until records grows again, so it must not be kept beyond this call.
    Record& record = records.emplace_back(Record{std::move(gameRecord), finishReached});
    VisualSphereView& view = SphereManager::CreateVisualSphere(model, true, playerName);
    const std::string modelName = EnumName(view.GetSphereModel());

    record.brimoTarget = GameObject::Create("[Ghost][BrimoTarget] " + modelName).AddComponent<BrimoTarget>();
    // Places the target at the first sample before anything is built on it.
    record.WriteTarget(0);
    if (isPhysical) record.physicalGhost = PhysicalGhost::Create(*record.brimoTarget, modelName);
    record.visualSphere = SphereManager::PrepareForGame(view);
    record.visualSphere->SetBrimoTarget(record.brimoTarget);
    record.SetShown(false);
    return record.brimoTarget;
}

void GameRecordPlayer::UnloadGameRecords() {
    // Goes first because hiding the ghosts still uses the objects destroyed below.
    StopPlaying();
    for (const Record& record : records) {
        Scene::Destroy(record.brimoTarget->GetGameObject());
        Scene::Destroy(record.visualSphere->GetGameObject());
        if (record.physicalGhost) Scene::Destroy(record.physicalGhost->GetGameObject());
    }
    records.clear();
}

void GameRecordPlayer::StartPlaying() {
    if (records.empty()) return;
    for (Record& record : records) {
        record.SetShown(true);
        record.visualSphere->StopAnimations();
        record.finishedPlaying = record.isEndAnnounced = false;
    }
    currentFrame = 0;
    playing = true;
}

void GameRecordPlayer::StopPlaying() {
    for (const Record& record : records) record.SetShown(false);
    playing = false;
}

void GameRecordPlayer::OnFixedUpdate() {
    if (!IsRunning()) return;
    // By index: a listener may unload the ghosts.
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        if (!record.finishedPlaying) Advance(record);
        BrimoTarget& ghost = *record.brimoTarget;
        // Ghosts without a physical body need the player's target here, so SetBrimoTarget has to
        // be called before they play.
        ghost.sqrDistanceFromPlayer = record.physicalGhost
                                          ? farFromPlayer
                                          : Math::SqrLength(playerBrimoTarget->position - ghost.position);
        // A record shorter than the lead is announced at once, so that it too ends.
        if (!record.isEndAnnounced &&
            record.FixedFramesCount() <= currentFrame + willFinishPlayingFixedFrames) {
            record.isEndAnnounced = true;
            // After this the record may be gone, so nothing below it in the loop touches the
            // reference. With 44 steps and a lead of 18 it is raised at frame 26.
            OnWillFinishPlaying.Raise(static_cast<int>(i));
        }
    }
    // Raised after the first step has been written, so listeners find the targets filled in.
    if (currentFrame == 0) OnStartedPlaying.Raise();
    ++currentFrame;
}

void GameRecordPlayer::Advance(Record& record) {
    if (record.JumpsAt(currentFrame)) {
        // Must be set before WriteTarget, whose sampling uses it to snap over the jump.
        record.lastRespawnFrame = currentFrame;
        if (record.physicalGhost) record.physicalGhost->Respawned();
    }
    record.WriteTarget(currentFrame);
    const GameRecord& run = record.gameRecord;
    // Becomes true on reaching the last sample. Advance is then no longer called for this record,
    // so the finish animation is started once per playback.
    record.finishedPlaying = currentFrame / run.positionRezolution >= LastIndex(run.positions);
    if (record.finishedPlaying && record.finishReached)
        record.visualSphere->StartFinishAnimation(finishPoint);
}

// Frames fall between steps. Without this a ghost, and the camera on it, would judder.
void GameRecordPlayer::OnUpdate() {
    if (!playing || currentFrame == 0) return;
    for (const Record& record : records) {
        if (record.finishedPlaying) continue;
        const GameRecord& run = record.gameRecord;
        // The counter already points at the next step, so one is taken off to blend onwards from
        // the step last played.
        record.brimoTarget->position =
            record.Sample(run.positions, run.positionRezolution, currentFrame - 1, Time::StepFraction());
    }
}

void GameRecordPlayer::Debug_SetPosition(float t) {
    if (!instance || !instance->IsRunning()) return;
    // Measured on the first record, but the counter moves every ghost: with 44 steps, t = 0.5
    // jumps to frame 22.
    instance->currentFrame =
        Math::RoundToInt(Math::Clamp01(t) * static_cast<float>(instance->records.front().FixedFramesCount()));
}

float GameRecordPlayer::Debug_GetPosition() {
    // This check also guards the division: a running player has a first record, and a playable
    // record has at least one step.
    if (!instance || !instance->IsRunning()) return 0.0f;
    return static_cast<float>(instance->currentFrame) /
           static_cast<float>(instance->records.front().FixedFramesCount());
}

}  // namespace Brimo
