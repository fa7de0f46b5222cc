#pragma once
// simulate_walks: the random walks of P particles over N time steps in 1, 2 or 3 dimensions.
//
// Every step draws, in this order, from the one source it is given: the step length L (normal,
// mean step_mean, sd step_sigma), then in 1D a sign s, in 2D one uniform U (phi = 2 pi U), in 3D
// two uniforms U1 (theta = pi U1) then U2 (phi = 2 pi U2). The increments are L s; (L cos phi,
// L sin phi); (L sin theta cos phi, L sin theta sin phi, L cos theta), products from left to
// right. A negative L is used as drawn. Particles run in the outer loop, time steps in the inner.
//
// report_progress is called after every step with done = p N + t (1 .. P N, in order) and
// total = P N; an empty callback is allowed. It may throw to abandon the walk: the exception
// leaves simulate_walks and the partial positions are freed.
//
// Preconditions: dimension 1..3, p_number >= 1 and s_number >= 1 (std::invalid_argument
// otherwise), finite step_mean, finite step_sigma >= 0 (std::invalid_argument otherwise).
// std::bad_alloc when the positions array cannot be had. Runs on the caller's thread.

#include <cstdint>
#include <functional>

#include "sim/positions.h"

namespace sim {

class RandomSource;

using ProgressCallback = std::function<void(std::int64_t done, std::int64_t total)>;

Positions simulate_walks(int dimension, double step_mean, double step_sigma, std::int64_t p_number,
                         std::int64_t s_number, RandomSource& source,
                         const ProgressCallback& report_progress);

// The reference walk: the same draws in the same order, one step at a time with std::sin and
// std::cos. simulate_walks turns steps into increments a block at a time with vector
// trigonometry; from the same source state both give the same positions up to the last digits.
Positions simulate_walks_scalar(int dimension, double step_mean, double step_sigma,
                                std::int64_t p_number, std::int64_t s_number, RandomSource& source,
                                const ProgressCallback& report_progress);

}  // namespace sim
