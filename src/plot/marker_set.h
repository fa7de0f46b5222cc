#pragma once
// MarkerSet: filled circles without edge at data positions of a 2D axes, each with its own colour;
// all positions are replaced at once. Size is the marker's area in square points, so the diameter
// is sqrt(size_pt2) points.

#include <vector>

#include <QColor>
#include <QPointF>

#include "plot/artist.h"

namespace plot {

class MarkerSet final : public Artist {
public:
    explicit MarkerSet(double size_pt2);

    void set_offsets(std::vector<QPointF> offsets);
    // One colour per marker, or a single colour for all.
    void set_colors(std::vector<QColor> colors);

    const std::vector<QPointF>& offsets() const { return offsets_; }
    const std::vector<QColor>& colors() const { return colors_; }
    double size_pt2() const { return size_pt2_; }

    void draw(Renderer& renderer) const override;

private:
    double size_pt2_;
    std::vector<QPointF> offsets_;
    std::vector<QColor> colors_;
};

}  // namespace plot
