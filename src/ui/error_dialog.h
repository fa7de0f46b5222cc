#pragma once
// The program's modal error message box, titled "Error".

#include <QString>

class QWidget;

namespace ui {

// Shows `message` in a modal box titled "Error" and returns once the user has closed it.
void show_error(QWidget* parent, const QString& message);

inline const QString out_of_range_message = QStringLiteral("Out of Range");

}  // namespace ui
