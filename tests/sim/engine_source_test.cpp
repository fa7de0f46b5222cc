#include "sim/engine_source.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

// Statistical checks with fixed seeds: each bound is five standard errors wide, so a correct
// source fails one of them for fewer than 1 seed in 100,000; with the fixed seeds they are stable.
constexpr int draws = 1'000'000;

TEST(EngineSource, NormalDeviatesHaveTheAskedMeanAndSpread)
{
    sim::EngineSource source(1);
    const double mean = 1.0, sd = 0.2;
    double sum = 0, sum_squares = 0;
    for (int i = 0; i < draws; ++i) {
        const double x = source.normal(mean, sd);
        sum += x;
        sum_squares += (x - mean) * (x - mean);
    }
    EXPECT_NEAR(sum / draws, mean, 5 * sd / std::sqrt(draws));
    // The variance estimate has a standard error of sd^2 sqrt(2 / n).
    EXPECT_NEAR(sum_squares / draws, sd * sd, 5 * sd * sd * std::sqrt(2.0 / draws));
}

TEST(EngineSource, ZeroSdGivesTheMeanExactly)
{
    sim::EngineSource source(2);
    for (const double mean : {1.0, 0.1, 1e300, -3.5})
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(source.normal(mean, 0.0), mean);
}

TEST(EngineSource, UniformDeviatesAreMultiplesOfTwoToMinus53InZeroOne)
{
    sim::EngineSource source(3);
    double sum = 0;
    int below_quarter = 0;
    for (int i = 0; i < draws; ++i) {
        const double u = source.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_EQ(std::ldexp(u, 53), std::floor(std::ldexp(u, 53)));
        sum += u;
        below_quarter += u < 0.25;
    }
    EXPECT_NEAR(sum / draws, 0.5, 5 * std::sqrt(1.0 / 12 / draws));
    EXPECT_NEAR(static_cast<double>(below_quarter) / draws, 0.25,
                5 * std::sqrt(0.25 * 0.75 / draws));
}

TEST(EngineSource, SignsAreMinusOrPlusOneAlike)
{
    sim::EngineSource source(4);
    std::int64_t sum = 0;
    for (int i = 0; i < draws; ++i) {
        const int s = source.sign();
        ASSERT_TRUE(s == -1 || s == 1) << s;
        sum += s;
    }
    EXPECT_NEAR(static_cast<double>(sum) / draws, 0.0, 5 / std::sqrt(draws));
}

TEST(EngineSource, AFixedSeedGivesTheSameDrawsOnEveryBuild)
{
    // Pinned outputs: a change here means runs with a fixed seed no longer repeat across
    // versions (a new engine, normal algorithm or bit extraction).
    sim::EngineSource source(20240601);
    EXPECT_EQ(source.normal(0.0, 1.0), -0.11511836500207982);
    EXPECT_EQ(source.normal(1.0, 0.2), 0.78980589875977081);
    EXPECT_EQ(source.uniform(), 0.14828370282025183);
    EXPECT_EQ(source.uniform(), 0.8768058640114329);
    EXPECT_EQ(source.sign(), 1);
    EXPECT_EQ(source.sign(), -1);
}

TEST(EngineSource, UnseededSourcesDiffer)
{
    // Seeded from std::random_device: two sources agree on four uniforms with probability 2^-212.
    sim::EngineSource first, second;
    bool same = true;
    for (int i = 0; i < 4; ++i)
        same = same && first.uniform() == second.uniform();
    EXPECT_FALSE(same);
}

}  // namespace
