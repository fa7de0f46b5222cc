// ThinLines: Wu-style antialiased thin polylines blended straight into an image's pixels.

#include "plot/thin_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace plot {

namespace {

// Source over destination for an opaque source, coverage 0..256, two channels at a time.
inline std::uint32_t blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a)
{
    const std::uint32_t keep = 256 - a;
    const std::uint32_t rb = (((src & 0xff00ffu) * a + (dst & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
    const std::uint32_t ag =
        ((((src >> 8) & 0xff00ffu) * a + ((dst >> 8) & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
    return rb | (ag << 8);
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
    // Coordinates must stay well inside the range the whole-pixel arithmetic handles.
    if (image->width() > 32768 || image->height() > 32768)
        return false;
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
           image->devicePixelRatio() == 1.0 && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

ThinLines::ThinLines(QPainter& painter, const QRect& clip_px)
    : image_(static_cast<QImage*>(painter.device()))
{
    dx_ = static_cast<int>(painter.worldTransform().dx());
    dy_ = static_cast<int>(painter.worldTransform().dy());
    clip_ = clip_px.translated(dx_, dy_) & image_->rect();
}

void ThinLines::draw(const QPolygonF& points_px, const QColor& color, double width_px)
{
    if (points_px.size() < 2 || clip_.isEmpty())
        return;
    color_ = 0xff000000u | (color.rgb() & 0xffffffu);
    strength_ = std::clamp(width_px, 0.0, 1.0) * color.alphaF();
    if (strength_ <= 0.0)
        return;
    // The painter holds the image unshared, so the pixels do not move while it draws.
    bits_ = image_->bits();
    stride_ = image_->bytesPerLine();
    for (qsizetype i = 1; i < points_px.size(); ++i)
        segment(points_px[i - 1].x() + dx_, points_px[i - 1].y() + dy_, points_px[i].x() + dx_,
                points_px[i].y() + dy_);
}

void ThinLines::segment(double x0, double y0, double x1, double y1)
{
    const double ddx = x1 - x0;
    const double ddy = y1 - y0;
    const bool steep = std::abs(ddy) > std::abs(ddx);
    // Walk the major axis: u along it, v across.
    const double u0 = steep ? y0 : x0;
    const double u1 = steep ? y1 : x1;
    const double v0 = steep ? x0 : y0;
    const double du = u1 - u0;
    if (du == 0.0)
        return;
    const double slope = (steep ? ddx : ddy) / du;
    // Columns whose centre lies on [start, end) in the direction of travel. Coordinates stay
    // within a few thousand pixels of the image, so an offset truncation is a floor.
    constexpr double offset = 65536.0;
    auto floor_int = [](double v) {
        return static_cast<int>(v + offset) - static_cast<int>(offset);
    };
    int first;
    int last;
    if (du > 0) {
        first = -floor_int(0.5 - u0);  // ceil(u0 - 0.5)
        last = -floor_int(0.5 - u1) - 1;
    } else {
        first = floor_int(u1 - 0.5) + 1;
        last = floor_int(u0 - 0.5);
    }
    const int lo = steep ? clip_.top() : clip_.left();
    const int hi = steep ? clip_.bottom() : clip_.right();
    first = std::max(first, lo);
    last = std::min(last, hi);
    if (first > last)
        return;
    // A line of width w covers w * sqrt(1 + slope^2) of each column it crosses.
    const auto strength = static_cast<std::uint32_t>(
        std::min(1.0, strength_ * std::sqrt(1.0 + slope * slope)) * 256.0 + 0.5);
    const int v_lo = steep ? clip_.left() : clip_.top();
    const int v_hi = steep ? clip_.right() : clip_.bottom();
    const double v_first = v0 + slope * (first + 0.5 - u0) - 0.5;
    const double v_last = v_first + slope * (last - first);
    if (std::min(v_first, v_last) >= v_lo && std::max(v_first, v_last) + 1.0 < v_hi) {
        // Wholly inside the clip, as nearly every segment is: step the cross axis in 16.16
        // fixed point and write both pixels of a column without further checks.
        auto v_fx = static_cast<std::int64_t>(v_first * 65536.0);
        const auto step_fx = static_cast<std::int64_t>(slope * 65536.0);
        const qsizetype stride_px = stride_ / 4;
        auto* pixels = reinterpret_cast<std::uint32_t*>(bits_);
        for (int c = first; c <= last; ++c, v_fx += step_fx) {
            const auto r = static_cast<qsizetype>(v_fx >> 16);
            const auto f = static_cast<std::uint32_t>((v_fx >> 8) & 0xff);
            const std::uint32_t a_far = (strength * f) >> 8;
            const std::uint32_t a_near = strength - a_far;
            if (steep) {
                std::uint32_t* p = pixels + c * stride_px + r;
                p[0] = blend(p[0], color_, a_near);
                p[1] = blend(p[1], color_, a_far);
            } else {
                std::uint32_t* p = pixels + r * stride_px + c;
                p[0] = blend(p[0], color_, a_near);
                p[stride_px] = blend(p[stride_px], color_, a_far);
            }
        }
        return;
    }
    double v = v_first + offset;
    for (int c = first; c <= last; ++c, v += slope) {
        const int whole = static_cast<int>(v);
        const auto f = static_cast<std::uint32_t>((v - whole) * 256.0);
        const int r = whole - static_cast<int>(offset);
        const std::uint32_t a_far = (strength * f) >> 8;
        const std::uint32_t a_near = strength - a_far;
        // Only the cross axis needs checking: the major axis was cut to the clip already.
        if (steep) {
            if (r >= v_lo && r <= v_hi)
                put(r, c, a_near);
            if (r + 1 >= v_lo && r + 1 <= v_hi)
                put(r + 1, c, a_far);
        } else {
            if (r >= v_lo && r <= v_hi)
                put(c, r, a_near);
            if (r + 1 >= v_lo && r + 1 <= v_hi)
                put(c, r + 1, a_far);
        }
    }
}

inline void ThinLines::put(int x, int y, std::uint32_t a)
{
    if (a == 0)
        return;
    auto* pixel = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_) + x;
    *pixel = blend(*pixel, color_, a);
}

}  // namespace plot
