// compute_msd on a 3D walk of 2000 particles x 5000 steps, against the straightforward form that
// first keeps every particle's squared distance (a P x (N + 1) temporary) and then averages it.
// Times are the thread's CPU time.

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "sim/engine_source.h"
#include "sim/msd.h"
#include "sim/walk.h"

namespace {

// The walk is 2000 particles of 5001 positions each (the start plus 5000 steps), 10 million steps
// in all.
constexpr std::int64_t particles = 2000;
constexpr std::int64_t steps = 5000;

double cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// This form assumes three coordinates per position, stored particle by particle and then step by
// step. It fills a P x (N + 1) array first: for 2000 x 5000 that is 10,002,000 doubles, about 80
// MB.
std::vector<double> msd_with_temporary(const sim::Positions& positions)
{
    const auto p_count = static_cast<std::size_t>(positions.particles());
    const auto t_count = static_cast<std::size_t>(positions.steps()) + 1;
    std::vector<double> squared_sum(p_count * t_count);
    const double* value = positions.data();
    // Reads the positions in storage order, three values per entry, so entry p * (N + 1) + t holds
    // particle p's squared distance from the origin at step t.
    for (double& squared : squared_sum) {
        squared = value[0] * value[0] + value[1] * value[1] + value[2] * value[2];
        value += 3;
    }
    std::vector<double> msd(t_count, 0.0);
    for (std::size_t p = 0; p < p_count; ++p)
        for (std::size_t t = 0; t < t_count; ++t)
            msd[t] += squared_sum[p * t_count + t];
    for (double& m : msd)
        m /= static_cast<double>(p_count);
    return msd;
}

// In the single iteration the temporary form runs first, then compute_msd, and only compute_msd's
// time is reported as iteration time.
void msd_3d_2000x5000(benchmark::State& state)
{
    sim::EngineSource source(1);
    const sim::Positions positions = sim::simulate_walks(3, 1.0, 0.2, particles, steps, source, {});
    double one_pass = 0, with_temporary = 0;
    for (auto _ : state) {
        double start = cpu_seconds();
        benchmark::DoNotOptimize(msd_with_temporary(positions).data());
        with_temporary = cpu_seconds() - start;
        start = cpu_seconds();
        benchmark::DoNotOptimize(sim::compute_msd(positions, 3, 1.0).msd.data());
        one_pass = cpu_seconds() - start;
        state.SetIterationTime(one_pass);
    }
    // Rate is 10,000,000 steps over the one-pass time; the speed-up is the temporary form's time
    // over that same time.
    state.counters["steps_per_s"] = static_cast<double>(particles * steps) / one_pass;
    state.counters["speedup_over_temporary"] = with_temporary / one_pass;
}

BENCHMARK(msd_3d_2000x5000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
