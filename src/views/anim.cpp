/*
 * Builds the animation view. When the host accepts the view settings with a frame interval, it
 * builds the frame, wraps its update in a FrameAnimation and shows the figure.
 */
#include "views/anim.h"

#include <memory>
#include <utility>

#include "app/run_state.h"
#include "plot/figure.h"
#include "plot/frame_animation.h"
#include "views/anim_frame.h"

namespace views {

void anim(app::RunState& state, ViewHost& host)
{
    if (!host.take_view_settings(true))
        return;
    AnimFrame built = build_anim_frame(state);
    // frame_number + 1 frames cover time steps 0 through frame_number, so frame_number 100 gives
    // 101 frames.
    auto animation = std::make_shared<plot::FrameAnimation>(
        built.figure, std::move(built.update), state.frame_number + 1, state.frame_interval);
    // The animation is kept in animations as well as in ani, so replacing ani later still leaves
    // earlier animations held.
    state.animations.push_back(animation);
    state.ani = std::move(animation);
    host.show_figure(std::move(built.figure));
}

}  // namespace views
