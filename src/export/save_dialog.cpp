/*
 * Builds a modal Qt save dialog from a SaveRequest and returns the first chosen path, or an empty
 * string.
 */
#include "export/save_dialog.h"

#include <QFileDialog>

namespace exporting {

QString ask_with_file_dialog(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.default_suffix);
    // An empty filter list leaves the dialog's own default filter in place.
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    dialog.selectFile(request.initial_name);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog with no selection also yields an empty string, which callers treat like a
    // cancel.
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace exporting
