#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class BrimoTarget;

/// Draws a ghost that has finished to the finish point, and lets it hover there until stopped.
class FinishAnimator : public Component {
public:
    Ref<BrimoTarget> brimoTarget;
    OrientedPoint finishPoint;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

private:
    void Levitate();
    void SetTransitionMove(float value);
    void SetTransitionLevitate(float value);

    bool playing = false;
    Vec3 initialPosition;
    Tween tweenMove, tweenLevitate;
};

}  // namespace Brimo
