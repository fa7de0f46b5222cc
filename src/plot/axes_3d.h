#pragma once
// Axes3D: a box with limits on x, y and z seen from a fixed direction (elevation 30 degrees,
// azimuth -60 degrees, as in print), three background panes, per-axis line colours, ticks and
// labels, default grid lines on the panes. Lines and markers are projected and drawn in depth
// order; markers carry no depth shading.

#include <array>
#include <utility>

#include <QColor>
#include <QString>

#include "plot/axes.h"
#include "plot/line_3d.h"
#include "plot/marker_set_3d.h"
#include "plot/style.h"

namespace plot {

class Axes3D final : public Axes {
public:
    using Limits = std::pair<double, double>;

    void set_lim(Axis axis, double lo, double hi);  // lo < hi, finite
    Limits lim(Axis axis) const;

    // Relative lengths of the box edges; 1 : 1 : 1 is a cube.
    void set_box_aspect(double x, double y, double z);
    std::array<double, 3> box_aspect() const { return box_aspect_; }

    void set_background(QColor color) { background_ = color; }
    QColor background() const { return background_; }

    void set_pane_color(Axis axis, QColor color);
    QColor pane_color(Axis axis) const;

    // A transparent colour hides the axis line.
    void set_axis_line_color(Axis axis, QColor color);
    QColor axis_line_color(Axis axis) const;

    void set_ticks_visible(Axis axis, bool visible);
    bool ticks_visible(Axis axis) const;
    void set_tick_color(Axis axis, QColor color);
    QColor tick_color(Axis axis) const;

    void set_grid(bool on) { grid_ = on; }
    bool grid() const { return grid_; }

    void set_label(Axis axis, QString text, TextStyle style);
    const QString& label(Axis axis) const;

    // Viewing direction in degrees.
    void set_view(double elevation_deg, double azimuth_deg);

    Line3D& add_line(LineStyle style) { return add<Line3D>(style); }
    MarkerSet3D& add_scatter(double size_pt2) { return add<MarkerSet3D>(size_pt2); }

    void draw(Renderer& renderer, const QRectF& figure_px) const override;

private:
    struct AxisLook {
        Limits lim{0.0, 1.0};
        QColor pane{0xf2, 0xf2, 0xf2, 0x80};
        QColor line = Qt::black;
        bool ticks = true;
        QColor tick_color = Qt::black;
        QString label;
        TextStyle label_style;
    };
    std::array<AxisLook, 3> axes_;
    std::array<double, 3> box_aspect_{4.0, 4.0, 3.0};
    QColor background_ = Qt::white;
    bool grid_ = true;
    double elevation_deg_ = 30.0;
    double azimuth_deg_ = -60.0;
};

}  // namespace plot
