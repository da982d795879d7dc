#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class RectTransform;
class Text;

/// The player's top percent on a level, for the windows that lead to its leaderboard.
class LeaderboardPercent : public Component {
public:
    Ref<RectTransform> content;
    Ref<Text> labelPercent;
    Ref<GameObject> loading;

    /// Rounded up, as rich text; dashes for a player without a place.
    static std::string Format(float percent);

    void SetLoading(bool state);
    void SetPercent(float percent);
};

}  // namespace Brimo
