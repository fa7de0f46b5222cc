#pragma once
// Every top-level window of a pass runs an event loop of its own that returns once the window is
// gone. `run_window_loop` shows the window and runs that loop; `end_window_loop` asks the loop a
// window runs in to end early, before the window is destroyed.

class QWidget;

namespace ui {

// Shows `window` and returns once it has been destroyed (or its loop was asked to end; the window
// is then destroyed here). Takes ownership of `window`.
void run_window_loop(QWidget* window);

// Ends the loop that runs `window`, if one does.
void end_window_loop(QWidget* window);

// Hides the window and destroys it as soon as control is back in an event loop, which ends the
// window's own loop. Safe from inside one of the window's handlers.
void destroy_window(QWidget* window);

}  // namespace ui
