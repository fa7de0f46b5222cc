#pragma once
// write_image: saves a figure as a picture file. The format comes from the file name's extension
// (any case); the figure is drawn at its current size in inches at `dpi`, cropped to its drawn
// content with a small margin, and the resolution is stored in the file. The file is written
// through QSaveFile: on any failure an existing file of that name is left as it was.

#include <QString>
#include <QStringList>

#include "plot/write_error.h"

namespace plot {

class Figure;

// Lower-case extensions write_image accepts, e.g. "png", "jpg", "tif".
QStringList supported_image_extensions();

// Throws WriteError for an unknown extension (naming the supported ones) or a failed write.
void write_image(Figure& figure, const QString& path, double dpi);

}  // namespace plot
