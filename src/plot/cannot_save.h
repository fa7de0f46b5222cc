#pragma once
// Saving files atomically: cannot_save() is the WriteError of a file that could not be written,
// in one sentence that names the file and the reason ("Cannot save 'NAME': REASON");
// commit_fully() makes a QSaveFile's content the named file only if every byte reached the disk.

#include <QSaveFile>
#include <QString>

#include "plot/write_error.h"

namespace plot {

inline WriteError cannot_save(const QString& path, const QString& reason)
{
    return WriteError(QStringLiteral("Cannot save '%1': %2").arg(path, reason).toStdString());
}

// QSaveFile reports a short write of its buffer as success and would commit a truncated file
// (a full disk, a file size limit): compare what reached the disk with what was written first.
inline void commit_fully(QSaveFile& file, const QString& path)
{
    const qint64 written = file.pos();
    if (!file.flush())
        throw cannot_save(path, file.errorString());
    if (file.size() != written)
        throw cannot_save(path, QStringLiteral("only %1 of %2 bytes could be written (is the disk "
                                               "full?)")
                                    .arg(file.size())
                                    .arg(written));
    if (!file.commit())
        throw cannot_save(path, file.errorString());
}

}  // namespace plot
