/*
 * Shows a failed save as a critical message box, adding the file name only when the reason lacks
 * it.
 */
#include "export/save_error.h"

#include <QDir>
#include <QMessageBox>

namespace exporting {

void show_save_error(QWidget* parent, const QString& path, const QString& reason)
{
    const QString shown_path = QDir::toNativeSeparators(path);
    // Both the raw and the native-separator forms of the path are checked, since a reason may
    // quote either.
    const QString text = reason.contains(path) || reason.contains(shown_path)
                             ? reason
                             : QStringLiteral("Could not save \"%1\": %2").arg(shown_path, reason);
    QMessageBox::critical(parent, QStringLiteral("Error"), text);
}

}  // namespace exporting
