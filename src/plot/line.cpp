// Line: a 2D polyline with optional circle markers, drawn in data coordinates.

#include "plot/line.h"

#include "plot/checks.h"
#include "plot/renderer.h"

namespace plot {

Line::Line(LineStyle style) : style_(std::move(style))
{
    require_style(style_);
}

void Line::set_data(Column x, Column y, std::size_t count)
{
    x_ = std::move(x);
    y_ = std::move(y);
    count_ = count;
}

void Line::draw(Renderer& renderer) const
{
    renderer.draw_line(style_, count_, [this, &renderer](std::size_t i) {
        return renderer.data_to_device(x_[i], y_[i]);
    });
}

}  // namespace plot
