/*
 * Gives the views checked, shared access to the current pass's positions array. walks_through
 * validates the array once per view. track and track_from build columns that point into it, with
 * the array's dimension passed alongside. position reads one point padded to three coordinates.
 */
#include "views/walk_data.h"

#include <stdexcept>
#include <string>

#include "app/run_state.h"
#include "sim/positions.h"

namespace views {

PositionsPtr walks_through(const app::RunState& state, std::int64_t last_step)
{
    const PositionsPtr& positions = state.positions();
    if (!positions)
        throw std::runtime_error("views: no walks of dimension " + std::to_string(state.dimension) +
                                 " have been computed");
    // More particles or more steps than needed are accepted; only a wrong dimension, too few
    // particles or steps, or a negative last_step is refused.
    if (positions->dimension() != state.dimension || positions->particles() < state.p_number ||
        last_step < 0 || positions->steps() < last_step)
        throw std::runtime_error("views: the walks do not match the parameters of the pass");
    return positions;
}

plot::Column track(const PositionsPtr& positions, std::int64_t p, int coord)
{
    return track_from(positions, p, 0, coord);
}

plot::Column track_from(const PositionsPtr& positions, std::int64_t p, std::int64_t t, int coord)
{
    // The column starts at the element for (p, t, coord), takes the dimension as its third
    // argument and shares ownership of the array through `positions`.
    return plot::Column::view(positions, positions->data() + positions->index(p, t, coord),
                              positions->dimension());
}

plot::Vec3 position(const sim::Positions& positions, std::int64_t p, std::int64_t t)
{
    const int d = positions.dimension();
    // Missing coordinates are set to 0.0, so a 1D point becomes (x, 0, 0).
    return {positions.at(p, t, 0), d > 1 ? positions.at(p, t, 1) : 0.0,
            d > 2 ? positions.at(p, t, 2) : 0.0};
}

}  // namespace views
