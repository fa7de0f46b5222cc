#pragma once
// Pixel probes for rendered figures: counting colours in a region, finding drawn content.

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QRect>

namespace plot_test {

inline bool near_color(QRgb pixel, const QColor& color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Pixels within `tolerance` of `color` (per channel) inside `region` of the image.
inline int count_color(const QImage& image, const QRect& region, const QColor& color,
                       int tolerance = 0)
{
    int n = 0;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near_color(image.pixel(x, y), color, tolerance) ? 1 : 0;
    return n;
}

// Pixels in `region` that are not `background`.
inline int count_not(const QImage& image, const QRect& region, const QColor& background = Qt::white)
{
    const QRect r = region & image.rect();
    return r.width() * r.height() - count_color(image, r, background);
}

// The bounding box of pixels darker than mid-grey (frame lines, text), or a null rect.
inline QRect dark_bounds(const QImage& image, const QRect& region)
{
    QRect out;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                out |= QRect(x, y, 1, 1);
    return out;
}

// The bounding box of every pixel that is not `background`, or a null rect.
inline QRect content_bounds(const QImage& image, const QColor& background = Qt::white)
{
    QRect out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb())
                out |= QRect(x, y, 1, 1);
    return out;
}

}  // namespace plot_test
