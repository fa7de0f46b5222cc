#pragma once
// freeze_frame: the "Freeze-Frame" handler. A still picture of every particle at the Last
// Time-Step, with trails from the origin (always in 1D, with Trace On in 2D and 3D), on a new
// figure that becomes the current figure. Runs on the GUI thread.

#include "views/view_host.h"

namespace app {
struct RunState;
}  // namespace app

namespace views {

// Empties `ani` first, whether or not the view is then abandoned; then takes the view settings
// without the frame interval and, unless they are refused, makes, frames and shows the figure.
// An animation that was current keeps playing; it only stops being the one "Save Animation" sees.
void freeze_frame(app::RunState& state, ViewHost& host);

}  // namespace views
