#pragma once
// ThinLines: antialiased polylines at most one pixel wide, written straight into the pixels of a
// QImage that a QPainter is drawing on. QPainter's own stroker costs about as much per segment
// as a whole pixel run of ours, and a frame of a thousand trails of a thousand steps is a million
// short segments. Lines are drawn Wu-style: each column (or row) of the major axis gets the two
// pixels nearest the line, their coverage the line's width across that column; consecutive
// segments share no column, so joints are not drawn twice. Only for images in RGB32 or
// premultiplied ARGB32 with no transformation but a whole-pixel translation; GUI thread only.

#include <cstdint>

#include <QColor>
#include <QPolygonF>
#include <QRect>

class QImage;
class QPainter;

namespace plot {

class ThinLines {
public:
    // Usable when the painter draws on such an image; `clip_px` limits the pixels touched.
    static bool usable(const QPainter& painter);
    ThinLines(QPainter& painter, const QRect& clip_px);

    // `width_px` in (0, 1]; narrower lines are drawn fainter, as their area demands.
    void draw(const QPolygonF& points_px, const QColor& color, double width_px);

private:
    void segment(double x0, double y0, double x1, double y1);
    void put(int x, int y, std::uint32_t coverage);  // coverage 0..256

    QImage* image_;
    unsigned char* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect clip_;
    int dx_ = 0;
    int dy_ = 0;
    unsigned int color_ = 0;
    double strength_ = 1.0;  // width x alpha
};

}  // namespace plot
