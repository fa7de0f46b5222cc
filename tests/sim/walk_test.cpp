#include "sim/walk.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/engine_source.h"
#include "sim/msd.h"
#include "sim/scripted_source.h"

namespace {

using sim::DrawKind;
using sim::ScriptedDraw;

using WalkFunction = sim::Positions (*)(int, double, double, std::int64_t, std::int64_t,
                                        sim::RandomSource&, const sim::ProgressCallback&);

struct WalkPath {
    const char* name;
    WalkFunction walk;
};

// Every behaviour below holds for the block walk the program runs and for the scalar reference.
class EveryWalk : public testing::TestWithParam<WalkPath> {
protected:
    sim::Positions walk(int dimension, double step_mean, double step_sigma, std::int64_t p_number,
                        std::int64_t s_number, sim::RandomSource& source,
                        const sim::ProgressCallback& report = {})
    {
        return GetParam().walk(dimension, step_mean, step_sigma, p_number, s_number, source,
                               report);
    }
};

INSTANTIATE_TEST_SUITE_P(Sim, EveryWalk,
                         testing::Values(WalkPath{"blocks", &sim::simulate_walks},
                                         WalkPath{"scalar", &sim::simulate_walks_scalar}),
                         [](const auto& info) { return std::string(info.param.name); });

ScriptedDraw normal(double v)
{
    return {DrawKind::normal, v};
}
ScriptedDraw uniform(double v)
{
    return {DrawKind::uniform, v};
}
ScriptedDraw sign(double v)
{
    return {DrawKind::sign, v};
}

TEST_P(EveryWalk, OneScriptedStepTakesItsDrawsInOrder)
{
    struct Case {
        int dimension;
        std::vector<ScriptedDraw> draws;
        std::vector<double> step;
    };
    const std::vector<Case> cases = {
        // A negative length is used as drawn: the particle moves against the drawn sign.
        {1, {normal(-0.5), sign(+1)}, {-0.5}},
        {2, {normal(2), uniform(0.25)}, {0, 2}},  // phi = pi / 2
        // theta = pi / 2 from the first uniform, phi = pi / 2 from the second; the other order
        // would give about (-1.41, 0, 1.41).
        {3, {normal(2), uniform(0.5), uniform(0.25)}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dimension);
        sim::ScriptedSource source(c.draws);
        const sim::Positions positions = walk(c.dimension, 1.0, 0.2, 1, 1, source);
        EXPECT_EQ(source.remaining(), 0u);
        for (int k = 0; k < c.dimension; ++k) {
            EXPECT_EQ(positions.at(0, 0, k), 0.0);
            EXPECT_NEAR(positions.at(0, 1, k), c.step[k], 1e-15);
        }
    }
}

TEST_P(EveryWalk, EachParticleStartsAtTheOriginAndAddsItsOwnSteps)
{
    sim::ScriptedSource source({normal(1), sign(+1), normal(2), sign(-1),      // particle 0
                                normal(0.5), sign(-1), normal(3), sign(+1)});  // particle 1
    const sim::Positions positions = walk(1, 1.0, 0.2, 2, 2, source);
    const std::vector<double> expected = {0, 1, -1, 0, -0.5, 2.5};
    EXPECT_EQ(std::vector<double>(positions.data(), positions.data() + positions.size()), expected);
}

TEST_P(EveryWalk, ReportsEveryStepInOrderWithoutRestartingPerParticle)
{
    // 3 x 300 crosses the block boundaries of the fast walk.
    for (const auto& [p_number, s_number] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {2, 3}, {3, 300}}) {
        sim::EngineSource source(7);
        std::vector<std::pair<std::int64_t, std::int64_t>> reports;
        walk(2, 1.0, 0.2, p_number, s_number, source,
             [&](std::int64_t done, std::int64_t total) { reports.emplace_back(done, total); });
        const std::int64_t total = p_number * s_number;
        ASSERT_EQ(static_cast<std::int64_t>(reports.size()), total);
        for (std::int64_t i = 0; i < total; ++i)
            ASSERT_EQ(reports[static_cast<std::size_t>(i)], std::make_pair(i + 1, total));
    }
}

TEST_P(EveryWalk, ACallbackThatThrowsAbandonsTheWalk)
{
    sim::EngineSource source(7);
    std::int64_t calls = 0;
    const auto abandon_at_300 = [&](std::int64_t done, std::int64_t) {
        ++calls;
        if (done == 300)
            throw std::runtime_error("closed");
    };
    EXPECT_THROW(walk(3, 1.0, 0.2, 4, 200, source, abandon_at_300), std::runtime_error);
    EXPECT_EQ(calls, 300);
}

TEST_P(EveryWalk, ZeroSigmaGivesStepsOfExactlyTheMeanLength)
{
    const double step_mean = 1.5;
    for (int dimension = 1; dimension <= 3; ++dimension) {
        SCOPED_TRACE(dimension);
        sim::EngineSource source(11);
        const sim::Positions positions = walk(dimension, step_mean, 0.0, 5, 100, source);
        for (std::int64_t p = 0; p < 5; ++p) {
            for (int k = 0; k < dimension; ++k)
                ASSERT_EQ(positions.at(p, 0, k), 0.0);
            for (std::int64_t t = 1; t <= 100; ++t) {
                double squared = 0;
                for (int k = 0; k < dimension; ++k) {
                    const double delta = positions.at(p, t, k) - positions.at(p, t - 1, k);
                    squared += delta * delta;
                }
                if (dimension == 1)
                    ASSERT_EQ(std::abs(positions.at(p, t, 0) - positions.at(p, t - 1, 0)),
                              step_mean);
                else
                    ASSERT_NEAR(std::sqrt(squared), step_mean, 1e-12);
            }
        }
    }
}

TEST_P(EveryWalk, RefusesParametersOutsideTheirRange)
{
    struct Case {
        int dimension;
        double step_mean, step_sigma;
        std::int64_t p_number, s_number;
    };
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{0, 1, 0.2, 1, 1}, Case{4, 1, 0.2, 1, 1}, Case{3, 1, 0.2, 0, 1},
                         Case{3, 1, 0.2, 1, 0}, Case{3, 1, -0.1, 1, 1}, Case{3, nan, 0.2, 1, 1},
                         Case{3, 1, inf, 1, 1}}) {
        sim::EngineSource source(1);
        EXPECT_THROW(walk(c.dimension, c.step_mean, c.step_sigma, c.p_number, c.s_number, source),
                     std::invalid_argument);
    }
}

// Statistical checks with fixed seeds. Each bound is five standard errors wide, so a correct
// walk fails one of them for fewer than 1 seed in 100,000; with the fixed seeds they are stable.

TEST_P(EveryWalk, InThreeDimensionsHalfOfEachStepSquaredFallsOnZ)
{
    // theta is uniform in angle, not in cos theta, so the directions crowd the poles.
    const std::int64_t steps = 200'000;
    sim::EngineSource source(2024);
    const sim::Positions positions = walk(3, 1.0, 0.0, steps, 1, source);
    double share[3] = {0, 0, 0};
    for (std::int64_t p = 0; p < steps; ++p)
        for (int k = 0; k < 3; ++k)
            share[k] += positions.at(p, 1, k) * positions.at(p, 1, k) / steps;
    // Standard errors: about 6e-4 on x and y, 8e-4 on z.
    EXPECT_NEAR(share[0], 0.25, 4e-3);
    EXPECT_NEAR(share[1], 0.25, 4e-3);
    EXPECT_NEAR(share[2], 0.5, 4e-3);
}

TEST_P(EveryWalk, MeanSquareDisplacementGrowsAsTimeTimesMeanSquaredLength)
{
    const double step_mean = 1.0, step_sigma = 0.2;
    const double mean_squared_length = step_mean * step_mean + step_sigma * step_sigma;
    const std::int64_t p_number = 20'000, s_number = 100;
    for (int dimension = 1; dimension <= 3; ++dimension) {
        SCOPED_TRACE(dimension);
        sim::EngineSource source(99 + dimension);
        const sim::Positions positions =
            walk(dimension, step_mean, step_sigma, p_number, s_number, source);
        const std::vector<double> msd = sim::compute_msd(positions, dimension, step_mean).msd;
        // The squared distance at t has a relative spread of at most sqrt(2) per particle
        // (1D, the worst case), so sqrt(2 / P) = 1% for the mean over P particles.
        for (const std::int64_t t : {std::int64_t{10}, s_number / 2, s_number})
            EXPECT_NEAR(msd[static_cast<std::size_t>(t)] / (t * mean_squared_length), 1.0, 0.05)
                << "t = " << t;
    }
}

TEST(Walk, BlockWalkMatchesTheScalarReference)
{
    for (int dimension = 1; dimension <= 3; ++dimension) {
        SCOPED_TRACE(dimension);
        sim::EngineSource fast_source(5), reference_source(5);
        const sim::Positions fast =
            sim::simulate_walks(dimension, 1.0, 0.2, 3, 1000, fast_source, {});
        const sim::Positions reference =
            sim::simulate_walks_scalar(dimension, 1.0, 0.2, 3, 1000, reference_source, {});
        ASSERT_EQ(fast.size(), reference.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            // 1D has no trigonometry, so the two agree exactly; elsewhere the vector sine and
            // cosine may differ from the scalar ones in the last bit of a step.
            if (dimension == 1)
                ASSERT_EQ(fast.data()[i], reference.data()[i]) << i;
            else
                ASSERT_NEAR(fast.data()[i], reference.data()[i], 1e-12) << i;
        }
        // Both took the same number of draws: the sources are still in step.
        EXPECT_EQ(fast_source.uniform(), reference_source.uniform());
    }
}

}  // namespace
