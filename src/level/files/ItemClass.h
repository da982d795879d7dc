#pragma once

#include <span>
#include <string>
#include <string_view>

#include "level/items/LevelItem.h"

namespace Brimo {

/// A class of item that a level file may name.
struct ItemClass {
    /// Decides where an item hangs when its line does not say.
    enum class Role {
        Track,  ///< On the exit of the latest track, and is then the latest track itself.
        Cap,    ///< On the exit of the latest track.
        Prop,   ///< On the top of the latest track.
    };

    std::string_view name;
    /// Makes the item under the level's root. Throws `DataError` when its template is missing.
    LevelItem& (*create)(std::string_view name, Transform& root);
    Role role;
    int exitSurface = 0;  ///< Where the track goes on from an item of this class.
    int topSurface = -1;  ///< Where props stand on it; -1 when they have to say.

    /// The resource path of the template of a class that has one.
    static std::string TemplatePath(std::string_view name) { return "LevelItems/" + std::string(name); }
    static std::span<const ItemClass> All();
    /// Null for an unknown name.
    static const ItemClass* Find(std::string_view name);
};

}  // namespace Brimo
