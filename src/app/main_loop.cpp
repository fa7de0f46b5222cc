#include "app/main_loop.h"

#include "app/compute_pass.h"
#include "app/retry_end.h"
#include "app/run_state.h"
#include "sim/engine_source.h"
#include "ui/graph_window.h"
#include "ui/start_window.h"
#include "ui/window_loop.h"

namespace app {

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
