// MarkerSet: filled circles without edge at 2D data positions.

#include "plot/marker_set.h"

#include <cmath>

#include "plot/checks.h"
#include "plot/renderer.h"

namespace plot {

// The size is an area in points squared, like a scatter size.
MarkerSet::MarkerSet(double size_pt2) : size_pt2_(size_pt2)
{
    require_size(size_pt2, "marker size");
}

void MarkerSet::set_offsets(std::vector<QPointF> offsets)
{
    offsets_ = std::move(offsets);
}

void MarkerSet::set_colors(std::vector<QColor> colors)
{
    colors_ = std::move(colors);
}

void MarkerSet::draw(Renderer& renderer) const
{
    // The square root of the area gives the diameter: 36 pt² gives a 6 pt circle.
    const double diameter_px = renderer.points_to_pixels(std::sqrt(size_pt2_));
    renderer.draw_dots(
        offsets_.size(), diameter_px,
        [this, &renderer](std::size_t i) {
            // Offsets are in data coordinates and are mapped to device pixels each time the set is
            // drawn.
            return renderer.data_to_device(offsets_[i].x(), offsets_[i].y());
        },
        [this](std::size_t i) { return marker_color(colors_, i); });
}

}  // namespace plot
