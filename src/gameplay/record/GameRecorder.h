#pragma once

#include "gameplay/record/GameRecord.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {

/// Samples the player's sphere through a run, counting physics steps.
class GameRecorder : public Component {
public:
    static constexpr int positionRezolution = 5;
    static constexpr int positionPrecision = 3;
    static constexpr int angularVelocityRezolution = 20;
    static constexpr int angularVelocityPrecision = 3;
    static constexpr int groundNormalRezolution = 20;
    static constexpr int groundNormalPrecision = 3;

    /// The scene's recorder, made if there is none.
    static GameRecorder& Init();
    /// The samples that `steps` recorded steps leave on a track of this resolution.
    static std::size_t SampleCount(std::size_t steps, int resolution);
    /// Whether a recorder left this record: its resolutions and precisions, and on each track as many samples
    /// as the steps that its positions span.
    static bool CouldHaveWritten(const GameRecord& record);

    void SetBrimoTarget(Ref<BrimoTarget> target) { brimoTarget = target; }
    /// Stops, and empties the tracks.
    void ResetRecording();
    void StartRecording();
    /// These two do nothing before the first step has been recorded.
    void PauseRecording() { recording &= currentFrame == 0; }
    void ContinueRecording() { recording |= currentFrame > 0; }

    /// The live record, which the next run refills. Null before the first start or reset.
    GameRecord* GetGameRecord() { return gameRecord ? &*gameRecord : nullptr; }

private:
    void OnFixedUpdate() override;

    static inline constinit Ref<GameRecorder> instance;

    Ref<BrimoTarget> brimoTarget;
    std::optional<GameRecord> gameRecord;
    bool recording = false;
    int currentFrame = 0;
};

}  // namespace Brimo
