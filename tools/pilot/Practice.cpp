/*
 * Searches for adjustments under which a run reaches the finish. A failed run gives the place
 * where it ended, that place gives a list of remedies, and each remedy is driven on top of those
 * already in force. When one gets the run clearly farther, the search goes on from the new
 * failure; when that leads nowhere, the remedy is dropped for the next one.
 */
#include "pilot/Practice.h"

namespace Brimo::Pilot {
namespace {

/// A remedy has worked when the run gets this much farther.
constexpr int headway = PointsIn(5.0f);

/// The last place to stand that is at least `distance` before `place`.
std::optional<int> WaitingPlace(const Course& course, int place, float distance) {
    // Scanning backwards finds the nearest such place. The ground is probed from 4 behind it to 2
    // ahead, in steps of 2.
    for (int i = place - PointsIn(distance); i >= 0; --i) {
        const auto isFirm = [&](float offset) {
            return course.At(i + PointsIn(offset)).ground == Ground::Firm;
        };
        if (isFirm(-4.0f) && isFirm(-2.0f) && isFirm(0.0f) && isFirm(2.0f)) return i;
    }
    return std::nullopt;
}

/// What to try against a failure at a place, the cheapest in time first.
std::vector<Adjustment> RemediesAt(const Course& course, int place) {
    const int from = std::max(place - PointsIn(18.0f), 0);
    const int to = std::min(place + PointsIn(3.0f), course.finish);
    std::vector<Adjustment> remedies;
    for (const float boldness : {0.85f, 1.2f, 0.7f})
        remedies.push_back({.from = from, .to = to, .boldness = boldness});
    for (const float share : {0.0f, -0.6f, 0.6f})
        remedies.push_back({.from = std::max(place - PointsIn(10.0f), 0),
                            .to = to,
                            .side = share * course.At(place).halfWidth});
    for (const float boldness : {0.55f, 1.6f})
        remedies.push_back({.from = from, .to = to, .boldness = boldness});
    for (const float wait : {0.0f, 0.4f, 0.8f, 1.2f, 1.7f, 2.2f, 2.8f, 3.5f, 4.3f, 5.2f, 6.5f}) {
        const std::optional<int> near = WaitingPlace(course, place, 9.0f);
        const std::optional<int> far = WaitingPlace(course, place, 22.0f);
        if (near) remedies.push_back({.from = *near, .to = *near, .wait = wait});
        // Without firm ground between the two distances both searches end at the same place, which
        // is then tried only once.
        if (far && far != near) remedies.push_back({.from = *far, .to = *far, .wait = wait});
    }
    for (const float boldness : {0.4f, 0.25f})
        remedies.push_back({.from = from, .to = to, .boldness = boldness});
    return remedies;
}

class Trainer {
public:
    Trainer(const Circuit& circuit, int spawnpoint, int mostAttempts)
        : circuit(circuit), spawnpoint(spawnpoint), mostAttempts(mostAttempts) {}

    Practised Run() {
        Improve(Attempt());
        return best;
    }

private:
    /// Gives the place that it got to.
    int Attempt() {
        Outcome outcome = circuit.Drive(circuit.MakePlan(adjustments), spawnpoint);
        const int place = outcome.place;
        // A later run must beat the best by more than the headway, so one that gets only slightly
        // farther is not kept.
        if (++best.attempts == 1 || outcome.finished || place > best.outcome.place + headway) {
            best.outcome = std::move(outcome);
            best.adjustments = adjustments;
        }
        return place;
    }

    bool IsOver() const { return best.outcome.finished || best.attempts >= mostAttempts; }

    /// Depth first: a remedy that leads only to a dead end is taken back.
    void Improve(int failure) {
        for (const Adjustment& remedy : RemediesAt(circuit.GetCourse(), failure)) {
            // Asked before each drive, so the limit holds at every depth. Only the first run is
            // made regardless.
            if (IsOver()) return;
            adjustments.push_back(remedy);
            // Each deeper level starts more than a headway farther on, which bounds the recursion.
            if (const int place = Attempt(); place > failure + headway) Improve(place);
            adjustments.pop_back();
        }
    }

    const Circuit& circuit;
    int spawnpoint;
    int mostAttempts;
    std::vector<Adjustment> adjustments;
    Practised best;
};

}  // namespace

Practised Practise(const Circuit& circuit, int spawnpoint, int mostAttempts) {
    return Trainer(circuit, spawnpoint, mostAttempts).Run();
}

}  // namespace Brimo::Pilot
