// Export benchmarks on the default run (50 walks of 50 steps, 3D): "Save Fig" of the Freeze-Frame
// at 400 dpi against rendering the same figure at 400 dpi without writing it (the ratio is what
// cropping and encoding add), and "Save Animation" of the 51-frame animation against the 1 s bar.
// Bytes of each file are printed beside, as counters.

#include <cstdint>
#include <ctime>
#include <memory>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/run_state.h"
#include "export/save_ani.h"
#include "export/save_fig.h"
#include "plot/figure.h"
#include "sim/engine_source.h"
#include "sim/walk.h"
#include "views/anim.h"
#include "views/freeze_frame.h"
#include "views/view_host.h"

namespace {

// Wall time: thin lines are drawn on a second thread, whose work this thread's CPU time would
// not count. Run on an otherwise idle machine.
double wall_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

app::RunState default_pass()
{
    app::RunState state;  // 3D, mean 1, sigma 0.2, P = N = 50, grid and trace on
    sim::EngineSource source(20240611);
    state.data_3d = std::make_shared<const sim::Positions>(
        sim::simulate_walks(3, 1.0, 0.2, state.p_number, state.s_number, source, {}));
    return state;
}

class QuietHost final : public views::ViewHost {
public:
    bool take_view_settings(bool) override { return true; }
    void show_figure(std::shared_ptr<plot::Figure>) override {}
};

exporting::AskFileName answer(const QString& path)
{
    return [path](QWidget*, const exporting::SaveRequest&) { return path; };
}

void BM_SaveFig(benchmark::State& bench)
{
    app::RunState state = default_pass();
    QuietHost host;
    views::freeze_frame(state, host);
    QTemporaryDir dir;
    const QString path = dir.filePath("3D.png");
    double save_s = 0.0;
    double render_s = 0.0;
    for (auto _ : bench) {
        const double start = wall_seconds();
        exporting::save_fig(state, nullptr, answer(path));
        const double saved = wall_seconds();
        // Baseline: the same figure rendered at 400 dpi and kept in memory.
        benchmark::DoNotOptimize(state.current_fig->render(exporting::image_dpi).constBits());
        render_s += wall_seconds() - saved;
        save_s += saved - start;
        bench.SetIterationTime(saved - start);
    }
    bench.counters["seconds"] = save_s / static_cast<double>(bench.iterations());
    bench.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    bench.counters["vs_render_only"] = save_s / render_s;
}
BENCHMARK(BM_SaveFig)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveAnimation(benchmark::State& bench)
{
    app::RunState state = default_pass();
    QuietHost host;
    views::anim(state, host);
    QTemporaryDir dir;
    const QString path = dir.filePath("3D.gif");
    double save_s = 0.0;
    for (auto _ : bench) {
        const double start = wall_seconds();
        exporting::save_ani(state, nullptr, answer(path));
        const double elapsed = wall_seconds() - start;
        save_s += elapsed;
        bench.SetIterationTime(elapsed);
    }
    const double seconds = save_s / static_cast<double>(bench.iterations());
    bench.counters["seconds"] = seconds;
    bench.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    bench.counters["vs_1s_bar"] = seconds / 1.0;
}
BENCHMARK(BM_SaveAnimation)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
