/*
 * Records a run as three tracks of samples taken from a `BrimoTarget`, and tests whether a given
 * record has the shape that such sampling leaves. Starting goes through a reset, which creates or
 * empties the record and stamps it with the current resolutions and precisions. From then on each
 * physics step that is recorded advances one counter, and that counter alone decides which tracks
 * get a sample. The target must be set before the first recorded step, because sampling reads
 * straight from it.
 */
#include "gameplay/record/GameRecorder.h"

namespace Brimo {
namespace {

/// Ten minutes, the longest run; with room for all of it, no step allocates.
constexpr int reservedSteps = 30'000;

}  // namespace

GameRecorder& GameRecorder::Init() {
    if (!instance) instance = GameObject::Create("GameRecorder").AddComponent<GameRecorder>();
    return *instance;
}

// Rounds up, because a track takes its sample on the first step of each span: at resolution 20, 20
// steps leave 1 sample and 21 leave 2. Zero steps leave none.
std::size_t GameRecorder::SampleCount(std::size_t steps, int resolution) {
    const auto every = static_cast<std::size_t>(resolution);
    return (steps + every - 1) / every;
}

bool GameRecorder::CouldHaveWritten(const GameRecord& record) {
    if (record.positionRezolution != positionRezolution ||
        record.angularVelocityRezolution != angularVelocityRezolution ||
        record.groundNormalRezolution != groundNormalRezolution ||
        record.positionPrecision != positionPrecision ||
        record.angularVelocityPrecision != angularVelocityPrecision ||
        record.groundNormalPrecision != groundNormalPrecision || record.positions.empty())
        return false;
    // Each step in the last position sample's span could have been the last one recorded.
    const std::size_t lastSpan = record.positions.size() * positionRezolution;
    // Five positions at resolution 5 mean that 21 to 25 steps were recorded, so the two tracks at
    // resolution 20 must hold 2 samples each.
    for (std::size_t steps = lastSpan - positionRezolution + 1; steps <= lastSpan; ++steps) {
        if (SampleCount(steps, angularVelocityRezolution) == record.angularVelocities.size() &&
            SampleCount(steps, groundNormalRezolution) == record.groundNormals.size())
            return true;
    }
    return false;
}

void GameRecorder::ResetRecording() {
    // The record is refilled in place, so a pointer from `GetGameRecord` stays valid over a
    // restart but sees its contents change.
    GameRecord& record = gameRecord ? *gameRecord : gameRecord.emplace();
    record.Clear();
    record.positionRezolution = positionRezolution;
    record.positionPrecision = positionPrecision;
    record.positions.reserve(reservedSteps / positionRezolution);
    record.angularVelocityRezolution = angularVelocityRezolution;
    record.angularVelocityPrecision = angularVelocityPrecision;
    record.angularVelocities.reserve(reservedSteps / angularVelocityRezolution);
    record.groundNormalRezolution = groundNormalRezolution;
    record.groundNormalPrecision = groundNormalPrecision;
    record.groundNormals.reserve(reservedSteps / groundNormalRezolution);
    recording = false;
    currentFrame = 0;
}

void GameRecorder::StartRecording() {
    ResetRecording();
    recording = true;
}

void GameRecorder::OnFixedUpdate() {
    if (!recording) return;
    // Step 0 puts a sample on all three tracks. Paused steps do not advance the counter, so the
    // spacing carries on unbroken after a pause.
    if (currentFrame % positionRezolution == 0) gameRecord->positions.push_back(brimoTarget->position);
    if (currentFrame % angularVelocityRezolution == 0)
        gameRecord->angularVelocities.push_back(brimoTarget->angularVelocity);
    if (currentFrame % groundNormalRezolution == 0)
        gameRecord->groundNormals.push_back(brimoTarget->groundNormal);
    ++currentFrame;
}

}  // namespace Brimo
