#include "sim/positions.h"

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(Positions, IsZeroFilledWithParticleSlowestAndCoordinateFastest)
{
    sim::Positions positions(3, 2, 4);
    EXPECT_EQ(positions.size(), 2u * 5u * 3u);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions.data()[i], 0.0) << i;

    positions.at(1, 2, 1) = 7.0;
    EXPECT_EQ(positions.index(1, 2, 1), (1u * 5u + 2u) * 3u + 1u);
    EXPECT_EQ(positions.track(1, 1)[2 * 3], 7.0);
}

TEST(Positions, RefusesCountsOutsideTheirRange)
{
    struct Case {
        int dimension;
        std::int64_t particles, steps;
    };
    for (const Case c :
         {Case{0, 1, 1}, Case{4, 1, 1}, Case{1, 0, 1}, Case{1, 1, 0}, Case{2, -3, 5}}) {
        EXPECT_THROW(sim::Positions(c.dimension, c.particles, c.steps), std::invalid_argument)
            << c.dimension << " " << c.particles << " " << c.steps;
        EXPECT_FALSE(sim::Positions::bytes_needed(c.dimension, c.particles, c.steps));
    }
}

TEST(Positions, BytesNeededCountsTimeStepZeroAndDetectsOverflow)
{
    EXPECT_EQ(sim::Positions::bytes_needed(3, 50, 50), 50u * 51u * 3u * 8u);
    const std::int64_t big = std::int64_t{1} << 31;
    // 2^31 x (2^31 + 1) x 3 x 8 bytes is past 2^64, but each factor alone is harmless.
    EXPECT_FALSE(sim::Positions::bytes_needed(3, big, big));
    EXPECT_FALSE(sim::Positions::bytes_needed(1, 1, std::numeric_limits<std::int64_t>::max()));
    // Refused before any allocation is tried, instead of wrapping to a small block.
    EXPECT_THROW(sim::Positions(3, big, big), std::bad_alloc);
}

}  // namespace
