#include "sim/positions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "sim/zeroed_block.h"

namespace {

constexpr std::uintptr_t huge_page_bytes = std::uintptr_t{2} << 20;

bool all_zero(const sim::Positions& positions)
{
    return std::all_of(positions.data(), positions.data() + positions.size(),
                       [](double value) { return value == 0.0; });
}

TEST(Positions, IsZeroFilledWithParticleSlowestAndCoordinateFastest)
{
    sim::Positions positions(3, 2, 4);
    EXPECT_EQ(positions.size(), 2u * 5u * 3u);
    EXPECT_TRUE(all_zero(positions));

    positions.at(1, 2, 1) = 7.0;
    EXPECT_EQ(positions.index(1, 2, 1), (1u * 5u + 2u) * 3u + 1u);
    EXPECT_EQ(positions.track(1, 1)[2 * 3], 7.0);
}

// Blocks on both sides of the size where the heap gives way to mapped pages, and large ones that
// end inside a huge page: every double is zero and the first and the last can be written.
TEST(Positions, BlocksOfEverySizeStartZeroAndAreWritableToTheirLastDouble)
{
    struct Case {
        int dimension;
        std::int64_t particles, steps;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 262'142}, Case{2, 1, 262'143},
                         Case{3, 7, 99'999}, Case{3, 200, 5'000}}) {
        sim::Positions positions(c.dimension, c.particles, c.steps);
        const std::uint64_t bytes = positions.size() * sizeof(double);
        SCOPED_TRACE(testing::Message() << bytes << " bytes");
        ASSERT_EQ(bytes, sim::Positions::bytes_needed(c.dimension, c.particles, c.steps));
        EXPECT_TRUE(all_zero(positions));
        if (bytes >= sim::ZeroedBlock::mapping_threshold_bytes) {
            // Huge pages can back the block only from a 2 MiB boundary on.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(positions.data()) % huge_page_bytes, 0u);
        }

        positions.data()[0] = 1.5;
        positions.at(c.particles - 1, c.steps, c.dimension - 1) = -2.5;
        EXPECT_EQ(positions.data()[0], 1.5);
        EXPECT_EQ(positions.data()[positions.size() - 1], -2.5);
    }
}

// A walk's block travels by move: out of simulate_walks, into a shared pointer, over an older
// block. The values stay where they were, and the block moved from owns nothing any more.
TEST(Positions, MovingKeepsTheBlockAndItsValuesInPlace)
{
    for (const std::int64_t steps : {4, 500'000}) { // on the heap, mapped
        SCOPED_TRACE(steps);
        sim::Positions first(2, 3, steps);
        first.at(2, steps, 1) = 9.0;
        const double* block = first.data();

        sim::Positions second(std::move(first));
        EXPECT_EQ(second.data(), block);
        EXPECT_EQ(second.size(), std::size_t{3} * static_cast<std::size_t>(steps + 1) * 2);
        EXPECT_EQ(second.at(2, steps, 1), 9.0);
        EXPECT_EQ(first.size(), 0u); // the moved-from one owns nothing

        // Over a block of the other kind, which is freed, and back into the moved-from one.
        sim::Positions other(1, 1, steps == 4 ? 1'000'000 : 1);
        other = std::move(second);
        EXPECT_EQ(other.data(), block);
        EXPECT_EQ(other.at(2, steps, 1), 9.0);
        second = std::move(other);
        EXPECT_EQ(second.data(), block);

        const auto shared = std::make_shared<const sim::Positions>(std::move(second));
        EXPECT_EQ(shared->data(), block);
        EXPECT_EQ(shared->at(2, steps, 1), 9.0);
        EXPECT_EQ(shared->particles(), 3);
        EXPECT_EQ(shared->steps(), steps);
    }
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

TEST(Positions, BlocksTheSystemCannotGiveThrowBadAlloc)
{
    // 24 x 2^50 bytes fit in 64 bits but in no address space a process gets.
    EXPECT_THROW(sim::Positions(3, std::int64_t{1} << 40, 1023), std::bad_alloc);
    // Counts whose bytes, or those rounded up to whole huge pages, would wrap.
    for (const std::size_t count : {std::numeric_limits<std::size_t>::max() / sizeof(double),
                                    std::numeric_limits<std::size_t>::max()})
        EXPECT_THROW(sim::ZeroedBlock{count}, std::bad_alloc) << count;
}

} // namespace
