#pragma once
// Line: a polyline in data coordinates of a 2D axes, optionally with a circle marker at every
// point. Its points are read from columns (see column.h) and can be replaced at any time.

#include <cstddef>

#include <QPointF>

#include "plot/artist.h"
#include "plot/column.h"
#include "plot/style.h"

namespace plot {

class Line final : public Artist {
public:
    explicit Line(LineStyle style);

    // The first `count` points (x[i], y[i]); replaces the earlier points.
    void set_data(Column x, Column y, std::size_t count);

    std::size_t size() const { return count_; }
    QPointF point(std::size_t i) const { return {x_[i], y_[i]}; }
    const LineStyle& style() const { return style_; }

    void draw(Renderer& renderer) const override;

private:
    LineStyle style_;
    Column x_;
    Column y_;
    std::size_t count_ = 0;
};

}  // namespace plot
