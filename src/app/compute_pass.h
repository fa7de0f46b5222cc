#pragma once
// The computing half of a pass: the walk with its progress window for the current dimension,
// then the mean square displacement while the window still shows its last count; the window is
// destroyed afterwards.

namespace sim {
class RandomSource;
}  // namespace sim

namespace app {

struct RunState;

// Stores the positions array of the current dimension, `msd` and both coefficients. Returns false
// when the user closed the progress window (the pass is abandoned and no positions array is
// replaced) or the memory for the walk could not be had (after an error dialog).
bool compute_pass(RunState& state, sim::RandomSource& source);

}  // namespace app
