#pragma once
// MarkerSet3D: filled circles without edge and without depth shading at 3D data positions, each
// with its own colour; positions replaced at once; size in square points as for MarkerSet.

#include <vector>

#include <QColor>

#include "plot/artist.h"
#include "plot/vec3.h"

namespace plot {

class Projection3D;

class MarkerSet3D final : public Artist {
public:
    explicit MarkerSet3D(double size_pt2);

    void set_offsets(std::vector<Vec3> offsets);
    void set_colors(std::vector<QColor> colors);  // one per marker, or one for all

    const std::vector<Vec3>& offsets() const { return offsets_; }
    const std::vector<QColor>& colors() const { return colors_; }
    double size_pt2() const { return size_pt2_; }

    // The depth of the mean point under a projection; far things are drawn first.
    double mean_depth(const Projection3D& projection) const;

    void draw(Renderer& renderer) const override;

private:
    double size_pt2_;
    std::vector<Vec3> offsets_;
    std::vector<QColor> colors_;
};

}  // namespace plot
