#pragma once
// GifWriter: frames to one animated GIF that loops forever. Frame delays are in hundredths of a
// second and add up to the exact duration (at 15 fps: 7, 7, 6, ...). One palette serves all
// frames. Written through QSaveFile: nothing is left half-written and an existing file survives a
// failure. Usage: construct (path, fps) -> add_frame(image)... -> finish().

#include <memory>
#include <vector>

#include <QImage>
#include <QString>

#include "plot/write_error.h"

namespace plot {

class GifWriter {
public:
    GifWriter(QString path, double fps);
    ~GifWriter();

    void add_frame(const QImage& frame);  // all frames the size of the first
    void finish();                        // throws WriteError

private:
    QString path_;
    double fps_;
    std::vector<QImage> frames_;
};

// Convenience: all frames at once.
void write_gif(const std::vector<QImage>& frames, const QString& path, double fps);

}  // namespace plot
