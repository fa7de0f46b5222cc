#include "sim/msd.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sim/positions.h"

namespace sim {

namespace {

__extension__ typedef unsigned __int128 Uint128;

// Sum of t^2 for t = 0..n, n(n + 1)(2n + 1) / 6, formed as an exact integer and rounded once to
// double. 128 bits hold it for every n up to about 1e13, far beyond any array that fits in
// memory; past that the double formula stands in.
double sum_of_squares(std::int64_t n)
{
    Uint128 a = static_cast<std::uint64_t>(n);
    Uint128 b = a + 1;
    Uint128 c = 2 * a + 1;
    (a % 2 == 0 ? a : b) /= 2;
    (a % 3 == 0 ? a : b % 3 == 0 ? b : c) /= 3;
    Uint128 product = 0;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_mul_overflow(product, c, &product)) {
        const auto x = static_cast<double>(n);
        return x * (x + 1.0) * (2.0 * x + 1.0) / 6.0;
    }
    return static_cast<double>(product);
}

}  // namespace

MsdResult compute_msd(const Positions& positions, int dimension, double step_mean)
{
    if (dimension != positions.dimension())
        throw std::invalid_argument("compute_msd: dimension " + std::to_string(dimension) +
                                    " for an array of dimension " +
                                    std::to_string(positions.dimension()));
    const std::int64_t particles = positions.particles();
    const std::int64_t steps = positions.steps();

    MsdResult result{std::vector<double>(static_cast<std::size_t>(steps) + 1, 0.0), 0.0, 0.0};
    std::vector<double>& msd = result.msd;
    const double* value = positions.data();
    for (std::int64_t p = 0; p < particles; ++p) {
        for (std::int64_t t = 0; t <= steps; ++t) {
            double squared_sum = 0.0;
            for (int k = 0; k < dimension; ++k, ++value)
                squared_sum += *value * *value;
            msd[static_cast<std::size_t>(t)] += squared_sum;
        }
    }
    for (double& m : msd)
        m /= static_cast<double>(particles);

    double xy_sum = 0.0;
    for (std::int64_t t = 0; t <= steps; ++t)
        xy_sum += static_cast<double>(t) * msd[static_cast<std::size_t>(t)];
    const double slope = xy_sum / sum_of_squares(steps);

    result.diff_coeff_ideal = step_mean * step_mean / (2.0 * dimension);
    result.diff_coeff_meas = slope / (2.0 * dimension);
    return result;
}

}  // namespace sim
