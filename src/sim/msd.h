#pragma once
// compute_msd: the mean square displacement of a pass's walks at every time step and the two
// diffusion coefficients, theoretical mu^2 / (2d) and measured slope / (2d), where slope is the
// least-squares slope of msd against t through the origin, every time step 0..N weighted alike.
//
// One pass over the positions array in memory order and no P x (N + 1) temporary: the extra
// memory is the N + 1 results. Squares that overflow a double (a mean step above about 1e154)
// give infinities, as the arithmetic does; nothing is refused. Pure; any thread.

#include <vector>

namespace sim {

class Positions;

struct MsdResult {
    std::vector<double> msd;  // time steps 0..N; msd[0] is 0
    double diff_coeff_ideal;
    double diff_coeff_meas;
};

// dimension must be the array's own (std::invalid_argument otherwise).
MsdResult compute_msd(const Positions& positions, int dimension, double step_mean);

}  // namespace sim
