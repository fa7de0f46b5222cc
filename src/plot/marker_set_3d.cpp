// MarkerSet3D: filled circles at 3D data positions, far ones first, all in their full colour.

#include "plot/marker_set_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "plot/checks.h"
#include "plot/projection_3d.h"
#include "plot/renderer.h"

namespace plot {

// Draws filled circles of one size at 3D data positions, using the renderer's current projection,
// so that nearer markers are painted over farther ones. The setters replace all positions or all
// colours at once. draw sorts marker indices by projected depth and draws dots in that order. Each
// colour is looked up by the marker's own index, so a colour stays with its marker after sorting.
// Nothing is drawn while the renderer has no projection.
MarkerSet3D::MarkerSet3D(double size_pt2) : size_pt2_(size_pt2)
{
    require_size(size_pt2, "marker size");
}

void MarkerSet3D::set_offsets(std::vector<Vec3> offsets)
{
    offsets_ = std::move(offsets);
}

void MarkerSet3D::set_colors(std::vector<QColor> colors)
{
    colors_ = std::move(colors);
}

double MarkerSet3D::mean_depth(const Projection3D& projection) const
{
    // An empty set has no mean point; returning 0 keeps the division below from dividing by zero.
    if (offsets_.empty())
        return 0.0;
    Vec3 sum;
    for (const Vec3& v : offsets_) {
        sum.x += v.x;
        sum.y += v.y;
        sum.z += v.z;
    }
    const double n = static_cast<double>(offsets_.size());
    return projection.depth(sum.x / n, sum.y / n, sum.z / n);
}

void MarkerSet3D::draw(Renderer& renderer) const
{
    const Projection3D* projection = renderer.projection();
    if (!projection)
        return;
    std::vector<std::pair<double, std::size_t>> order(offsets_.size());
    for (std::size_t i = 0; i < offsets_.size(); ++i)
        order[i] = {projection->depth(offsets_[i]), i};
    // The stable sort keeps markers of equal depth in their given order, and ascending depth puts
    // far ones first.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    renderer.draw_dots(
        order.size(), renderer.points_to_pixels(std::sqrt(size_pt2_)),
        [&](std::size_t k) { return projection->data_to_device(offsets_[order[k].second]); },
        [&](std::size_t k) { return marker_color(colors_, order[k].second); });
}

}  // namespace plot
