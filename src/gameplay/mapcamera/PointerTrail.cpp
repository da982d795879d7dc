#include "gameplay/mapcamera/PointerTrail.h"

namespace Brimo {

void PointerTrail::Restart(double time, Vec2 point) {
    samples[newest] = {time, point};
    count = 1;
}

void PointerTrail::Follow(double time, Vec2 point) {
    if (count > 0 && Back(0).point == point) return;
    // Of two positions in one frame, the later is where the frame left it.
    if (count > 0 && Back(0).time == time) {
        samples[newest].point = point;
        return;
    }
    newest = (newest + 1) % capacity;
    samples[newest] = {time, point};
    count = std::min(count + 1, capacity);
}

std::optional<PointerTrail::Stretch> PointerTrail::LatestStretch(double lastSeen) const {
    if (count < 2 || lastSeen - Back(0).time > stillness) return std::nullopt;
    // The earliest position within the span; a pointer that had only just moved again after a pause is
    // taken from where the pause held it.
    int back = 1;
    while (back + 1 < count && Back(0).time - Back(back + 1).time <= span) ++back;
    return Stretch{Back(back).point, Back(0).point, Back(0).time - Back(back).time};
}

}  // namespace Brimo
