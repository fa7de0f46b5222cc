/*
 * Checks number_text. Integers come out as plain decimal. Reals come out as the shortest text that
 * reads back to the same double, with .0 added to integral values. Each kind of app::Number keeps
 * its own form.
 */
#include "ui/number_text.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ui/entry_text.h"

namespace {

TEST(NumberText, IntegersArePlainDecimal)
{
    EXPECT_EQ(ui::number_text(std::int64_t{50}), "50");
    EXPECT_EQ(ui::number_text(std::int64_t{-7}), "-7");
    EXPECT_EQ(ui::number_text(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(NumberText, RealsAreShortestWithPointZeroForIntegralValues)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0, "1.0"},        {0.2, "0.2"},       {0.1, "0.1"},          {2.5, "2.5"},
        {-3.0, "-3.0"},      {0.0, "0.0"},       {100.0, "100.0"},      {1e-3, "0.001"},
        {1e-4, "0.0001"},    {1e-5, "1e-05"},    {1.5e-7, "1.5e-07"},   {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},     {1.25e300, "1.25e+300"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    // The switch to exponent form falls between 1e-4 and 1e-5 and between 1e15 and 1e16, with at
    // least two exponent digits, as in 1e-05.
    for (const auto& c : cases)
        EXPECT_EQ(ui::number_text(c.value).toStdString(), c.text) << c.text;
}

TEST(NumberText, RealsReadBackToTheSameDouble)
{
    // 5e-324 is the smallest subnormal and 1.7976931348623157e308 the largest finite double, so
    // the round trip is tested at both ends.
    for (double value : {0.1, 1.0 / 3.0, 6.02214076e23, 5e-324, 1.7976931348623157e308, 123.456})
        EXPECT_EQ(ui::entry_to_real(ui::number_text(value)), value);
}

TEST(NumberText, NumberKeepsItsKind)
{
    EXPECT_EQ(ui::number_text(app::Number{std::int64_t{1}}), "1");
    EXPECT_EQ(ui::number_text(app::Number{1.0}), "1.0");
}

}  // namespace
