// Automatic ticks: round steps inside the limits, and labels as short as the step allows.

#include "plot/ticks.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// One case: the limits, the bins passed to tick_values, and the ticks expected.
struct ValuesCase {
    double lo, hi;
    int bins;
    std::vector<double> expected;
};

TEST(Ticks, RoundValuesInsideTheLimits)
{
    // The ±14.142 rows show the step growing as the bins shrink: 9 bins give a step of 5, and 5
    // bins give a step of 10.
    const ValuesCase cases[] = {
        {0.0, 50.0, 5, {0, 10, 20, 30, 40, 50}},
        {-14.142, 14.142, 5, {-10, 0, 10}},
        {-14.142, 14.142, 9, {-10, -5, 0, 5, 10}},
        {0.0, 1.0, 4, {0, 0.25, 0.5, 0.75, 1.0}},
        {0.0, 1.0, 9, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        {-2.0, 2.0, 9, {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2}},
        {3.2, 3.7, 1, {3.25, 3.5}},  // one bin would catch a single value: two at least
        {1e6, 5e6, 4, {1e6, 2e6, 3e6, 4e6, 5e6}},
    };
    for (const ValuesCase& c : cases) {
        const std::vector<double> values = plot::tick_values(c.lo, c.hi, c.bins);
        ASSERT_EQ(values.size(), c.expected.size()) << c.lo << " " << c.hi;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-12 * (1 + std::abs(c.expected[i])));
    }
}

TEST(Ticks, EmptyForLimitsWithoutRange)
{
    // Equal limits and an infinite upper limit both give no ticks at all.
    EXPECT_TRUE(plot::tick_values(1.0, 1.0, 5).empty());
    EXPECT_TRUE(plot::tick_values(0.0, std::numeric_limits<double>::infinity(), 5).empty());
}

TEST(Ticks, LabelsUseTheDigitsTheStepNeeds)
{
    struct Case {
        std::vector<double> values;
        QStringList labels;
        QString multiplier;
    };
    // Negative signs are the Unicode minus sign U+2212, not a hyphen, both in labels and in the
    // multiplier's exponent.
    const QString minus(QChar(0x2212));
    const Case cases[] = {
        {{0, 10, 20}, {"0", "10", "20"}, ""},
        {{-0.5, 0, 0.5}, {minus + "0.5", "0.0", "0.5"}, ""},
        {{0, 0.25, 0.5}, {"0.00", "0.25", "0.50"}, ""},
        {{0, 0.1 * 3, 0.6}, {"0.0", "0.3", "0.6"}, ""},
        {{0, 1e6, 2e6}, {"0", "1", "2"}, "1e6"},
        {{0, 2.5e-5, 5e-5}, {"0.0", "2.5", "5.0"}, "1e" + minus + "5"},
    };
    for (const Case& c : cases) {
        const plot::Ticks ticks = plot::label_ticks(c.values);
        EXPECT_EQ(ticks.labels, c.labels);
        EXPECT_EQ(ticks.multiplier, c.multiplier);
    }
}

TEST(Ticks, LongerAxesGetMoreTicks)
{
    // Only the third argument differs between the two axes; the long axis must get more ticks yet
    // stay within 10.
    const auto short_axis = plot::make_ticks(0, 100, 100, 10, true);
    const auto long_axis = plot::make_ticks(0, 100, 400, 10, true);
    EXPECT_LT(short_axis.values.size(), long_axis.values.size());
    EXPECT_LE(long_axis.values.size(), 10u);
}

}  // namespace
