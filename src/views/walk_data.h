#pragma once
// Access to the walks of the current pass for the views: the positions array checked against the
// counts the views rely on, and columns that read a particle's track in place, sharing ownership
// of the array instead of copying it. GUI thread only.

#include <cstdint>
#include <memory>

#include "plot/column.h"
#include "plot/vec3.h"

namespace app {
struct RunState;
}  // namespace app

namespace sim {
class Positions;
}  // namespace sim

namespace views {

using PositionsPtr = std::shared_ptr<const sim::Positions>;

// The positions array of `state.dimension`, holding at least `p_number` particles and time steps
// 0..last_step. Throws std::runtime_error when no such array is there, so that a view never
// reads beyond it.
PositionsPtr walks_through(const app::RunState& state, std::int64_t last_step);

// Coordinate `coord` of particle `p` over time steps 0, 1, 2, ...: a view into the array.
plot::Column track(const PositionsPtr& positions, std::int64_t p, int coord);

// Coordinate `coord` of particle `p` from time step `t` on: a view into the array.
plot::Column track_from(const PositionsPtr& positions, std::int64_t p, std::int64_t t, int coord);

// Particle `p` at time step `t` in three coordinates; those the array lacks are 0.
plot::Vec3 position(const sim::Positions& positions, std::int64_t p, std::int64_t t);

}  // namespace views
