// Axes: the title and the placement of the axes box in the figure, shared by 2D and 3D axes.

#include "plot/axes.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "plot/checks.h"
#include "plot/renderer.h"

namespace plot {

namespace {

// The area the axes box takes in the figure, as fractions of the figure: the usual subplot margins.
constexpr double area_left = 0.125;
constexpr double area_right = 0.9;
constexpr double area_bottom = 0.11;
constexpr double area_top = 0.88;

}  // namespace

void Axes::set_title(QString text, TextStyle style, double y_axes)
{
    require_style(style);
    require(std::isfinite(y_axes), "title height must be finite");
    title_ = std::move(text);
    title_style_ = std::move(style);
    title_y_ = y_axes;
}

QRectF Axes::place_box(Renderer& renderer, const QRectF& figure_px, double aspect) const
{
    const QRectF area(figure_px.left() + area_left * figure_px.width(),
                      figure_px.top() + (1.0 - area_top) * figure_px.height(),
                      (area_right - area_left) * figure_px.width(),
                      (area_top - area_bottom) * figure_px.height());
    QRectF box = area;
    auto fit_aspect = [&](QRectF outer) {
        if (!(aspect > 0.0) || !std::isfinite(aspect))
            return outer;
        QSizeF size = outer.size();
        if (size.height() > size.width() * aspect)
            size.setHeight(size.width() * aspect);
        else
            size.setWidth(size.height() / aspect);
        QRectF fitted(QPointF(), size);
        fitted.moveCenter(outer.center());
        return fitted;
    };
    box = fit_aspect(area);

    // A title above the box must stay inside the figure: on a short figure the box gives way.
    if (!title_.isEmpty() && title_y_ > 1.0) {
        const QFontMetricsF fm(renderer.font(title_style_), renderer.painter().device());
        const double room =
            box.bottom() - figure_px.top() - fm.ascent() - renderer.points_to_pixels(2.0);
        const double max_height = room / title_y_;
        if (max_height > 1.0 && box.height() > max_height) {
            const QRectF shorter(box.left(), box.bottom() - max_height, box.width(), max_height);
            box = fit_aspect(shorter);
            box.moveBottom(shorter.bottom());
        }
    }
    return box;
}

void Axes::draw_title(Renderer& renderer, const QRectF& box) const
{
    if (title_.isEmpty())
        return;
    const QPointF anchor(box.center().x(), box.bottom() - title_y_ * box.height());
    renderer.draw_text(anchor, title_, title_style_, HAlign::center, VAlign::baseline);
}

}  // namespace plot
