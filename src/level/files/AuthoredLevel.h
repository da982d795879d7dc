#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/items/LevelItem.h"

namespace Brimo {

class LevelController;

/// The middle of one piece of track in world space, from the end that it hangs by to the other.
struct TrackLine {
    std::string key;
    std::string className;
    std::vector<TrackPoint> points;
};

/// A level file's items, standing in the scene and ready to be prepared. Preparing consumes the items.
struct AuthoredLevel {
    struct Entry {
        std::string key;        ///< "#n" for the nth item, when the file gives none.
        std::string parentKey;  ///< Empty for a root.
        std::string className;
        Ref<LevelItem> item;
    };

    int id = 0;
    int version = 1;
    std::string idea;
    std::string pilotHints;  ///< The file's "pilot" member as JSON text; empty when it has none.
    Ref<LevelController> controller;
    std::vector<Entry> entries;  ///< In the file's order.

    /// Null for an unknown key.
    const Entry* Find(std::string_view key) const;
    /// Of every item that is rolled along, in the file's order.
    std::vector<TrackLine> CenterLines() const;
    /// Those of the chain of parents that leads from a root to this item, itself included.
    std::vector<TrackLine> CenterLinesTo(std::string_view key) const;
    /// The main course: the chain that leads to the finish.
    std::vector<TrackLine> CenterLinesToFinish() const;
};

}  // namespace Brimo
