#pragma once
// The animation view's figure before it moves: the plot frame, the items of its case (`lines`,
// the trails, and `points`, the 1D point markers or the 2D / 3D marker set) and the per-frame
// function that sets them for one time step. GUI thread only.

#include <memory>

#include "plot/frame_animation.h"

namespace app {
struct RunState;
}  // namespace app

namespace plot {
class Figure;
}  // namespace plot

namespace views {

struct AnimFrame {
    std::shared_ptr<plot::Figure> figure;
    // Frame f: every trail through time steps 0..f, set anew; the markers at time step f; the
    // title "Time-Step = f". Holds the figure's items by reference and the walks by shared
    // ownership, so it is valid while the figure lives.
    plot::FrameAnimation::Update update;
};

// Makes the plot figure (it becomes `current_fig`), frames its axes, then creates the items of
// the case in their order, all empty except the markers, which start at the origin. Reads the
// view settings already taken into the run state. Throws std::runtime_error, before making
// anything, when the walks of the dimension do not cover `frame_number` or the limits overflow.
AnimFrame build_anim_frame(app::RunState& state);

}  // namespace views
