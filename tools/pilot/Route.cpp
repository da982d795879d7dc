/*
 * Works out which pieces of a level the sphere rolls over, and in what order. The parents of the
 * finish give the basic chain of keys, the detours among the hints are spliced into it, and each
 * key is then looked up and turned into a line. Items without a line are left out, except
 * trampolines, which become a single point.
 */
#include "pilot/Route.h"

#include "engine/core/Json.h"

namespace Brimo::Pilot {
namespace {

using Keys = std::vector<std::string>;

// The hints are a bare list in the level, so Route::Of wraps their text in an object with this one
// member before parsing.
struct HintList {
    std::vector<Hint> pilot;

    void DescribeFields(Fields& fields) { fields("pilot", pilot); }
};

/// The chain of parents that leads to the finish.
Keys MainChain(const AuthoredLevel& level) {
    const auto finish = std::ranges::find(level.entries, "LevelFinish", &AuthoredLevel::Entry::className);
    if (finish == level.entries.end()) throw DataError("the level has no finish");
    Keys chain;
    for (const auto* entry = &*finish; entry; entry = level.Find(entry->parentKey))
        chain.push_back(entry->key);
    std::ranges::reverse(chain);
    return chain;
}

bool IsHungSideways(const AuthoredLevel::Entry& entry) {
    const int surface = entry.item->pivotSurfaceIndex;
    return (entry.className == "LevelBalancePlatform" || entry.className == "LevelConveyor") &&
           (surface == 2 || surface == 3);
}

/// The way over a seesaw or a belt from the side that it hangs by to the other.
TrackLine Sideways(TrackLine line, LevelItem& item) {
    // Taken before the points are replaced: what was the length of the line becomes the width of
    // the way across it.
    const float length = Math::Distance(line.points.front().position, line.points.back().position);
    const auto side = [&](int surface) {
        return TrackPoint{item.GetSurfacePoint(surface, LevelItem::surfaceCenter, Space::World).position,
                          Dir::up, length};
    };
    line.points = {side(item.pivotSurfaceIndex), side(item.pivotSurfaceIndex == 2 ? 3 : 2)};
    return line;
}

// With the chain A B C D, a hint at B and the detour X C, the result is A B X C D. The search for
// the last key starts at the fork, so a detour may also come back to B itself. The detour must not
// be empty.
void TakeDetour(Keys& chain, const Hint& hint) {
    const auto fork = std::ranges::find(chain, hint.at);
    if (fork == chain.end())
        throw DataError(fmt::format("pilot: the detour's '{}' is not on the route", hint.at));
    const auto rejoin = std::find(fork, chain.end(), hint.detour.back());
    if (rejoin == chain.end())
        throw DataError(fmt::format("pilot: the detour must end on the route, at or after '{}'", hint.at));
    const Keys rest(rejoin + 1, chain.end());
    chain.erase(fork + 1, chain.end());
    chain.insert(chain.end(), hint.detour.begin(), hint.detour.end());
    chain.insert(chain.end(), rest.begin(), rest.end());
}

}  // namespace

void Hint::DescribeFields(Fields& fields) {
    fields("at", at);
    fields("speed", speed);
    fields("side", side);
    fields("wait", wait);
    fields("detour", detour);
}

Route Route::Of(const AuthoredLevel& level) {
    Route route;
    if (!level.pilotHints.empty())
        route.hints =
            Json::FromText<HintList>("{\"pilot\":" + level.pilotHints + "}", Json::Dialect::Authored).pilot;

    Keys chain = MainChain(level);
    // Applied in the order of the hints, so a later detour may fork from a piece that an earlier
    // one brought in.
    for (const Hint& hint : route.hints) {
        if (!hint.detour.empty()) TakeDetour(chain, hint);
    }

    const std::vector<TrackLine> lines = level.CenterLines();
    for (const std::string& key : chain) {
        const AuthoredLevel::Entry* const entry = level.Find(key);
        // Keys in the middle of a detour have not been looked up before, so a misspelt one shows
        // here.
        if (!entry) throw DataError(fmt::format("pilot: there is no item '{}'", key));
        const auto line = std::ranges::find(lines, key, &TrackLine::key);
        if (entry->className == "LevelTrampoline") {
            route.pieces.push_back(
                {key, entry->className, {{entry->item->LevelObject()->GetTransform().GetPosition()}}});
        } else if (IsHungSideways(*entry)) {
            route.pieces.push_back(Sideways(*line, *entry->item));
        } else if (line != lines.end()) {
            route.pieces.push_back(*line);
        }
    }
    if (route.pieces.empty()) throw DataError("no track leads to the finish");
    return route;
}

}  // namespace Brimo::Pilot
