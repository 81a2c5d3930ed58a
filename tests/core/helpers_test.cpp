/*
 * Covers the small helpers for numbers, texts, colours, node searches and random values. Most
 * tests walk a table of inputs and expected results, in which malformed input yields the caller's
 * fallback or a fixed neutral value instead of an exception.
 */
#include <set>

#include "core/helpers/colors.h"
#include "core/helpers/dictionary.h"
#include "core/helpers/lists.h"
#include "core/helpers/node_search.h"
#include "core/helpers/node_setters.h"
#include "core/helpers/text.h"
#include "support/app_test.h"

namespace lantern::EngineExtensions {
namespace {

// Gives the searches a component type that nothing else in the scene carries.
struct Marker : Component {};

using HelpersTest = AppTest;

TEST_F(HelpersTest, ReadsNumbersTolerantly) {
    // A fraction is dropped, but digits must precede the point, and 2147483648 is one more than an
    // int holds. Refused texts give the fallback, -1.
    const std::pair<const char*, int> wholes[] = {
        {"12.7", 12},  {"5.", 5}, {" +42 ", 42}, {"-7", -7},         {".5", -1},
        {"1.2.3", -1}, {"", -1},  {"+-3", -1},   {"2147483648", -1},
    };
    for (const auto& [text, value] : wholes) EXPECT_EQ(ToInt(text, -1), value) << text;
    EXPECT_EQ(ToLong("12.7", -1), -1);

    // Brackets or a trailing minus make a number negative, and commas may group digits before the
    // point but not after it. The fallback is 9.
    const std::pair<const char*, float> floats[] = {
        {"1,000.5", 1000.5f}, {"(2.5)", -2.5f}, {"3-", -3},   {" -¤4 ", -4}, {"-1e-2", -0.01f},
        {".5", 0.5f},         {"abc", 9},       {"1.0,5", 9}, {"--1", 9},    {"", 9},
    };
    for (const auto& [text, value] : floats) EXPECT_EQ(ToFloat(text, 9), value) << text;
}

TEST_F(HelpersTest, WritesTimeSpansAndSplitsTexts) {
    // At most the two largest units are shown: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, and the last two are dropped. Minutes never turn into hours in the second helper, so
    // 3600 gives 60:00.
    const std::pair<std::string, std::string> cases[] = {
        {_ToDayHourMin(90061), "1天1时"},   {_ToDayHourMin(3661), "1时1分"}, {_ToDayHourMin(61), "1分1秒"},
        {_ToDayHourMin(0), "0秒"},          {_ToMinSecond(75), "01:15"},     {_ToMinSecond(3600), "60:00"},
        {GetLastSuffix("a.b.c", "."), "c"}, {GetLastSuffix("abc", "."), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The text ends with a match, which leaves an empty last part.
    EXPECT_EQ(Split_Regex("a1b22", "[0-9]+"), (std::vector<std::string>{"a", "b", ""}));
}

TEST(UpToTwoDecimalsTest, WritesAsTheCustomFormatWould) {
    // Zero vanishes altogether, as does a value that rounds to it, sign included. Halves round
    // away from zero, and 99.999 carries over to 100.
    const std::pair<double, const char*> cases[] = {
        {0, ""},           {0.004, ""},     {0.005, ".01"}, {0.5, ".5"}, {0.125, ".13"},     {12.3, "12.3"},
        {12.345, "12.35"}, {99.999, "100"}, {100, "100"},   {50, "50"},  {1234.5, "1234.5"}, {-0.5, "-.5"},
        {-0.004, ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToUpToTwoDecimals(value), text) << value;
}

TEST_F(HelpersTest, ReadsHtmlColours) {
    EXPECT_EQ(ToColorHex("#FF000080"), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(ToColorHex("Red"), ToColorHex("#ff0000"));
    // Refused for a missing hash, five digits, a digit that is not hexadecimal, and no digits at
    // all.
    for (const char* text : {"ff0000", "#ff000", "#gg0000", "#"}) EXPECT_EQ(ToColorHex(text), kClear) << text;
}

TEST_F(HelpersTest, SearchesInTheRightOrder) {
    // Box is created before the shallow Key, so a depth-first search meets the deep Key first and
    // a breadth-first one the shallow Key.
    Node& root = Node::Create("Root");
    Node& deep = Node::Create("Key", &Node::Create("Box", &root));
    Node& shallow = Node::Create("Key", &root);
    const std::vector<Marker*> markers{&deep.AddComponent<Marker>(), &root.AddComponent<Marker>()};
    // Switched off so that the search without inactive nodes below finds the root's marker alone.
    SetActiveTry(markers[0], false);

    EXPECT_EQ(FindChild_ByName(root, "Root"), &root);
    EXPECT_EQ(GetChildByName(root, "Root"), nullptr);
    EXPECT_EQ(FindChild_ByName(root, "Key"), &shallow);
    EXPECT_EQ(FindComponent_DFS<Marker>(root, "Key"), markers[0]);
    EXPECT_EQ(FindComponentsInChildren<Marker>(root), markers);
    EXPECT_EQ(FindComponentsInChildren<Marker>(root, true, false), std::vector{markers[1]});
    // The breadth-first search settles on the shallow Key, which has no Marker, and does not go on
    // to the deep one.
    EXPECT_EQ(FindComponent_BFS<Marker>(root, "Key"), nullptr);
    EXPECT_TRUE(TakeError("Component is null, type = Marker"));

    RemoveAllChild(root, &shallow, true);
    EXPECT_EQ(root.Children(), std::vector{&shallow});
}

TEST_F(HelpersTest, RandomValuesStayBetweenTheirEnds) {
    // Far beyond what a float can tell apart.
    constexpr std::int64_t kBig = (1LL << 40) - 2;
    std::set<std::int64_t> drawn;
    // Both ends can be drawn; with 200 draws a fair choice practically never misses one of them.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(ToRandomValue(std::vector{kBig, kBig + 1}));
    EXPECT_EQ(drawn, (std::set{kBig, kBig + 1}));

    // Three values are not a pair of ends, so the result is 0 and an error.
    EXPECT_EQ(ToRandomValue(std::vector<std::string>{"1", "2", "3"}), 0);
    EXPECT_TRUE(TakeError("==数组长度不够或者为空"));
}

TEST(MultiKeyDictionaryTest, OnlyIndexingMakesAnEntry) {
    MultiKeyDictionary<int, int, int> table;
    // A lookup through the outer index would insert an inner table; the check for emptiness shows
    // that ContainsKey does not.
    EXPECT_FALSE(table.ContainsKey(1, 2));
    EXPECT_TRUE(table.empty());
    table[1][2] = 3;
    EXPECT_TRUE(table.ContainsKey(1, 2));
}

}  // namespace
}  // namespace lantern::EngineExtensions
