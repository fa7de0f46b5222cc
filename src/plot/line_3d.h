#pragma once
// Line3D: a polyline in the data coordinates of a 3D axes; points read from columns, replaceable.

#include <cstddef>

#include "plot/artist.h"
#include "plot/column.h"
#include "plot/style.h"
#include "plot/vec3.h"

namespace plot {

class Projection3D;

class Line3D final : public Artist {
public:
    explicit Line3D(LineStyle style);

    void set_data(Column x, Column y, Column z, std::size_t count);

    std::size_t size() const { return count_; }
    Vec3 point(std::size_t i) const { return {x_[i], y_[i], z_[i]}; }
    const LineStyle& style() const { return style_; }

    // The depth of the mean point under a projection; far things are drawn first.
    double mean_depth(const Projection3D& projection) const;

    void draw(Renderer& renderer) const override;

private:
    LineStyle style_;
    Column x_;
    Column y_;
    Column z_;
    std::size_t count_ = 0;
};

}  // namespace plot
