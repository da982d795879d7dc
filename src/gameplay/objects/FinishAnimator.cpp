/*
 * Eases a target from where it is to the finish point, then bobs it up and down there. Play starts
 * the first tween, whose completion starts the second; that one loops forever, and Stop kills
 * both.
 */
#include "gameplay/objects/FinishAnimator.h"

#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {
constexpr float moveSeconds = 0.4f;
constexpr float levitateSeconds = 2.0f;
constexpr float levitateHeight = 0.05f;
}  // namespace

void FinishAnimator::Play() {
    // Ends an earlier run first, so that two runs never write the position at once. The start is
    // then read afresh, which needs a target to be set.
    Stop();
    playing = true;
    initialPosition = brimoTarget->position;
    tweenMove =
        Tween::Progress(this, TweenClock::Scaled, moveSeconds, [this](float t) { SetTransitionMove(t); })
            .SetEase(Ease::OutCubic)
            .OnComplete([this] { Levitate(); });
}

void FinishAnimator::Stop() {
    playing = false;
    tweenMove.Kill();
    tweenLevitate.Kill();
}

void FinishAnimator::Levitate() {
    tweenLevitate = Tween::Progress(this, TweenClock::Scaled, levitateSeconds,
                                    [this](float t) { SetTransitionLevitate(t); })
                        .SetEase(Ease::InOutQuad)
                        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void FinishAnimator::SetTransitionMove(float value) {
    if (brimoTarget) brimoTarget->position = Math::Lerp(initialPosition, finishPoint.position, value);
}

void FinishAnimator::SetTransitionLevitate(float value) {
    // At 0 this is the finish point itself, where the move ended, so the handover shows no jump.
    if (brimoTarget) brimoTarget->position = finishPoint.TransformPoint(Dir::up * (levitateHeight * value));
}

}  // namespace Brimo
