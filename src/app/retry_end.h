#pragma once
// retry ("ReTry") and end ("QUIT" and the graph window's close request): they decide whether
// another pass follows, stop the current animation, discard every figure the views made and
// destroy the graph window. Failures while stopping or discarding are ignored: the window goes
// in any case.

class QWidget;

namespace app {

struct RunState;

void retry(RunState& state, QWidget& graph_window);
void end(RunState& state, QWidget& graph_window);

// Stops the current animation and discards every figure and animation; ignores any failure.
// The figures' drawing surfaces go with the graph window.
void discard_figures(RunState& state) noexcept;

}  // namespace app
