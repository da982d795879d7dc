#pragma once

#include "gameplay/record/GameRecord.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class PhysicalGhost;
class VisualSphereGameController;

/// Plays recorded runs as ghosts, one physics step at a time.
class GameRecordPlayer : public Component {
public:
    static constexpr int willFinishPlayingFixedFrames = 18;

    /// In the first step that is played.
    Event<> OnStartedPlaying;
    /// With a ghost's index, shortly before its record ends.
    Event<int> OnWillFinishPlaying;

    /// The scene's player, made if there is none.
    static GameRecordPlayer& Init();

    /// The player's sphere, near which a ghost turns see-through.
    void SetBrimoTarget(Ref<BrimoTarget> target) { playerBrimoTarget = target; }
    void SetFinishPoint(const OrientedPoint& pose) { finishPoint = pose; }

    /// Adds a hidden ghost at its start and gives its target; unset, and no ghost, for a record that cannot
    /// be played. With `finishReached` it ends hovering over the finish. A physical ghost acts on the level.
    Ref<BrimoTarget> LoadGameRecord(GameRecord gameRecord, bool finishReached, DuravOdadidModels model,
                                    bool isPhysical, const std::string& playerName);
    void UnloadGameRecords();

    void StartPlaying();
    /// Also hides the ghosts.
    void StopPlaying();
    void PausePlaying() { playing = false; }
    void ContinuePlaying() { playing = true; }

    /// How far the first ghost has got, 0..1, while one is playing.
    static void Debug_SetPosition(float t);
    static float Debug_GetPosition();

private:
    /// One ghost.
    struct Record {
        GameRecord gameRecord;
        bool finishReached = false;
        Ref<BrimoTarget> brimoTarget = {};
        Ref<VisualSphereGameController> visualSphere = {};
        Ref<PhysicalGhost> physicalGhost = {};
        bool finishedPlaying = false;
        /// `OnWillFinishPlaying` has been raised for this playback.
        bool isEndAnnounced = false;
        std::optional<int> lastRespawnFrame = {};

        int FixedFramesCount() const;
        /// `fraction` is of a step beyond `frame`.
        Vec3 Sample(const std::vector<Vec3>& track, int resolution, int frame, float fraction = 0.0f) const;
        Vec3 VelocityAt(int frame) const;
        bool JumpsAt(int frame) const;
        void WriteTarget(int frame) const;
        void SetShown(bool shown) const;
    };

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void Advance(Record& record);
    bool IsRunning() const { return playing && !records.empty(); }

    static inline constinit Ref<GameRecordPlayer> instance;

    std::vector<Record> records;
    Ref<BrimoTarget> playerBrimoTarget;
    OrientedPoint finishPoint;
    bool playing = false;
    int currentFrame = 0;  ///< The next step to play.
};

}  // namespace Brimo
