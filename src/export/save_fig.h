#pragma once
// save_fig: the "Save Fig" handler. Writes the current figure, as it shows at that moment, to an
// image file the user names: the format from the extension (PNG, JPEG, TIFF), 400 dpi stored in
// the file, cropped to the drawn content. GUI thread only; the window waits while it writes.

#include <QWidget>

#include "export/save_dialog.h"

namespace app {
struct RunState;
}  // namespace app

namespace exporting {

inline constexpr double image_dpi = 400.0;

// Nothing happens without a current figure or when the dialog is cancelled. A name whose
// extension names no supported format, or a file that cannot be written, shows the "Error" box
// naming the file and the reason; nothing is half-written and an existing file is untouched.
// The run state is never changed.
void save_fig(app::RunState& state, QWidget* parent, const AskFileName& ask = ask_with_file_dialog);

}  // namespace exporting
