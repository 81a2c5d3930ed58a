/*
 * Pins down the decimal types, which keep a number as text in Body. Results are compared as text,
 * so the tests cover the one permitted spelling as well as the value.
 */
#include "core/numbers/decimal.h"

#include "support/app_test.h"

namespace lantern::K_SDKInt {
namespace {

using DecimalTest = AppTest;

TEST_F(DecimalTest, ArithmeticIsExactAndCanonical) {
    // Whole division cuts towards zero and the remainder keeps the sign of the dividend: -17 / 5
    // is -3 with -2 left, as -3 * 5 - 2 = -17. Endless fractions are cut after 50 digits, not
    // rounded, so 2 / 3 ends in a 6.
    const std::pair<Int, std::string> cases[] = {
        {Int(" +007 "), "7"},
        {Int("-000"), "0"},
        {Int(""), "0"},
        {Int(0) - 5, "-5"},
        {Int(5) - 5, "0"},
        {Int(-17) / 5, "-3"},
        {17 / Int(-5), "-3"},
        {Int(-17) % 5, "-2"},
        {Int(17) % -5, "2"},
        {Int(-5) % "7", "-5"},
        {Int("99999999999999999999") * Int("-99999999999999999999"), "-9999999999999999999800000000000000000001"},
        {Float("0.1") + Float("0.2"), "0.3"},
        {Float("1.50") + Float("1.50"), "3"},
        {Int(2) + Float(1.5f), "3.5"},
        {Float("0.05") * "-0.2", "-0.01"},
        {Float(10) / 4, "2.5"},
        {Float(2) / 3, "0." + std::string(50, '6')},
        {Float("-.50"), "-0.5"},
        {Float(1e-7f), "0.0000001"},
        {Float("-2.7").ToInt(), "-2"},
        {Float("-0.5").ToInt(), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Body, text);

    EXPECT_EQ("ab" + Int(12), "ab12");
    // The precision applies to the whole type, so it changes after the table, which relies on the
    // default.
    Float::SetDividResaultPrecision(2);
    EXPECT_EQ((Float(-1) / 3).Body, "-0.33");
}

TEST_F(DecimalTest, ComparesByValue) {
    EXPECT_TRUE(Float("-1.5") < Float("-1.2"));
    EXPECT_TRUE(Float("1.9") < Float("1.91"));
    EXPECT_TRUE(Float("2.50") == 2.5f);
    EXPECT_TRUE(9 < Int(10));
    EXPECT_TRUE(Int(2) != Float("2.1"));
    EXPECT_FALSE(Int(5).Equals(Int(5)));
}

TEST_F(DecimalTest, TakesANumberApart) {
    const Float small("-0.05");
    EXPECT_EQ(small.IntPart(), "0");
    EXPECT_EQ(small.FloatPart(), "05");
    EXPECT_EQ(small.BodyNoDotNoSignal(), "5");
    // Fits the count of bare digits less the length of the fraction: 1 - 2 = -1 here, and 4 - 1 =
    // 3 for 120.5.
    EXPECT_EQ(small.DotIndex(), -1);
    EXPECT_EQ(Float("120.5").DotIndex(), 3);
    EXPECT_EQ(Float(7).FloatPartLength(), 0);
    // The index skips the sign.
    EXPECT_EQ(Int(-482)[0], 4);
}

TEST_F(DecimalTest, RefusesWhatIsNoNumber) {
    for (const char* text : {"abc", "1.2.3", "1e5", " ", "-", ".", "--1"}) {
        EXPECT_THROW(Float{text}, std::invalid_argument) << text;
    }
    EXPECT_THROW(Int("1.5"), std::invalid_argument);
    EXPECT_THROW(Int(1) % 0, std::domain_error);
    EXPECT_THROW(Float(1) / "0.0", std::domain_error);
}

}  // namespace
}  // namespace lantern::K_SDKInt
