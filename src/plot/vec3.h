#pragma once
// Vec3: a point in the data coordinates of a 3D axes.

namespace plot {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace plot
