// Line3D: a polyline in 3D data coordinates, projected by the axes that draw it.

#include "plot/line_3d.h"

#include "plot/checks.h"
#include "plot/projection_3d.h"
#include "plot/renderer.h"

namespace plot {

Line3D::Line3D(LineStyle style) : style_(std::move(style))
{
    require_style(style_);
}

void Line3D::set_data(Column x, Column y, Column z, std::size_t count)
{
    x_ = std::move(x);
    y_ = std::move(y);
    z_ = std::move(z);
    count_ = count;
}

double Line3D::mean_depth(const Projection3D& projection) const
{
    if (count_ == 0)
        return 0.0;
    // Depth is linear in the coordinates, so the mean depth is the depth of the mean point.
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    for (std::size_t i = 0; i < count_; ++i) {
        sx += x_[i];
        sy += y_[i];
        sz += z_[i];
    }
    const double n = static_cast<double>(count_);
    return projection.depth(sx / n, sy / n, sz / n);
}

void Line3D::draw(Renderer& renderer) const
{
    const Projection3D* projection = renderer.projection();
    if (!projection)
        return;
    renderer.draw_line(style_, count_, [this, projection](std::size_t i) {
        return projection->data_to_device(x_[i], y_[i], z_[i]);
    });
}

}  // namespace plot
