/*
 * Keeps one paused sequence for the component's whole life. Init fills it at start, and Play and
 * Stop then run and rewind it as often as needed.
 */
#include "ui/highlights/UIHighlightAnimation.h"

namespace Brimo {

void UIHighlightAnimation::OnStart() {
    animationSequence = Tween::Sequence(this, TweenClock::Unscaled).SetAutoKill(false).Pause();
    Init();
}

void UIHighlightAnimation::Play() {
    if (isPlaying || !animationSequence.IsActive()) return;
    isPlaying = true;
    animationSequence.Play();
}

void UIHighlightAnimation::Stop() {
    if (!std::exchange(isPlaying, false)) return;
    animationSequence.Rewind();
    Reset();
}

}  // namespace Brimo
