// Views benchmarks on 1000 walks of 1000 steps, as ratios: a Freeze-Frame with trails from the
// button to the finished drawing at 540 x 540 px against drawing the finished figure alone (what
// building the view adds) and against the 50 ms bar, in 2D and 3D; the heaviest animation frame
// (every trail complete) against the 100 ms interval; and the achieved frame period of a real
// animation at 100 ms against that interval (1: it keeps its interval).

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <benchmark/benchmark.h>

#include "app/run_state.h"
#include "plot/figure.h"
#include "plot/figure_canvas.h"
#include "plot/frame_animation.h"
#include "sim/engine_source.h"
#include "sim/walk.h"
#include "views/anim.h"
#include "views/anim_frame.h"
#include "views/freeze_frame.h"
#include "views/plot_frame.h"
#include "views/view_host.h"

namespace {

// Work is timed in wall time: thin lines are drawn on a second thread, whose work this thread's
// CPU time would not count. Run on an otherwise idle machine.
double wall_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

constexpr std::int64_t particles = 1000;
constexpr std::int64_t steps = 1000;

// A pass of real walks at the default mean and sigma, made once per dimension.
app::RunState& pass(int dimension)
{
    static app::RunState states[3];
    app::RunState& state = states[dimension - 1];
    if (!state.positions()) {
        state.dimension = dimension;
        state.p_number = particles;
        state.s_number = steps;
        state.frame_number = steps;
        sim::EngineSource source(20240611);
        auto walks = std::make_shared<const sim::Positions>(
            sim::simulate_walks(dimension, 1.0, 0.2, particles, steps, source, {}));
        (dimension == 1 ? state.data_1d : dimension == 2 ? state.data_2d : state.data_3d) = walks;
    }
    state.figures.clear();
    state.animations.clear();
    state.current_fig.reset();
    state.ani.reset();
    return state;
}

// Accepts the settings already in the run state; draws a shown figure once at the plot area's
// size, as the first paint of its surface would.
class DrawingHost final : public views::ViewHost {
public:
    bool take_view_settings(bool) override { return true; }
    void show_figure(std::shared_ptr<plot::Figure> figure) override
    {
        benchmark::DoNotOptimize(figure->render(views::figure_dpi).constBits());
    }
};

void BM_FreezeFrameWithTrails(benchmark::State& bench)
{
    const int dimension = static_cast<int>(bench.range(0));
    app::RunState& state = pass(dimension);
    state.trace_flag = 1;
    state.grid_flag = 1;
    DrawingHost host;
    double view_s = 0.0;
    double draw_s = 0.0;
    for (auto _ : bench) {
        const double start = wall_seconds();
        views::freeze_frame(state, host);
        const double shown = wall_seconds();
        benchmark::DoNotOptimize(state.current_fig->render(views::figure_dpi).constBits());
        draw_s += wall_seconds() - shown;
        view_s += shown - start;
        bench.SetIterationTime(shown - start);
        state.figures.clear();
        state.current_fig.reset();
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["view_ms"] = 1e3 * view_s / n;
    bench.counters["vs_drawing_only"] = view_s / draw_s;
    bench.counters["vs_50ms_bar"] = view_s / n / 0.050;
}
BENCHMARK(BM_FreezeFrameWithTrails)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The last frame is the heaviest: every trail holds all its points.
void BM_AnimationLastFrame(benchmark::State& bench)
{
    const int dimension = static_cast<int>(bench.range(0));
    app::RunState& state = pass(dimension);
    state.trace_flag = 1;
    views::AnimFrame built = views::build_anim_frame(state);
    double frame_s = 0.0;
    for (auto _ : bench) {
        const double start = wall_seconds();
        built.update(steps);
        benchmark::DoNotOptimize(built.figure->render(views::figure_dpi).constBits());
        const double elapsed = wall_seconds() - start;
        frame_s += elapsed;
        bench.SetIterationTime(elapsed);
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["frame_ms"] = 1e3 * frame_s / n;
    bench.counters["vs_100ms_interval"] = frame_s / n / 0.100;
}
BENCHMARK(BM_AnimationLastFrame)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Shows the figure on a real canvas, so frames come from the animation's own timer.
class CanvasHost final : public views::ViewHost {
public:
    std::unique_ptr<plot::FigureCanvas> canvas;
    bool take_view_settings(bool) override { return true; }
    void show_figure(std::shared_ptr<plot::Figure> figure) override
    {
        canvas = std::make_unique<plot::FigureCanvas>(std::move(figure));
        canvas->resize(540, 540);
        canvas->show();
    }
};

// Achieved period over the first frames of a real animation, on the event loop: short, so it
// measures the timer and redraw path rather than the growth of the trails.
void BM_AnimationPeriod(benchmark::State& bench)
{
    constexpr std::int64_t frames = 8;
    const int dimension = static_cast<int>(bench.range(0));
    double period_ms = 0.0;
    for (auto _ : bench) {
        app::RunState& state = pass(dimension);
        state.frame_interval = 100;
        CanvasHost host;
        views::anim(state, host);
        const auto animation = state.ani;
        QElapsedTimer clock;
        clock.start();
        while (animation->current_frame() < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        clock.restart();
        while (animation->current_frame() < frames && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::int64_t reached = std::max<std::int64_t>(1, animation->current_frame());
        period_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6 / static_cast<double>(reached);
        animation->stop();
        bench.SetIterationTime(period_ms / 1e3);
    }
    bench.counters["period_ms"] = period_ms;
    bench.counters["vs_100ms_interval"] = period_ms / 100.0;
}
BENCHMARK(BM_AnimationPeriod)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
