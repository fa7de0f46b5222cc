#pragma once
// cannot_save(): the WriteError of a file that could not be written, in one sentence that names
// the file and the reason: "Cannot save 'NAME': REASON".

#include <QString>

#include "plot/write_error.h"

namespace plot {

inline WriteError cannot_save(const QString& path, const QString& reason)
{
    return WriteError(QStringLiteral("Cannot save '%1': %2").arg(path, reason).toStdString());
}

}  // namespace plot
