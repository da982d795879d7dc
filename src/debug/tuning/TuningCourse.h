#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class IGameplay;
class ILevel;

/// Somewhere to roll while tuning: the first level, begun again after each fall and each finish.
class TuningCourse : public Component {
public:
    Ref<IGameplay> gameplay;

private:
    void OnStart() override;
    void Restart();

    Ref<ILevel> level;
};

}  // namespace Brimo
