#include "app/main_loop.h"

#include <memory>
#include <new>
#include <utility>

#include <QPointer>

#include "app/retry_end.h"
#include "app/run_state.h"
#include "sim/engine_source.h"
#include "sim/msd.h"
#include "sim/positions.h"
#include "sim/walk.h"
#include "ui/error_dialog.h"
#include "ui/graph_window.h"
#include "ui/progress_window.h"
#include "ui/start_window.h"
#include "ui/window_loop.h"

namespace app {
namespace {

std::shared_ptr<const sim::Positions>& positions_of(RunState& state, int dimension)
{
    return dimension == 1 ? state.data_1d : dimension == 2 ? state.data_2d : state.data_3d;
}

// The walk of one pass with its progress window, then the analysis while the window still shows
// its last count. Returns false when the user closed the progress window: the pass is abandoned
// and no positions array is replaced.
bool compute_pass(RunState& state, sim::RandomSource& source)
{
    const std::int64_t total = state.p_number * state.s_number;
    auto* progress_window = new ui::ProgressWindow(total);
    QPointer<ui::ProgressWindow> alive(progress_window);
    progress_window->show();
    bool completed = false;
    try {
        auto positions = std::make_shared<const sim::Positions>(sim::simulate_walks(
            state.dimension, to_real(state.step_mean), state.step_sigma, state.p_number,
            state.s_number, source,
            [progress_window](std::int64_t done, std::int64_t all) {
                progress_window->report_progress(done, all);
            }));
        positions_of(state, state.dimension) = positions;

        sim::MsdResult result = sim::compute_msd(*positions, state.dimension,
                                                 to_real(state.step_mean));
        state.msd = std::move(result.msd);
        state.diff_coeff_ideal = result.diff_coeff_ideal;
        state.diff_coeff_meas = result.diff_coeff_meas;
        completed = true;
    } catch (const ui::WalkAbandoned&) {
    } catch (const std::bad_alloc&) {
        // The start window checked the memory, but other programs may have taken it since.
        ui::show_error(nullptr, QStringLiteral("There was not enough memory for the walks of "
                                               "this run. Choose fewer particles or time steps."));
    }
    delete alive.data();
    return completed;
}

}  // namespace

void run_main_loop(RunState& state)
{
    sim::EngineSource source;  // the program's one generator, seeded once
    while (state.retry_flag == 1) {
        ui::StartWindow::run(state);
        if (!compute_pass(state, source))
            continue;  // the progress window was closed: back to a new start window

        auto* window = new ui::GraphWindow(state);
        window->set_retry_handler([&state, window] { retry(state, *window); });
        window->set_end_handler([&state, window] { end(state, *window); });
        ui::run_window_loop(window);
    }
}

}  // namespace app
