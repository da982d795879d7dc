#pragma once

#include <vector>

#include "ui/stars/Star.h"

namespace Brimo {

/// A row of stars.
class StarsDisplay : public Component {
public:
    /// Left to right.
    std::vector<Ref<Star>> starList;

    /// Counted from 1; unset for a number that the row does not have.
    Ref<Star> GetStar(int starNumber) const;
    void SetNumberOfStars(int count) { ShowStars(count); }
    void SetNumberOfStars(float count) { ShowStars(count); }
    void ShowStars(int count);
    /// A fraction fills its star partly.
    void ShowStars(float count);
    void HideAll() { ShowStars(0); }
    /// Shows `from` stars at once, and those up to `to` one after the other.
    void ShowAnimated(int from, int to, float duration, float interval);
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};

}  // namespace Brimo
