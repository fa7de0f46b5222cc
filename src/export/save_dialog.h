#pragma once
// The save-file dialog of the exports: what it asks, and the function that asks it. The handlers
// take the asking function as a parameter so that tests can answer without a real dialog.
// GUI thread only.

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace exporting {

struct SaveRequest {
    QString title;
    QString initial_name;    // selected in the name field
    QString default_suffix;  // without the dot; added to a name typed without an extension
    QStringList filters;     // in order, like "PNG files (*.png)"; empty: none offered
};

// The chosen file name, or an empty string when the user cancelled.
using AskFileName = std::function<QString(QWidget* parent, const SaveRequest& request)>;

// A modal QFileDialog in save mode, Qt's own widget rather than the platform's so that it looks
// and behaves the same everywhere and can be driven by tests.
QString ask_with_file_dialog(QWidget* parent, const SaveRequest& request);

}  // namespace exporting
