/*
 * Gives the level tests JSON courses and a way to bake them in the test's data folder.
 */
#pragma once

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/files/LevelBaker.h"
#include "level/files/LevelFile.h"
#include "support/GameTest.h"

namespace Brimo {

class LevelTest : public GameTest {
protected:
    /// Level 7, of these items.
    static std::string FileOf(const std::string& items) { return R"({"id": 7, "items": [)" + items + "]}"; }

    /// The same, between a straight with the start and one with the finish.
    static std::string CourseOf(const std::string& items) {
        // The items are set between commas, so they must be neither empty nor bounded by commas of
        // their own. The start stands on the first straight and the finish on the last.
        return FileOf(R"({"key": "first", "straight": 20, "width": 7.2}, {"class": "LevelStart"},)" + items +
                      R"(, {"key": "last", "straight": 20}, {"class": "LevelFinish"})");
    }

    LevelBaker::Baked Bake(const std::string& text) {
        EXPECT_TRUE(Files::Write(dataFolder / "level.json", text));
        return LevelBaker::Bake(dataFolder / "level.json", dataFolder);
    }

    template <class Item = LevelItem>
    static Item& ItemOf(const AuthoredLevel& level, std::string_view key) {
        // The key has to exist in the level, as the result of Find is used directly.
        return *level.Find(key)->item.As<Item>();
    }
};

}  // namespace Brimo
