#pragma once
// Telling the user that a save failed: a modal "Error" message box naming the file and the
// reason. Shared by both exports. GUI thread only.

#include <QString>

class QWidget;

namespace exporting {

// Blocks until the user dismisses the box. `reason` is shown as given when it already names the
// file, else after the file's name.
void show_save_error(QWidget* parent, const QString& path, const QString& reason);

}  // namespace exporting
