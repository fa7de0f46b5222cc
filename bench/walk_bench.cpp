// The 3D walk with a no-op callback: steps per second of the block walk the program runs, its
// speed-up over the scalar reference walk on the same draws, and its speed-up over the same walk
// on the array as it was made before, a zero-filled std::vector on 4 KiB pages.
//
// Times are the thread's CPU time (its page faults included), so that other work on the machine
// shifts the ratios little. On these machines the first write to a fresh 4 KiB page costs about
// 12 us, as much as a few hundred steps; the array now comes as fresh pages that nothing writes
// before the walk, and with the huge-page hint one fault covers 2 MiB. The earlier array is
// rebuilt from its two costs: the same walk with huge pages refused to the process, which then
// takes every 4 KiB fault itself, plus the zero-fill pass over memory already there.
//
// Memory the system has left unused for some seconds costs more again at its first touch, huge
// pages or not, and the program's walk usually meets such memory. So the first walk of the
// benchmark, on whatever memory the process finds, is shown over the same walk on memory just
// freed, which is what the other figures compare.

#include <sys/prctl.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include <benchmark/benchmark.h>

#include "sim/engine_source.h"
#include "sim/walk.h"
#include "sim/zeroed_block.h"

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

// The walk as it was, on 4 KiB pages with a zero fill first. Blocks mapped while the process
// refuses transparent huge pages get none, whatever their hint.
double small_page_walk_seconds(std::int64_t particles, std::int64_t steps)
{
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    const double walk = walk_seconds(&sim::simulate_walks, particles, steps);
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);

    sim::ZeroedBlock block(static_cast<std::size_t>(particles * (steps + 1) * 3));
    std::fill(block.data(), block.data() + block.size(), 1.0); // the pages, faulted in
    const double start = cpu_seconds();
    std::fill(block.data(), block.data() + block.size(), 0.0);
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
    return walk + (cpu_seconds() - start);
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
    double first = 0, blocks = 0, scalar = 0, small_pages = 0;
    for (auto _ : state) {
        first = walk_seconds(&sim::simulate_walks, particles, steps);
        small_pages = small_page_walk_seconds(particles, steps);
        blocks = walk_seconds(&sim::simulate_walks, particles, steps);
        scalar = walk_seconds(&sim::simulate_walks_scalar, particles, steps);
        state.SetIterationTime(blocks);
    }
    report(state, particles, steps, blocks, scalar);
    state.counters["speedup_over_vector_array"] = small_pages / blocks;
    state.counters["first_walk_over_warm"] = first / blocks;
}

// A smaller walk again and again: mostly the arithmetic, as it faults 12 huge pages a walk.
void walk_3d_200x5000(benchmark::State& state)
{
    const std::int64_t particles = 200, steps = 5000;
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
BENCHMARK(walk_3d_200x5000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
