/*
 * Tests compute_msd on hand-set Positions, built as (dimension, particles, steps) with time 0 at
 * the origin. msd(t) is the squared distance from the origin averaged over particles.
 * diff_coeff_meas is the slope of msd against t divided by 2d. diff_coeff_ideal is step_mean
 * squared over 2d, and an array of another dimension is refused.
 */
#include "sim/msd.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "sim/positions.h"

namespace {

TEST(Msd, OneStepGivesTheMeanOverParticlesAndThatAsSlope)
{
    // Two dimensions, two particles, one step: the mean of 5 and 9 is 7, and the slope through a
    // single point (1, 7) is 7.
    sim::Positions positions(2, 2, 1);
    positions.at(0, 1, 0) = 1;  // squared distance 5
    positions.at(0, 1, 1) = 2;
    positions.at(1, 1, 0) = 3;  // squared distance 9
    // The slope is the least-squares line through the origin, sum of t msd(t) over sum of t
    // squared for t from 1.
    const sim::MsdResult result = sim::compute_msd(positions, 2, 1.0);
    EXPECT_EQ(result.msd, (std::vector<double>{0, 7}));
    EXPECT_EQ(result.diff_coeff_meas, 7.0 / 4);  // slope = msd(1), over 2d
}

TEST(Msd, TwoStepsWeighEachTimeStepByItsIndex)
{
    sim::Positions positions(1, 1, 2);  // one particle: msd is its own squared distance
    positions.at(0, 1, 0) = -1;
    positions.at(0, 2, 0) = 3;
    const sim::MsdResult result = sim::compute_msd(positions, 1, 1.0);
    // msd(0) is 0 because every particle starts at the origin, and it adds nothing to the slope's
    // sums.
    EXPECT_EQ(result.msd, (std::vector<double>{0, 1, 9}));
    // slope = (1 * 1 + 2 * 9) / (1 + 4)
    EXPECT_DOUBLE_EQ(result.diff_coeff_meas, 19.0 / 5 / 2);
}

TEST(Msd, TheoreticalCoefficientIsMeanSquaredOverTwiceTheDimension)
{
    struct Case {
        int dimension;
        double step_mean, expected;
    };
    for (const Case c : {Case{1, 1, 0.5}, Case{2, 1, 0.25}, Case{3, 1, 1.0 / 6},
                         Case{3, 2, 4.0 / 6}, Case{1, 0.5, 0.125}}) {
        // An all-zero single-step array is enough, since the ideal coefficient depends only on
        // dimension and step_mean: for example 3 and 2 give 4 / 6.
        const sim::Positions positions(c.dimension, 1, 1);
        EXPECT_DOUBLE_EQ(sim::compute_msd(positions, c.dimension, c.step_mean).diff_coeff_ideal,
                         c.expected)
            << c.dimension << " " << c.step_mean;
    }
}

TEST(Msd, TheSumOfSquaredTimesStaysExactForLongWalks)
{
    // N(N + 1)(2N + 1) passes 2^63 here: formed in 64 bits it would wrap.
    const std::int64_t steps = 3'000'000;
    sim::Positions positions(1, 1, steps);
    for (std::int64_t t = 1; t <= steps; ++t)
        positions.at(0, t, 0) = 1;  // msd(t) = 1, so slope = (N(N+1)/2) / (N(N+1)(2N+1)/6)
    // diff_coeff_meas is the slope over 2d, so doubling it with d = 1 recovers the slope, 3 / (2N
    // + 1).
    const double slope = 2 * sim::compute_msd(positions, 1, 1.0).diff_coeff_meas;
    EXPECT_NEAR(slope, 3.0 / (2 * steps + 1), 1e-12 * slope);
}

TEST(Msd, RefusesAnArrayOfAnotherDimension)
{
    const sim::Positions positions(3, 1, 1);
    // The array is built in three dimensions but asked for as two.
    EXPECT_THROW(sim::compute_msd(positions, 2, 1.0), std::invalid_argument);
}

}  // namespace
