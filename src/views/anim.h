#pragma once
// anim: the "Animation" handler. Plays the walks from time step 0 to the Last Time-Step, one time
// step per frame at the frame interval, on a new figure that becomes the current figure; its
// animation becomes the current animation. Runs on the GUI thread; the animation's timer fires
// there too.

#include "views/view_host.h"

namespace app {
struct RunState;
}  // namespace app

namespace views {

// Takes the view settings with the frame interval; when they are refused nothing is built and
// `current_fig` and `ani` stay as they were. Otherwise builds the figure and its items, makes an
// animation of frame_number + 1 frames at frame_interval ms without repeat, records it in
// `animations`, sets `ani` to it and shows the figure, whose first draw starts it. An earlier
// animation is neither stopped nor changed.
void anim(app::RunState& state, ViewHost& host);

}  // namespace views
