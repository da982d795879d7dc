#pragma once

#include "engine/scene/GameObject.h"
#include "geometry/Curve.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

/// The base of what moves to and fro on a timetable, from the level's start to its next reset.
class MovingObject : public Component {
public:
    enum class LoopType { yoyo, rewind };
    enum class ActionType { none, delay, move, pause };

    /// Nothing is driven while the fixed step is shorter than this many seconds.
    static constexpr float shortestStep = 0.001f;

    float startDelay = 0.0f;  ///< Seconds, as are the durations and pauses.
    int startDirection = 1;   ///< Below 1 is backwards.
    float startT = 0.0f;      ///< How far into its first move it starts, 0..1.
    LoopType loopType = LoopType::yoyo;
    float forwardDuration = 0.0f;
    CurveType forwardCurve = CurveType::Linear;
    float forwardPause = 0.0f;
    float backwardsDuration = 0.0f;
    CurveType backwardsCurve = CurveType::Linear;
    float backwardsPause = 0.0f;

    void DescribeFields(Fields& fields) override;

    /// Units a second: the fastest that a point within `reach` of its pivot moves in any of its moves, and
    /// so the fastest that it carries a sphere.
    float FastestCarry(float reach) const;

protected:
    /// One fixed step of a running level.
    virtual void Advance();
    /// Poses the body for phase `t` of a move.
    virtual void UpdateObject(float /*t*/, int /*direction*/) {}
    /// Where phase `t` of a move puts the body, its rotation relative to where it began.
    virtual OrientedPoint PoseAt(float /*t*/, int /*direction*/) const { return {}; }
    virtual void OnLevelInit() {}
    virtual void OnLevelReset();
    virtual void OnLevelStart() { isActive = true; }

    /// The eased progress of a move at phase `t`.
    float Progress(float t, int direction) const;
    /// Whether the pose being asked for does not follow from the last one, so that the body must be put
    /// there without a velocity that would fling whatever it carries.
    bool IsJumping() const { return isJumping; }
    void JumpTo(float t, int direction);

    bool isActive = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    float DurationOf(int direction) const { return direction < 1 ? backwardsDuration : forwardDuration; }
    void Move(float elapsed);
    void Begin();
    void NextMove();
    void AfterMove();

    ActionType action = ActionType::none;
    double actionStartTime = -1.0;  ///< Negative until the first step.
    float actionDuration = 0.0f;
    int currentDirection = 1;
    float currentT = 0.0f;
    float currentStartT = 0.0f;
    bool isJumping = false;
    bool mustRewind = false;
};

}  // namespace Brimo
