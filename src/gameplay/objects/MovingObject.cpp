/*
 * Runs a timetable of delay, move and pause in fixed steps, and leaves it to a subclass to turn a
 * phase from 0 to 1 into a pose. A level reset puts the body at its start and lines up the first
 * action; the level's start sets it going. Each step then runs the current action and, once its
 * time is up, picks the next: a delay leads to a move, a move to its pause or straight to the next
 * move.
 */
#include "gameplay/objects/MovingObject.h"

#include "level/Level.h"

namespace Brimo {

void MovingObject::DescribeFields(Fields& fields) {
    fields("startDelay", startDelay);
    fields("startDirection", startDirection);
    fields("startT", startT);
    fields("loopType", loopType);
    fields("forwardDuration", forwardDuration);
    fields("forwardCurve", forwardCurve);
    fields("forwardPause", forwardPause);
    fields("backwardsDuration", backwardsDuration);
    fields("backwardsCurve", backwardsCurve);
    fields("backwardsPause", backwardsPause);
}

void MovingObject::OnEnable() {
    Level::OnLevelInit.Add(this, &MovingObject::OnLevelInit);
    Level::OnLevelReset.Add(this, &MovingObject::OnLevelReset);
    Level::OnLevelStart.Add(this, &MovingObject::OnLevelStart);
}

void MovingObject::OnDisable() {
    // Must mirror OnEnable entry by entry, or a disabled object would still hear the level.
    Level::OnLevelInit.Remove(this, &MovingObject::OnLevelInit);
    Level::OnLevelReset.Remove(this, &MovingObject::OnLevelReset);
    Level::OnLevelStart.Remove(this, &MovingObject::OnLevelStart);
}

void MovingObject::OnFixedUpdate() {
    if (isActive && Time::FixedStep() >= shortestStep) Advance();
}

void MovingObject::OnLevelReset() {
    isActive = mustRewind = false;
    currentT = currentStartT = startT;
    currentDirection = startDirection;
    JumpTo(startT, startDirection);
    // Marks the clock as not yet running. Advance starts it in the first step, so time between
    // reset and start does not count.
    actionStartTime = -1.0;
    if (startDelay <= 0.0f) return Begin();
    action = ActionType::delay;
    actionDuration = startDelay;
}

void MovingObject::Advance() {
    if (actionStartTime < 0.0) actionStartTime = Time::FixedNow();
    const float elapsed = static_cast<float>(Time::FixedNow() - actionStartTime);
    // Moves before testing for the end, so the last step of a move still poses the body.
    if (action == ActionType::move) Move(elapsed);
    // Half a step of tolerance absorbs rounding: with a 0.02 s step, a 1 s action ends once 0.99 s
    // have passed, rather than running a step too long.
    if (elapsed - actionDuration < -0.5f * Time::FixedStep()) return;

    actionStartTime = Time::FixedNow();
    switch (action) {
        case ActionType::pause: return NextMove();
        case ActionType::move: return AfterMove();
        case ActionType::delay: return Begin();
        case ActionType::none: return;
    }
}

void MovingObject::Move(float elapsed) {
    // The jump of a rewinding loop waits for the move's first step, so the body rests at the end
    // during a pause. Clearing the flag here makes it happen once per move.
    if (std::exchange(mustRewind, false)) JumpTo(0.0f, currentDirection);
    // Without a duration there is nothing to divide by, so the body jumps to the end.
    if (actionDuration <= 0.0f) return JumpTo(currentT = 1.0f, currentDirection);
    // Started at 0.25 with 3 s to go, the phase after 1.5 s is 0.25 + 0.75 * 0.5 = 0.625.
    currentT = currentStartT + (1.0f - currentStartT) * elapsed / actionDuration;
    UpdateObject(currentT, currentDirection);
}

float MovingObject::FastestCarry(float reach) const {
    // Fine enough that an eased move's steepest part is not missed by much.
    constexpr int slices = 200;
    float fastest = 0.0f;
    for (const int direction : {1, -1}) {
        // A move of no length is a jump, which carries nothing.
        const float slice = DurationOf(direction) / static_cast<float>(slices);
        if (slice <= 0.0f) continue;
        OrientedPoint from = PoseAt(0.0f, direction);
        for (int i = 1; i <= slices; ++i) {
            const OrientedPoint to = PoseAt(static_cast<float>(i) / static_cast<float>(slices), direction);
            const float turn = Math::Angle(from.rotation, to.rotation) * Math::degToRad;
            // Turning adds the arc swept at `reach`, as if it always pointed along the travel, so
            // the sum errs on the high side. A slice of 0.01 s with 0.03 units of travel and 0.01
            // radians at reach 2 gives 0.05 / 0.01 = 5 units a second.
            fastest = std::max(fastest, (Math::Distance(from.position, to.position) + turn * reach) / slice);
            from = to;
        }
    }
    return fastest;
}

float MovingObject::Progress(float t, int direction) const {
    // The phase can run slightly past 1 in a move's last step, and a curve may overshoot; both are
    // held to 0..1.
    return Math::Clamp01(Curve::GetValue(Math::Clamp01(t), direction < 1 ? backwardsCurve : forwardCurve));
}

void MovingObject::JumpTo(float t, int direction) {
    // Holds for this one UpdateObject call, which reads it through IsJumping.
    isJumping = true;
    UpdateObject(t, direction);
    isJumping = false;
}

void MovingObject::Begin() {
    // Starting at the end means the first move counts as done.
    if (startT >= 1.0f) return AfterMove();
    action = ActionType::move;
    currentStartT = startT;
    // Only the rest of the move is timed: from 0.25, a 4 s move takes 3 s.
    actionDuration = (1.0f - startT) * DurationOf(startDirection);
}

void MovingObject::NextMove() {
    action = ActionType::move;
    // A rewinding loop repeats its direction from the start; a yoyo turns round instead.
    mustRewind = loopType == LoopType::rewind;
    if (!mustRewind) currentDirection = currentDirection < 1 ? 1 : -1;
    currentStartT = 0.0f;
    actionDuration = DurationOf(currentDirection);
}

void MovingObject::AfterMove() {
    // The pause belongs to the move just ended, so it is read before NextMove can turn the
    // direction.
    const float pause = currentDirection < 1 ? backwardsPause : forwardPause;
    if (pause <= 0.0f) return NextMove();
    action = ActionType::pause;
    actionDuration = pause;
}

}  // namespace Brimo
