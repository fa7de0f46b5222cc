#pragma once
// The main loop: one pass after another (start window, walk with progress window, mean square
// displacement, graph window) while retry_flag is 1.

namespace app {

struct RunState;

// Runs passes until retry_flag is 0. Needs a QApplication.
void run_main_loop(RunState& state);

}  // namespace app
