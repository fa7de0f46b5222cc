#pragma once
// msqd: the "Mean Square Displacement" handler. The msd curve over time steps 0..N with both
// diffusion coefficients in a box inside the plot, on a new figure that becomes the current
// figure. It reads no control of the graph window. Runs on the GUI thread.

#include "views/view_host.h"

namespace app {
struct RunState;
}  // namespace app

namespace views {

// Empties `ani` without stopping it, then makes, records and shows the figure. A largest msd
// that is 0 or not finite still gets a drawable vertical range.
void msqd(app::RunState& state, ViewHost& host);

}  // namespace views
