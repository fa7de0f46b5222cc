#pragma once
// GifWriter: frames to one animated GIF that loops forever. Frame delays are in hundredths of a
// second and add up to the exact duration (at 15 fps: 7, 7, 6, ...). One palette serves all
// frames. Written through QSaveFile: nothing is left half-written and an existing file survives a
// failure. Usage: construct (path, fps) -> add_frame(image)... -> finish(). Frames are held until
// finish() chooses the palette from all of them, unless set_palette_from() chose it first: then
// each frame is encoded as it comes and none is held. Frames are drawn opaque (transparent parts
// on white); a frame encodes only the rectangle that changed since the one before, its unchanged
// pixels transparent; 255 colours and the transparent entry make the palette.

#include <memory>
#include <vector>

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include "plot/write_error.h"

namespace plot {

class GifWriter {
public:
    // fps positive and finite, else std::invalid_argument. Nothing is written before a frame.
    GifWriter(QString path, double fps);
    ~GifWriter();  // without finish(): nothing is left on disk

    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Chooses the palette from sample frames (a few spread over the animation); only before the
    // first add_frame.
    void set_palette_from(const std::vector<QImage>& samples);

    // All frames the size of the first (else std::invalid_argument). May throw WriteError once
    // frames are streamed.
    void add_frame(const QImage& frame);
    void finish();  // throws WriteError; at least one frame

private:
    class Encoder;
    void encode(const QImage& frame);

    QString path_;
    double fps_;
    std::vector<QImage> frames_;
    std::vector<QRgb> palette_;
    QSize size_;
    std::unique_ptr<Encoder> encoder_;
    bool finished_ = false;
};

// Convenience: all frames at once.
void write_gif(const std::vector<QImage>& frames, const QString& path, double fps);

}  // namespace plot
