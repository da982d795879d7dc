/*
 * Tests the engine's core: rotation maths, text helpers, and JSON reading and writing. The JSON
 * tests use two small records that name their fields in one function, which serves both
 * directions. Later tests feed large or hostile shapes of text and bound the time and the memory
 * that a parse takes, reading the heap's own figures before and after.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MathTest, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Math::Euler(0, 90, 0) * Dir::forward, IsNear(Dir::right));
    EXPECT_THAT(Math::Euler(90, 0, 0) * Dir::forward, IsNear(Dir::down));
    // Worked through: Z takes right to up, X takes up to forward, and Y takes forward back to
    // right. Another order would end elsewhere.
    EXPECT_THAT(Math::Euler(90, 90, 90) * Dir::right, IsNear(Dir::right));
    // Angles come back from 0 to 360, so -20 reads as 340.
    EXPECT_THAT(Math::EulerAngles(Math::Euler(-20, 130, 45)), IsNear(Vec3(340, 130, 45), 1e-2f));
    // Looking straight down, turns about Y and Z share one axis and cannot be told apart; the
    // whole turn is given to Y.
    EXPECT_THAT(Math::EulerAngles(Math::Euler(90, 30, 0)), IsNear(Vec3(90, 30, 0), 1e-2f));
}

TEST(MathTest, DegenerateDirectionsGiveNoNaN) {
    // Up and down are parallel to the usual up vector, and the half turn below has no single axis,
    // so a plain cross product would be zero in both.
    for (const Vec3& forward : {Dir::up, Dir::down, Dir::back, Math::Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(Math::LookRotation(forward) * Dir::forward, IsNear(forward));
        EXPECT_THAT(Math::FromToRotation(-forward, forward) * -forward, IsNear(forward));
    }
    EXPECT_EQ(Math::LookRotation({}), Quat());
    EXPECT_EQ(Math::Angle(Vec3(), Dir::up), 0.0f);
    // Halves round to the even neighbour.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(NAN), 0);
}

TEST(StringsTest, CutsByCharactersAndParsesOnlyWholeNumbers) {
    // The stray byte \xf0 counts as one character and does not swallow the z after it, which makes
    // five in all.
    EXPECT_EQ(Strings::Left("aé中\xf0z", 3), "aé中");
    EXPECT_EQ(Strings::CharacterCount("aé中\xf0z"), 5u);
    // Filling goes over the text once: a "{0}" that came in as an argument is not filled again,
    // and a number without an argument stays.
    EXPECT_EQ(Strings::Fill("{1} of {0} {2}", {"a", "{0}"}), "{0} of a {2}");
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "1.5", "99999999999", "+-1"})
        EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
}

TEST(StringsTest, AnExcerptIsShortAndOnOneLineWithItsControlsShown) {
    // Control characters become escapes, é stays as it is, and the invalid last byte becomes the
    // replacement character.
    EXPECT_EQ(Strings::Excerpt("a\nb\x1b[2J\tc\r\x7f\u0085é\xff", 20), R"(a\nb\x1b[2J\tc\r\x7f\x85é)"
                                                                       "\uFFFD");
    // The limit counts characters, but the total is in bytes: 3 for the first character, 1 for the
    // line break and 1000 more.
    EXPECT_EQ(Strings::Excerpt("中\n" + std::string(1000, 'x'), 3), R"(中\nx... (1004 bytes in all))");
    EXPECT_EQ(Strings::Excerpt("abc", 3), "abc");
    // Whatever shows nothing of itself or steers the text round it is named, and nothing else is.
    for (const auto& [unseen, escape] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\u00a0", R"(\xa0)"},
             {"\u00ad", R"(\xad)"},
             {"\u061c", R"(\u061c)"},
             {"\u200b", R"(\u200b)"},
             {"\u200f", R"(\u200f)"},
             {"\u2028", R"(\u2028)"},
             {"\u2029", R"(\u2029)"},
             {"\u202e", R"(\u202e)"},
             {"\u2066", R"(\u2066)"},
             {"\u3000", R"(\u3000)"},
             {"\ufeff", R"(\ufeff)"},
             {"\ufffb", R"(\ufffb)"},
             {"\U0001d173", R"(\U0001d173)"},
             {"\U000e0041", R"(\U000e0041)"},
             {"\xed\xa0\x80", R"(\ud800)"},
         })
        EXPECT_EQ(Strings::Excerpt(std::string("a") + unseen + "b"), std::string("a") + escape + "b")
            << escape;
    EXPECT_EQ(Strings::Excerpt("a b-é中\U0001f600"), "a b-é中\U0001f600");
}

enum class Mood { calm = -1, wild = 2 };

struct Pet {
    float weight = 0.1f;
    Mood mood = Mood::calm;

    void DescribeFields(Fields& fields) {
        fields("weight", weight);
        fields("mood", mood);
    }
};

struct Home {
    // Beyond 2^53, so a trip through a double would lose the last digit.
    std::int64_t ticks = 638000000000000001;
    int rooms = 3;
    std::vector<Pet> pets{{}};
    std::optional<Quat> facing;

    void DescribeFields(Fields& fields) {
        fields("ticks", ticks);
        fields("rooms", rooms);
        fields("pets", pets);
        fields("facing", facing);
    }
};

TEST(JsonTest, RecordsKeepOrderPrecisionAndDefaults) {
    // The float prints as the shortest text that reads back the same, 0.1, and the enum as its
    // number.
    EXPECT_EQ(Json::ToText(Home()),
              R"({"ticks":638000000000000001,"rooms":3,"pets":[{"weight":0.1,"mood":-1}],"facing":null})");
    // In this dialect an unknown member is passed over, and a null leaves the field its default.
    const auto home = Json::FromText<Home>(R"({"extra":1,"rooms":null,"pets":[{},{"mood":2}]})");
    EXPECT_EQ(home.rooms, 3);
    EXPECT_EQ(home.pets.at(1).mood, Mood::wild);
}

TEST(JsonTest, AuthoredFilesUseNamesAndAnglesAndSayWhereTheyAreWrong) {
    const auto read = [](const std::string& text) {
        return Json::FromText<Home>(text, Json::Dialect::Authored);
    };
    // The authored dialect takes an enum by name and a rotation as three angles in degrees.
    const Home home = read(R"({"pets":[{"mood":"wild"}],"facing":[0,90,0]})");
    EXPECT_EQ(home.pets.at(0).mood, Mood::wild);
    EXPECT_THAT(*home.facing * Dir::forward, IsNear(Dir::right));

    // Each fault comes with a piece of the message it must give. 4294967296 is 2^32, which would
    // wrap to 0 in an int if it were not refused.
    const std::pair<std::string, const char*> faults[] = {
        {R"({"pets":[{},{"wieght":1}]})", "pets[1].wieght: unknown field"},
        {R"({"pets":[{"mood":"sad"}]})", "unknown name"},
        {R"({"pets":[{"weight":1e99}]})", "not finite"},
        {R"({"rooms":4294967296})", "rooms: out of range"},
        {R"({"rooms":1.5})", "whole number"},
        {R"({"rooms":)", "line 1"},
        {std::string(1000, '['), "too deeply"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { read(fault.first); }, ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
}

TEST(JsonTest, ParsingCostsInProportionToTheText) {
    // A server may send a reply of many small objects, or one object of many members; a parse that looked
    // through the container after each of them would cost their number squared.
    const std::function<std::string(int)> shapes[] = {
        [](int count) {
            // The brackets in the string are text, and must not be counted as depth.
            std::string text = R"({"a":"[[[[","rows":[)";
            for (int i = 0; i < count; ++i) text += "{},";
            return text + "{}]}";
        },
        [](int count) {
            std::string text = R"({"a":"[[[[","rows":{)";
            for (int i = 0; i < count; ++i) text += fmt::format(R"("member{:05}":0,)", i);
            return text + R"("m":0}})";
        },
    };
    for (const auto& shape : shapes) {
        const auto secondsToParse = [&](int count) {
            const std::string text = shape(count);
            double fastest = INFINITY;
            // The fastest of five runs is the one least disturbed by other work on the machine.
            for (int attempt = 0; attempt < 5; ++attempt) {
                const auto start = std::chrono::steady_clock::now();
                EXPECT_EQ(Json::Parse(text).at("rows").size(), count + 1);
                fastest = std::min(
                    fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            return fastest;
        };
        const double few = secondsToParse(10'000);
        // Four times the text costs about 4 times as much if the parse is linear and 16 times if
        // it is squared; 8 lies between the two.
        EXPECT_LT(secondsToParse(40'000), 8.0 * few)
            << "four times as many in " << shape(2) << ", " << few << " s for the fewer";
    }

    // 64 levels are the most allowed, and brackets in a string do not count even after an escaped
    // quote.
    EXPECT_EQ(Json::Parse(std::string(64, '[') + std::string(64, ']')).size(), 1);
    EXPECT_EQ(
        Json::Parse(R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])").size(),
        1);
    EXPECT_THAT([] { Json::Parse(std::string(65, '{')); }, ThrowsMessage<DataError>(HasSubstr("too deeply")));
}

TEST(JsonTest, AMemberNamedAgainKeepsTheFirstPlaceAndTakesTheLastValue) {
    EXPECT_EQ(Json::Print(Json::Parse(R"({"a":1,"b":{"c":2},"a":[3],"b":4})")), R"({"a":[3],"b":4})");
    // So too in an object wide enough for its names to be looked up in another way.
    std::string wide = "{";
    std::string expected = "{";
    for (int i = 0; i < 100; ++i) {
        wide += fmt::format(R"("m{}":{},)", i, i);
        // Members 3 and 70 keep their places but show the values given again at the end, in the
        // other order.
        expected += fmt::format(R"("m{}":{},)", i, i == 3 || i == 70 ? -i : i);
    }
    wide += R"("m70":-70,"m3":-3})";
    // Turns the last comma into the closing brace.
    expected.back() = '}';
    EXPECT_EQ(Json::Print(Json::Parse(wide)), expected);
}

TEST(JsonTest, AParseHoldsAtMostAFewTimesItsTextAndStopsOnceItWouldHoldMore) {
    // The largest texts of the game: a race record is one long text, a leaderboard many small rows.
    constexpr std::size_t largest = 4 << 20;
    const Json::Value record = Json::Parse(R"({"RaceData":")" + std::string(largest, '1') + R"("})");
    EXPECT_EQ(record.at("RaceData").get_ref<const std::string&>().size(), largest);
    std::string board = R"({"Races":[)";
    while (board.size() < largest) board += R"({"Position":1,"Time":1,"PlayerName":"","RaceId":1},)";
    board.back() = ']';
    EXPECT_NO_THROW(Json::Parse(board + "}"));

    // An array of empty objects would hold some twenty times its text, and is refused before its end is read.
    std::string empties = "[";
    while (empties.size() < largest) empties += "{},";
    // A parse that got as far as the "!" would fail with a different message.
    EXPECT_THAT([&] { Json::Parse(empties + "!"); }, ThrowsMessage<DataError>(HasSubstr("too much memory")));
}

/// What the heap holds in blocks in use, in bytes.
std::size_t HeapInUse() {
    // Large blocks are mapped on their own and counted apart from the rest, so both figures are
    // needed.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(JsonTest, WhateverItsShapeAParseHoldsNoMoreThanItsAllowance) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    // Each of these a megabyte over: some are too dear to parse whole, and none may hold more than the bound.
    constexpr std::size_t textBytes = 1 << 20;
    // 6 MiB for the text and 3 MiB besides, 9 MiB in all.
    constexpr std::size_t allowance = 6 * textBytes + (3 << 20);
    for (const char* element : {R"("")", R"("a")", R"("sixteen letters!")", "[]", "{}", "0", "1.5", "true",
                                "null", R"({"a":""})", "[[]]", R"([""])", R"({"":{}})", R"([0,0,0,0])"}) {
        std::string text = "[";
        while (text.size() < textBytes) text.append(element).append(",");
        text.back() = ']';
        // Read once the text is built, so that the difference leaves out the text itself.
        const std::size_t before = HeapInUse();
        try {
            // The value must still be alive when the heap is read.
            const Json::Value parsed = Json::Parse(text);
            EXPECT_LE(HeapInUse() - before, allowance) << element;
            EXPECT_GT(Json::LastParseBytes(), 0u);
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("too much memory")) << element;
            // A refusal is right only if the parse had truly counted more than its allowance.
            EXPECT_GT(Json::LastParseBytes(), allowance) << element;
        }
    }
    // Many members of their own name, each a short text.
    std::string members = "{";
    for (int i = 0; members.size() < textBytes; ++i) members += fmt::format(R"("{}":"",)", i);
    members.back() = '}';
    const std::size_t before = HeapInUse();
    // Either outcome will do: a whole parse within the allowance, or a refusal for memory.
    try {
        const Json::Value parsed = Json::Parse(members);
        EXPECT_LE(HeapInUse() - before, allowance);
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("too much memory"));
    }
}

}  // namespace
}  // namespace Brimo
