// The 3D walk with a no-op callback: steps per second of the block walk the program runs, and
// its speed-up over the scalar reference walk on the same draws.
//
// Times are the thread's CPU time, so that other work on the machine shifts the ratios little.
// On these machines the first write to fresh memory is costly, and a positions array as large as
// 2000 x 5000 x 3 doubles (240 MB) comes fresh from the system every time; the first benchmark
// therefore also shows the walk's time over the mere allocation of its array. The second repeats
// a smaller walk whose array the allocator hands back each time, which shows the arithmetic alone.

#include <cstdint>
#include <ctime>

#include <benchmark/benchmark.h>

#include "sim/engine_source.h"
#include "sim/walk.h"

namespace {

double cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class Walk> double walk_seconds(Walk walk, std::int64_t particles, std::int64_t steps)
{
    sim::EngineSource source(1);
    const double start = cpu_seconds();
    const sim::Positions positions =
        walk(3, 1.0, 0.2, particles, steps, source, [](std::int64_t, std::int64_t) {});
    const double seconds = cpu_seconds() - start;
    benchmark::DoNotOptimize(positions.data());
    return seconds;
}

void report(benchmark::State& state, std::int64_t particles, std::int64_t steps, double blocks,
            double scalar)
{
    const double total_steps = static_cast<double>(particles * steps);
    state.counters["steps_per_s"] = total_steps / blocks;
    state.counters["speedup_over_scalar"] = scalar / blocks;
}

void walk_3d_2000x5000(benchmark::State& state)
{
    const std::int64_t particles = 2000, steps = 5000;
    double blocks = 0, scalar = 0, allocation = 0;
    for (auto _ : state) {
        const double start = cpu_seconds();
        {
            sim::Positions positions(3, particles, steps);
            benchmark::DoNotOptimize(positions.data());
        }
        allocation = cpu_seconds() - start;
        scalar = walk_seconds(&sim::simulate_walks_scalar, particles, steps);
        blocks = walk_seconds(&sim::simulate_walks, particles, steps);
        state.SetIterationTime(blocks);
    }
    report(state, particles, steps, blocks, scalar);
    state.counters["time_over_allocation"] = blocks / allocation;
}

void walk_3d_200x5000_reused_memory(benchmark::State& state)
{
    const std::int64_t particles = 200, steps = 5000;
    // One walk first, so that the allocator keeps the block and later walks reuse it.
    walk_seconds(&sim::simulate_walks, particles, steps);
    double blocks = 0, scalar = 0;
    for (auto _ : state) {
        scalar += walk_seconds(&sim::simulate_walks_scalar, particles, steps);
        const double seconds = walk_seconds(&sim::simulate_walks, particles, steps);
        blocks += seconds;
        state.SetIterationTime(seconds);
    }
    const auto runs = static_cast<double>(state.iterations());
    report(state, particles, steps, blocks / runs, scalar / runs);
}

BENCHMARK(walk_3d_2000x5000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(walk_3d_200x5000_reused_memory)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
