#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// What both kinds of spawner share: a clock that emits from the level's start to its next reset.
class Spawner : public Component {
public:
    float delay = 0.0f;  ///< Seconds, as are the next two.
    float interval = 1.0f;
    /// How far each emission may stray from its beat. The beat itself never drifts.
    float intervalVariation = 1.0f;

    /// Makes the pool and the template; runs when the level initialises.
    virtual void Init() = 0;
    virtual void Spawn() = 0;

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnLevelStart();
    float Jitter() const;

    bool isActive = false;
    double startTime = 0.0;
    bool running = false;
    double lastIntervalTime = 0.0;
    float nextDuration = 0.0f;
};

}  // namespace Brimo
