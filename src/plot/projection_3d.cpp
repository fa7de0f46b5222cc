// Projection3D: the orthographic view of the 3D axes' box.

#include "plot/projection_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plot {

namespace {

// Builds an orthographic view of a 3D axes' box. The constructor maps each axis's data limits
// linearly onto a box centred on the origin and builds the eye, right and up unit vectors from
// elevation and azimuth. set_viewport folds data to box, box to view and view to device into one
// affine map and one depth plane, which the header's inline data_to_device and depth evaluate.
// to_box, view_xy and box_to_device take the same path one step at a time.
double dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double component(const Vec3& v, int k)
{
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

}  // namespace

Projection3D::Projection3D(const std::array<Limits, 3>& limits,
                           const std::array<double, 3>& box_aspect, double elevation_deg,
                           double azimuth_deg)
    : limits_(limits)
{
    const double largest = std::max({box_aspect[0], box_aspect[1], box_aspect[2]});
    for (int k = 0; k < 3; ++k) {
        // Each half edge is the aspect over the largest aspect, halved: aspects (1, 1, 2) give
        // halves 0.25, 0.25 and 0.5, so the longest edge is 1 long.
        half_[k] = box_aspect[k] / largest / 2.0;
        const auto [lo, hi] = limits[k];
        to_box_scale_[k] = 2.0 * half_[k] / (hi - lo);
        // This maps lo to -half and hi to +half: limits 0 to 10 with half 0.5 give scale 0.1 and
        // offset -0.5, so 10 lands at 0.5.
        to_box_offset_[k] = -half_[k] - lo * to_box_scale_[k];
    }
    const double e = elevation_deg * std::numbers::pi / 180.0;
    const double a = azimuth_deg * std::numbers::pi / 180.0;
    eye_ = {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
    right_ = {-std::sin(a), std::cos(a), 0.0};
    up_ = {-std::sin(e) * std::cos(a), -std::sin(e) * std::sin(a), std::cos(e)};
    set_viewport({0.0, 0.0}, 1.0);
}

Vec3 Projection3D::to_box(const Vec3& data) const
{
    return {to_box_offset_[0] + data.x * to_box_scale_[0],
            to_box_offset_[1] + data.y * to_box_scale_[1],
            to_box_offset_[2] + data.z * to_box_scale_[2]};
}

QPointF Projection3D::view_xy(const Vec3& box) const
{
    return {dot(right_, box), dot(up_, box)};
}

double Projection3D::view_depth(const Vec3& box) const
{
    return dot(eye_, box);
}

void Projection3D::set_viewport(QPointF center_px, double scale_px)
{
    center_px_ = center_px;
    scale_px_ = scale_px;
    // Fold data -> box -> view -> device into one affine map, so a point costs six multiplies.
    tx_ = center_px.x();
    ty_ = center_px.y();
    d0_ = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double s = to_box_scale_[k];
        const double o = to_box_offset_[k];
        m_[k] = scale_px * component(right_, k) * s;
        // Device y grows downward, so the up rows and the y translation take the opposite sign of
        // the x ones.
        m_[3 + k] = -scale_px * component(up_, k) * s;
        d_[k] = component(eye_, k) * s;
        tx_ += scale_px * component(right_, k) * o;
        ty_ -= scale_px * component(up_, k) * o;
        d0_ += component(eye_, k) * o;
    }
}

QPointF Projection3D::box_to_device(const Vec3& box) const
{
    const QPointF v = view_xy(box);
    return {center_px_.x() + scale_px_ * v.x(), center_px_.y() - scale_px_ * v.y()};
}

QPointF Projection3D::half_extent() const
{
    double w = 0.0;
    double h = 0.0;
    for (int k = 0; k < 3; ++k) {
        w += std::abs(component(right_, k)) * half_[k];
        h += std::abs(component(up_, k)) * half_[k];
    }
    return {w, h};
}

}  // namespace plot
