/*
 * Checks a pass's counts and allocates its zero-filled block. The byte count is computed with
 * overflow checks before anything is allocated. bytes_needed is static, so a caller can ask
 * whether a size is possible without building the array. The constructor relies on that same
 * function, and refuses, through bad_alloc, any count that bytes_needed cannot represent.
 */
#include "sim/positions.h"

#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace sim {

Positions::Positions(int dimension, std::int64_t particles, std::int64_t steps)
    : dimension_(dimension), particles_(particles), steps_(steps)
{
    if (dimension < 1 || dimension > 3)
        throw std::invalid_argument("Positions: dimension must be 1, 2 or 3, not " +
                                    std::to_string(dimension));
    if (particles < 1)
        throw std::invalid_argument("Positions: need at least one particle, not " +
                                    std::to_string(particles));
    if (steps < 1)
        throw std::invalid_argument("Positions: need at least one time step, not " +
                                    std::to_string(steps));

    // Refuse before allocating: a count that overflows would otherwise wrap to a small block
    // and every index past it would write out of bounds.
    const std::optional<std::uint64_t> bytes = bytes_needed(dimension, particles, steps);
    // The byte total is divided back into a count of doubles for the block.
    const std::uint64_t count = bytes ? *bytes / sizeof(double) : 0;
    // On a platform whose size_t is narrower than 64 bits, a count that fits in 64 bits can still
    // fail to fit in size_t.
    if (!bytes || static_cast<std::size_t>(count) != count)
        throw std::bad_alloc();
    values_ = ZeroedBlock(static_cast<std::size_t>(count));
}

std::optional<std::uint64_t> Positions::bytes_needed(int dimension, std::int64_t particles,
                                                     std::int64_t steps)
{
    if (dimension < 1 || dimension > 3 || particles < 1 || steps < 1 ||
        steps == std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    std::uint64_t bytes = sizeof(double);
    for (const std::uint64_t factor :
         {static_cast<std::uint64_t>(dimension), static_cast<std::uint64_t>(particles),
          static_cast<std::uint64_t>(steps) + 1}) {
        // For example, d 3, P 1000 and N 999 give 8 × 3 × 1000 × 1000 = 24,000,000 bytes.
        if (__builtin_mul_overflow(bytes, factor, &bytes))
            return std::nullopt;
    }
    return bytes;
}

} // namespace sim
