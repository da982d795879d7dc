/*
 * Finds a level's items by key and collects the centre lines of its track, either for all items or
 * for one chain of parents. `CenterLinesToFinish` picks the finish and hands its key to
 * `CenterLinesTo`, which climbs by `parentKey`. `AppendLine` turns every line to run outward from
 * its item's pivot.
 */
#include "level/files/AuthoredLevel.h"

#include "level/items/LevelFinish.h"

namespace Brimo {
namespace {

void AppendLine(const AuthoredLevel::Entry& entry, std::vector<TrackLine>& lines) {
    std::vector<TrackPoint> points = entry.item->CenterLine();
    if (points.empty()) return;
    const Vec3 pivot = entry.item->GetTransform().GetPosition();
    if (Math::Distance(points.back().position, pivot) < Math::Distance(points.front().position, pivot))
        std::ranges::reverse(points);
    lines.push_back({entry.key, entry.className, std::move(points)});
}

}  // namespace

const AuthoredLevel::Entry* AuthoredLevel::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
}

std::vector<TrackLine> AuthoredLevel::CenterLines() const {
    std::vector<TrackLine> lines;
    for (const Entry& entry : entries) AppendLine(entry, lines);
    return lines;
}

std::vector<TrackLine> AuthoredLevel::CenterLinesTo(std::string_view key) const {
    std::vector<TrackLine> lines;
    // Climbs from the item towards the root and stops at the first parent key that no entry has.
    for (const Entry* entry = Find(key); entry; entry = Find(entry->parentKey)) AppendLine(*entry, lines);
    // The climb gathered the item first and the root last; a course is read from the root.
    std::ranges::reverse(lines);
    return lines;
}

std::vector<TrackLine> AuthoredLevel::CenterLinesToFinish() const {
    for (const Entry& entry : entries) {
        if (entry.item.As<LevelFinish>()) return CenterLinesTo(entry.key);
    }
    return {};
}

}  // namespace Brimo
