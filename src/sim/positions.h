#pragma once
// Positions: the walks of one pass, P x (N + 1) x d doubles in one dense block, indexed by
// particle p (slowest), time step t and coordinate k (fastest; 0 is x, 1 is y, 2 is z).
// Made all zero, so time step 0 of every particle is the origin. Counts and indices are 64-bit.
// Owns its block alone: movable, not copyable (share it through a pointer instead). A large block
// comes from fresh huge-page-friendly memory, so its first touch, normally the walk's, is cheap.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "sim/zeroed_block.h"

namespace sim {

class Positions {
public:
    // dimension 1..3, particles >= 1, steps >= 1; throws std::invalid_argument otherwise and
    // std::bad_alloc when the block cannot be had.
    Positions(int dimension, std::int64_t particles, std::int64_t steps);

    // Bytes the block of these counts takes, or nothing when that does not fit in 64 bits or the
    // counts are ones the constructor refuses.
    static std::optional<std::uint64_t> bytes_needed(int dimension, std::int64_t particles,
                                                     std::int64_t steps);

    int dimension() const { return dimension_; }
    std::int64_t particles() const { return particles_; } // P
    std::int64_t steps() const { return steps_; }         // N; time steps run 0..N

    std::size_t index(std::int64_t p, std::int64_t t, int k) const
    {
        return static_cast<std::size_t>((p * (steps_ + 1) + t) * dimension_ + k);
    }
    double at(std::int64_t p, std::int64_t t, int k) const
    {
        return values_.data()[index(p, t, k)];
    }
    double& at(std::int64_t p, std::int64_t t, int k) { return values_.data()[index(p, t, k)]; }

    // Coordinate k of particle p at time step 0; the next time step is dimension() further on.
    const double* track(std::int64_t p, int k) const { return values_.data() + index(p, 0, k); }

    const double* data() const { return values_.data(); }
    double* data() { return values_.data(); }
    std::size_t size() const { return values_.size(); }

private:
    int dimension_;
    std::int64_t particles_;
    std::int64_t steps_;
    ZeroedBlock values_;
};

} // namespace sim
