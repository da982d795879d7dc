/*
 * Spreads a count over the row from left to right, and staggers the arrival of newly earned stars.
 */
#include "ui/stars/StarsDisplay.h"

namespace Brimo {

Ref<Star> StarsDisplay::GetStar(int starNumber) const {
    return starNumber >= 1 && starNumber <= std::ssize(starList) ? starList[starNumber - 1] : nullptr;
}

void StarsDisplay::ShowStars(int count) {
    ShowStars(static_cast<float>(count));
}

void StarsDisplay::ShowStars(float count) {
    for (const Ref<Star>& star : starList) {
        // A count of 2.5 on three stars passes 1, 1 and 0.5.
        count > 0.0f ? star->Show(Math::Clamp01(count)) : star->Hide();
        count -= 1.0f;
    }
}

void StarsDisplay::ShowAnimated(int from, int to, float duration, float interval) {
    ShowStars(from);
    for (int index = from; index < to; ++index) {
        // From 1 to 3 at interval 0.2, star 2 starts at once and star 3 after 0.2 seconds. Numbers
        // beyond the row are skipped.
        if (const Ref<Star> star = GetStar(index + 1))
            star->ShowAnimated(duration, static_cast<float>(index - from) * interval);
    }
}

}  // namespace Brimo
