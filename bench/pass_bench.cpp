// A pass as the program runs it: the 3D walk with the live progress window against the same walk
// with a no-op callback (bar: at most 1.15), and the peak memory of walk plus analysis against
// the size of the positions array (bar: at most 1.1 plus a constant).

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "sim/engine_source.h"
#include "sim/msd.h"
#include "sim/walk.h"
#include "ui/progress_window.h"

namespace {

constexpr std::int64_t particles = 2000;
constexpr std::int64_t steps = 5000;

double seconds_of(const auto& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WalkWithProgressWindow(benchmark::State& state)
{
    double with_window = 0.0;
    double without = 0.0;
    for (auto _ : state) {
        sim::EngineSource source(42);
        without += seconds_of([&] {
            benchmark::DoNotOptimize(
                sim::simulate_walks(3, 1.0, 0.2, particles, steps, source, {}).data());
        });
        ui::ProgressWindow window(particles * steps);
        window.show();
        with_window += seconds_of([&] {
            benchmark::DoNotOptimize(sim::simulate_walks(
                3, 1.0, 0.2, particles, steps, source,
                [&window](std::int64_t done, std::int64_t total) {
                    window.report_progress(done, total);
                }).data());
        });
    }
    const double total_steps = static_cast<double>(particles * steps) * state.iterations();
    state.counters["ratio_window_vs_noop"] = with_window / without;
    state.counters["steps_per_s_window"] = total_steps / with_window;
    state.counters["steps_per_s_noop"] = total_steps / without;
}
BENCHMARK(BM_WalkWithProgressWindow)->Iterations(2)->Unit(benchmark::kMillisecond);

std::int64_t status_kib(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(std::string(key).size()));
    return -1;
}

void BM_PassPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
        const std::int64_t before = status_kib("VmRSS:");
        sim::EngineSource source(7);
        const sim::Positions positions =
            sim::simulate_walks(3, 1.0, 0.2, particles, steps, source, {});
        const sim::MsdResult result = sim::compute_msd(positions, 3, 1.0);
        benchmark::DoNotOptimize(result.msd.data());
        const std::int64_t peak = status_kib("VmHWM:");
        const double array_kib = static_cast<double>(positions.size() * sizeof(double)) / 1024.0;
        state.counters["peak_vs_array"] = static_cast<double>(peak - before) / array_kib;
        state.counters["array_MiB"] = array_kib / 1024.0;
    }
}
BENCHMARK(BM_PassPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
