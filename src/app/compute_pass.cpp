/*
 * Runs the computing half of one pass. It shows a progress window counting particles times steps
 * and simulates the walks while the callback passes each count to that window. It then stores the
 * positions for the current dimension, followed by the mean square displacement and both
 * coefficients. A closed progress window or a failed allocation ends the pass early with false.
 */
#include "app/compute_pass.h"

#include <memory>
#include <new>
#include <utility>

#include <QPointer>

#include "app/run_state.h"
#include "sim/msd.h"
#include "sim/positions.h"
#include "sim/walk.h"
#include "ui/error_dialog.h"
#include "ui/progress_window.h"

namespace app {

bool compute_pass(RunState& state, sim::RandomSource& source)
{
    // For example, 50 particles and 50 steps give a total of 2500.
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
        // The array is stored only after the walk returns, so an abandoned or failed walk keeps
        // the previous array of this dimension.
        state.positions_of(state.dimension) = positions;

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
    // The QPointer is null if the window was already destroyed elsewhere, and deleting null does
    // nothing.
    delete alive.data();
    return completed;
}

}  // namespace app
