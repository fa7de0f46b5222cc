#include "app/retry_end.h"

#include "app/run_state.h"
#include "plot/figure.h"
#include "plot/frame_animation.h"
#include "ui/window_loop.h"

namespace app {

void discard_figures(RunState& state) noexcept
{
    try {
        if (state.ani)
            state.ani->stop();
    } catch (...) {
    }
    try {
        // current_fig and ani go too, so that nothing of the closed window stays in memory;
        // the next graph window starts with both empty anyway.
        state.ani.reset();
        state.animations.clear();
        state.current_fig.reset();
        state.figures.clear();
    } catch (...) {
    }
}

void retry(RunState& state, QWidget& graph_window)
{
    state.retry_flag = 1;
    discard_figures(state);
    ui::destroy_window(&graph_window);
}

void end(RunState& state, QWidget& graph_window)
{
    state.retry_flag = 0;
    discard_figures(state);
    ui::end_window_loop(&graph_window);
    ui::destroy_window(&graph_window);
}

}  // namespace app
