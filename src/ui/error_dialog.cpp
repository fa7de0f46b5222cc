/*
 * Wraps QMessageBox::critical with the one fixed title every error uses.
 */
#include "ui/error_dialog.h"

#include <QMessageBox>

namespace ui {

void show_error(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QStringLiteral("Error"), message);
}

}  // namespace ui
