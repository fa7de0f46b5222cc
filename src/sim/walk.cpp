#include "sim/walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sim/engine_source.h"
#include "sim/random_source.h"
#include "sim/vector_trig.h"

namespace sim {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;

void check_lengths(double step_mean, double step_sigma)
{
    if (!std::isfinite(step_mean))
        throw std::invalid_argument("simulate_walks: the step mean must be finite");
    if (!std::isfinite(step_sigma) || step_sigma < 0.0)
        throw std::invalid_argument("simulate_walks: the step sigma must be finite and >= 0");
}

// One step at a time, exactly as the formulas read. Source is either the interface or, for the
// program's real source, the final class, so that its draws inline.
template <class Source>
Positions walk_scalar(int dimension, double step_mean, double step_sigma, std::int64_t p_number,
                      std::int64_t s_number, Source& source, const ProgressCallback& report)
{
    check_lengths(step_mean, step_sigma);
    Positions positions(dimension, p_number, s_number);
    const std::int64_t total = p_number * s_number;
    double* previous = positions.data();  // position (p, t - 1); time step 0 stays zero
    for (std::int64_t particle = 0; particle < p_number; ++particle) {
        for (std::int64_t time = 1; time <= s_number; ++time) {
            double* current = previous + dimension;
            const double step_length = source.normal(step_mean, step_sigma);
            if (dimension == 1) {
                const int direction = source.sign();
                current[0] = previous[0] + step_length * direction;
            } else if (dimension == 2) {
                const double fai = two_pi * source.uniform();
                current[0] = previous[0] + step_length * std::cos(fai);
                current[1] = previous[1] + step_length * std::sin(fai);
            } else {
                const double theta = pi * source.uniform();
                const double fai = two_pi * source.uniform();
                current[0] = previous[0] + step_length * std::sin(theta) * std::cos(fai);
                current[1] = previous[1] + step_length * std::sin(theta) * std::sin(fai);
                current[2] = previous[2] + step_length * std::cos(theta);
            }
            previous = current;
            if (report)
                report(particle * s_number + time, total);
        }
        previous += dimension;  // skip time step 0 of the next particle
    }
    return positions;
}

// Steps of one block: the draws in the order they were taken, then the sines and cosines.
constexpr std::size_t block_steps = 256;

struct StepBlock {
    std::array<double, block_steps> length;
    std::array<double, block_steps> direction;  // s in 1D
    std::array<double, block_steps> theta;      // 3D
    std::array<double, block_steps> fai;        // 2D and 3D
    std::array<double, block_steps> sin_theta, cos_theta, sin_fai, cos_fai;
};

template <class Source>
void draw_block(int dimension, double step_mean, double step_sigma, std::size_t count,
                Source& source, StepBlock& block)
{
    if (dimension == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            block.length[i] = source.normal(step_mean, step_sigma);
            block.direction[i] = source.sign();
        }
    } else if (dimension == 2) {
        for (std::size_t i = 0; i < count; ++i) {
            block.length[i] = source.normal(step_mean, step_sigma);
            block.fai[i] = two_pi * source.uniform();
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            block.length[i] = source.normal(step_mean, step_sigma);
            block.theta[i] = pi * source.uniform();
            block.fai[i] = two_pi * source.uniform();
        }
    }
    if (dimension >= 2)
        sincos_array(block.fai.data(), block.sin_fai.data(), block.cos_fai.data(), count);
    if (dimension == 3)
        sincos_array(block.theta.data(), block.sin_theta.data(), block.cos_theta.data(), count);
}

// The same walk, a block of steps at a time: all draws of the block first, in the order of the
// scalar walk (particle boundaries do not matter to the stream), then the trigonometry of the
// whole block in vector lanes, then the positions and the reports step by step in order.
template <class Source>
Positions walk_blocks(int dimension, double step_mean, double step_sigma, std::int64_t p_number,
                      std::int64_t s_number, Source& source, const ProgressCallback& report)
{
    check_lengths(step_mean, step_sigma);
    Positions positions(dimension, p_number, s_number);
    const std::int64_t total = p_number * s_number;
    StepBlock block;
    double* previous = positions.data();
    std::int64_t time = 0;  // of `previous` within its particle
    for (std::int64_t done = 0; done < total;) {
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(total - done, static_cast<std::int64_t>(block_steps)));
        draw_block(dimension, step_mean, step_sigma, count, source, block);
        for (std::size_t i = 0; i < count; ++i) {
            if (time == s_number) {
                previous += dimension;  // skip time step 0 of the next particle
                time = 0;
            }
            double* current = previous + dimension;
            const double step_length = block.length[i];
            if (dimension == 1) {
                current[0] = previous[0] + step_length * block.direction[i];
            } else if (dimension == 2) {
                current[0] = previous[0] + step_length * block.cos_fai[i];
                current[1] = previous[1] + step_length * block.sin_fai[i];
            } else {
                current[0] = previous[0] + step_length * block.sin_theta[i] * block.cos_fai[i];
                current[1] = previous[1] + step_length * block.sin_theta[i] * block.sin_fai[i];
                current[2] = previous[2] + step_length * block.cos_theta[i];
            }
            previous = current;
            ++time;
            ++done;
            if (report)
                report(done, total);
        }
    }
    return positions;
}

}  // namespace

Positions simulate_walks(int dimension, double step_mean, double step_sigma, std::int64_t p_number,
                         std::int64_t s_number, RandomSource& source,
                         const ProgressCallback& report_progress)
{
    if (auto* engine = dynamic_cast<EngineSource*>(&source))
        return walk_blocks(dimension, step_mean, step_sigma, p_number, s_number, *engine,
                           report_progress);
    return walk_blocks(dimension, step_mean, step_sigma, p_number, s_number, source,
                       report_progress);
}

Positions simulate_walks_scalar(int dimension, double step_mean, double step_sigma,
                                std::int64_t p_number, std::int64_t s_number, RandomSource& source,
                                const ProgressCallback& report_progress)
{
    if (auto* engine = dynamic_cast<EngineSource*>(&source))
        return walk_scalar(dimension, step_mean, step_sigma, p_number, s_number, *engine,
                           report_progress);
    return walk_scalar(dimension, step_mean, step_sigma, p_number, s_number, source,
                       report_progress);
}

}  // namespace sim
