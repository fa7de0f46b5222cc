#pragma once
// save_ani: the "Save Animation" handler. Renders frames 0..k of the current animation again,
// each the whole figure, uncropped, and writes them as one animated GIF at 15 frames per second
// whatever the on-screen interval. GUI thread only; no frame advances while it writes.

#include <QWidget>

#include "export/save_dialog.h"

namespace app {
struct RunState;
}  // namespace app

namespace exporting {

inline constexpr double gif_fps = 15.0;

// Nothing happens without a current animation or when the dialog is cancelled. A name that does
// not end in ".gif", or a file that cannot be written, shows the "Error" box naming the file and
// the reason; an existing file is untouched. The animation goes on as before and the run state
// is never changed.
void save_ani(app::RunState& state, QWidget* parent, const AskFileName& ask = ask_with_file_dialog);

}  // namespace exporting
