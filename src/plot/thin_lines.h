#pragma once
// ThinLines: antialiased polylines at most one pixel wide, written straight into the pixels of a
// QImage that a QPainter is drawing on. QPainter's own stroker costs about as much per segment
// as a whole pixel run of ours, and a frame of a thousand trails of a thousand steps is a million
// short segments. Lines are drawn Wu-style: each column (or row) of the major axis gets the two
// pixels nearest the line, their coverage the line's width across that column; consecutive
// segments share no column, so joints are not drawn twice. Only for images in RGB32 or
// premultiplied ARGB32 with no transformation but a whole-pixel translation. Made on the GUI
// thread when it is made on a painter; draw() touches only the image's pixels, so it may run on
// another thread while nothing else draws on that image.

#include <cstddef>
#include <cstdint>

#include <QColor>
#include <QPoint>
#include <QRect>

class QImage;
class QPainter;

namespace plot {

// A point in 1/256 device pixels: floor(256 x), floor(256 y), before any translation.
struct FixedPoint {
    std::int32_t x;
    std::int32_t y;
};

class ThinLines {
public:
    // Usable when the painter draws on such an image; `clip_px` limits the pixels touched.
    static bool usable(const QPainter& painter);
    ThinLines(QPainter& painter, const QRect& clip_px);
    // Draws into `image`, adding `translation_px` to every point and to `clip_px`.
    ThinLines(QImage& image, QPoint translation_px, const QRect& clip_px);

    // The pixels that may be touched, in the image's own coordinates, and the translation
    // from the coordinates points are given in.
    const QRect& clip() const { return clip_; }
    QPoint translation() const { return {dx_, dy_}; }

    // `width_px` in (0, 1]; narrower lines are drawn fainter, as their area demands.
    // Points within half a million pixels of the image.
    void draw(const FixedPoint* points, std::size_t count, const QColor& color, double width_px);

private:
    // Endpoints in 1/256 device pixels, already translated onto the image.
    void segment(int x0, int y0, int x1, int y1);
    void segment_near_edge(std::int64_t v_fx, std::int64_t step_fx, int first, int last, bool steep,
                           std::uint32_t strength);

    QImage* image_;
    std::uint32_t* pixels_ = nullptr;
    qsizetype stride_px_ = 0;
    QRect clip_;
    int dx_ = 0;
    int dy_ = 0;
    // The colour split into the two channel pairs the blend multiplies at once.
    std::uint32_t color_rb_ = 0;
    std::uint32_t color_ag_ = 0;
    std::uint64_t strength_fx_ = 0;  // width x alpha in 16-bit fixed point
};

}  // namespace plot
