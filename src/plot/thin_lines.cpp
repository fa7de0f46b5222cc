// ThinLines: Wu-style antialiased thin polylines blended straight into an image's pixels.

#include "plot/thin_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace plot {

namespace {

// How much wider than the line itself a column's cut through it is, sqrt(1 + slope^2), for
// |slope| = i / 256, in 16-bit fixed point: a table lookup instead of a square root per segment.
const std::array<std::uint32_t, 257> widening = [] {
    std::array<std::uint32_t, 257> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double slope = static_cast<double>(i) / 256.0;
        table[i] = static_cast<std::uint32_t>(std::sqrt(1.0 + slope * slope) * 65536.0 + 0.5);
    }
    return table;
}();

// Source over destination for an opaque source split into its red-blue and alpha-green channel
// pairs, coverage 0..256, two channels at a time. The colour comes by value: read from a member
// after a pixel store it would be reloaded, since the store might alias it.
inline void blend(std::uint32_t* pixel, std::uint32_t rb_src, std::uint32_t ag_src, std::uint32_t a)
{
    const std::uint32_t dst = *pixel;
    const std::uint32_t keep = 256 - a;
    const std::uint32_t rb = ((rb_src * a + (dst & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
    const std::uint32_t ag = (ag_src * a + ((dst >> 8) & 0xff00ffu) * keep) & 0xff00ff00u;
    *pixel = rb | ag;
}

}  // namespace

bool ThinLines::usable(const QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(device);
    const QImage::Format format = image->format();
    const QTransform& t = painter.worldTransform();
    // Coordinates must stay well inside the range the fixed-point arithmetic handles.
    if (image->width() > 32768 || image->height() > 32768)
        return false;
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
           image->devicePixelRatio() == 1.0 && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
           std::abs(t.dx()) <= 32768 && std::abs(t.dy()) <= 32768 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

ThinLines::ThinLines(QPainter& painter, const QRect& clip_px)
    : ThinLines(*static_cast<QImage*>(painter.device()),
                QPoint(static_cast<int>(painter.worldTransform().dx()),
                       static_cast<int>(painter.worldTransform().dy())),
                clip_px)
{
}

ThinLines::ThinLines(QImage& image, QPoint translation_px, const QRect& clip_px)
    : image_(&image), dx_(translation_px.x()), dy_(translation_px.y())
{
    clip_ = clip_px.translated(dx_, dy_) & image_->rect();
}

void ThinLines::draw(const FixedPoint* points, std::size_t count, const QColor& color,
                     double width_px)
{
    if (count < 2 || clip_.isEmpty())
        return;
    const double strength = std::clamp(width_px, 0.0, 1.0) * color.alphaF();
    strength_fx_ = static_cast<std::uint64_t>(strength * 65536.0 + 0.5);
    if (strength_fx_ == 0)
        return;
    const std::uint32_t rgb = 0xff000000u | (color.rgb() & 0xffffffu);
    color_rb_ = rgb & 0xff00ffu;
    color_ag_ = (rgb >> 8) & 0xff00ffu;
    // The image is held unshared while it is drawn on, so the pixels do not move meanwhile.
    pixels_ = reinterpret_cast<std::uint32_t*>(image_->bits());
    stride_px_ = image_->bytesPerLine() / 4;
    const int x_shift = dx_ * 256;
    const int y_shift = dy_ * 256;
    int x0 = points[0].x + x_shift;
    int y0 = points[0].y + y_shift;
    for (std::size_t i = 1; i < count; ++i) {
        const int x1 = points[i].x + x_shift;
        const int y1 = points[i].y + y_shift;
        segment(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
}

void ThinLines::segment(int x0, int y0, int x1, int y1)
{
    const int ddx = x1 - x0;
    const int ddy = y1 - y0;
    const bool steep = std::abs(ddy) > std::abs(ddx);
    // Walk the major axis: u along it, v across; all in 1/256 pixel.
    const int u0 = steep ? y0 : x0;
    const int u1 = steep ? y1 : x1;
    const int v0 = steep ? x0 : y0;
    const int du = u1 - u0;
    if (du == 0)
        return;
    const int dv = steep ? ddx : ddy;
    // Columns whose centre (c + 0.5) lies on [start, end) in the direction of travel.
    int first;
    int last;
    if (du > 0) {
        first = (u0 + 127) >> 8;  // ceil(u0 - 0.5)
        last = ((u1 + 127) >> 8) - 1;
    } else {
        first = ((u1 - 128) >> 8) + 1;  // floor(u1 - 0.5) + 1
        last = (u0 - 128) >> 8;
    }
    first = std::max(first, steep ? clip_.top() : clip_.left());
    last = std::min(last, steep ? clip_.bottom() : clip_.right());
    if (first > last)
        return;
    // The cross axis in 16.16 fixed point, less half a pixel so that its whole part is the
    // nearer of the column's two pixels and its fraction the far pixel's share.
    const auto step_fx = static_cast<std::int64_t>(static_cast<double>(dv) / du * 65536.0);
    std::int64_t v_fx =
        (std::int64_t{v0} << 8) + ((step_fx * (std::int64_t{first} * 256 + 128 - u0)) >> 8) - 32768;
    // A line of width w covers w * sqrt(1 + slope^2) of each column it crosses.
    const std::uint64_t widen = widening[static_cast<std::size_t>((std::abs(step_fx) + 128) >> 8)];
    const auto strength = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(256, (strength_fx_ * widen + (1u << 23)) >> 24));
    const std::int64_t v_end = v_fx + step_fx * (last - first);
    const int v_lo = steep ? clip_.left() : clip_.top();
    const int v_hi = steep ? clip_.right() : clip_.bottom();
    if ((std::min(v_fx, v_end) >> 16) < v_lo || (std::max(v_fx, v_end) >> 16) + 1 > v_hi) {
        segment_near_edge(v_fx, step_fx, first, last, steep, strength);
        return;
    }
    // Wholly inside the clip, as nearly every segment is: both pixels of every column without
    // further checks, the same loop for either major axis.
    const qsizetype major = steep ? stride_px_ : 1;
    const qsizetype minor = steep ? 1 : stride_px_;
    const std::uint32_t rb = color_rb_;
    const std::uint32_t ag = color_ag_;
    std::uint32_t* column = pixels_ + first * major;
    for (int n = last - first; n >= 0; --n, column += major, v_fx += step_fx) {
        std::uint32_t* near = column + static_cast<qsizetype>(v_fx >> 16) * minor;
        const std::uint32_t a_far =
            (strength * (static_cast<std::uint32_t>(v_fx >> 8) & 0xffu)) >> 8;
        blend(near, rb, ag, strength - a_far);
        blend(near + minor, rb, ag, a_far);
    }
}

void ThinLines::segment_near_edge(std::int64_t v_fx, std::int64_t step_fx, int first, int last,
                                  bool steep, std::uint32_t strength)
{
    // Only the cross axis needs checking: the major axis was cut to the clip already.
    const int v_lo = steep ? clip_.left() : clip_.top();
    const int v_hi = steep ? clip_.right() : clip_.bottom();
    auto at = [this, steep](int c, int r) {
        return steep ? pixels_ + c * stride_px_ + r : pixels_ + r * stride_px_ + c;
    };
    for (int c = first; c <= last; ++c, v_fx += step_fx) {
        const auto r = static_cast<int>(v_fx >> 16);
        const std::uint32_t a_far =
            (strength * (static_cast<std::uint32_t>(v_fx >> 8) & 0xffu)) >> 8;
        if (r >= v_lo && r <= v_hi)
            blend(at(c, r), color_rb_, color_ag_, strength - a_far);
        if (r + 1 >= v_lo && r + 1 <= v_hi)
            blend(at(c, r + 1), color_rb_, color_ag_, a_far);
    }
}

}  // namespace plot
