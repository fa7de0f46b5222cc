#pragma once
// Projection3D: orthographic projection of 3D axes' data coordinates onto the device. The box
// spans the limits on each axis, scaled to the box aspect and centred on the origin ("box
// coordinates", the longest edge 1 long); it is turned by the azimuth about z and tilted by the
// elevation, then scaled and moved to a point of the device. Depth grows towards the viewer, so
// nearer things have larger depth and are drawn later. Pure maths; a value type.

#include <array>
#include <utility>

#include <QPointF>

#include "plot/vec3.h"

namespace plot {

class Projection3D {
public:
    using Limits = std::pair<double, double>;

    Projection3D(const std::array<Limits, 3>& limits, const std::array<double, 3>& box_aspect,
                 double elevation_deg, double azimuth_deg);

    // Box coordinates: each axis from -a/2 to a/2, a its aspect over the largest aspect.
    Vec3 to_box(const Vec3& data) const;
    // Half the box edge on each axis, in box coordinates.
    const std::array<double, 3>& half_edges() const { return half_; }
    // Screen direction of a box vector before scaling: x right, y up.
    QPointF view_xy(const Vec3& box) const;
    double view_depth(const Vec3& box) const;
    // The unit vector from the box centre towards the viewer, in box coordinates.
    const Vec3& eye() const { return eye_; }

    // Places the box centre at `center_px`, one box unit `scale_px` pixels long.
    void set_viewport(QPointF center_px, double scale_px);
    QPointF data_to_device(double x, double y, double z) const
    {
        return {tx_ + m_[0] * x + m_[1] * y + m_[2] * z, ty_ + m_[3] * x + m_[4] * y + m_[5] * z};
    }
    QPointF data_to_device(const Vec3& v) const { return data_to_device(v.x, v.y, v.z); }
    QPointF box_to_device(const Vec3& box) const;
    double depth(double x, double y, double z) const
    {
        return d0_ + d_[0] * x + d_[1] * y + d_[2] * z;
    }
    double depth(const Vec3& v) const { return depth(v.x, v.y, v.z); }

    // Half the width and height of the box's outline in box units (before set_viewport's scale).
    QPointF half_extent() const;

private:
    std::array<Limits, 3> limits_;
    std::array<double, 3> half_{};
    std::array<double, 3> to_box_scale_{};
    std::array<double, 3> to_box_offset_{};
    Vec3 right_;  // screen x in box coordinates
    Vec3 up_;     // screen y (up) in box coordinates
    Vec3 eye_;
    QPointF center_px_;
    double scale_px_ = 1.0;
    std::array<double, 6> m_{};  // data -> device, linear part
    double tx_ = 0.0;
    double ty_ = 0.0;
    std::array<double, 3> d_{};  // data -> depth
    double d0_ = 0.0;
};

}  // namespace plot
