#pragma once
// Axes2D: two-dimensional axes with fixed limits, optional equal aspect, four spines, ticks with
// automatically chosen round values, grid lines beneath the data, axis labels and a title.
// Items beyond the limits are cut off at the axes edge.

#include <array>
#include <utility>

#include <QColor>
#include <QPointF>
#include <QString>

#include "plot/axes.h"
#include "plot/line.h"
#include "plot/marker_set.h"
#include "plot/style.h"
#include "plot/text_box.h"

namespace plot {

enum class Side { left, right, bottom, top };

class Axes2D final : public Axes {
public:
    using Limits = std::pair<double, double>;

    // lo < hi, both finite; otherwise std::invalid_argument.
    void set_xlim(double lo, double hi);
    void set_ylim(double lo, double hi);
    Limits xlim() const { return xlim_; }
    Limits ylim() const { return ylim_; }

    // One data unit has the same length on both axes (square axes box for equal ranges).
    void set_equal_aspect(bool on) { equal_aspect_ = on; }
    bool equal_aspect() const { return equal_aspect_; }

    void set_spine_color(Side side, QColor color);
    void set_spine_colors(QColor color);  // all four
    QColor spine_color(Side side) const;

    // Tick marks and their labels on one axis (Axis::x or Axis::y).
    void set_ticks_visible(Axis axis, bool visible);
    bool ticks_visible(Axis axis) const;
    void set_tick_color(Axis axis, QColor color);  // marks and labels
    QColor tick_color(Axis axis) const;

    void set_grid(bool on) { grid_ = on; }
    bool grid() const { return grid_; }
    void set_grid_color(QColor color) { grid_color_ = color; }
    QColor grid_color() const { return grid_color_; }

    void set_label(Axis axis, QString text, TextStyle style);
    const QString& label(Axis axis) const;

    Line& add_line(LineStyle style) { return add<Line>(style); }
    MarkerSet& add_scatter(double size_pt2) { return add<MarkerSet>(size_pt2); }
    TextBox& add_text_box(QPointF anchor_axes, QString text, TextStyle style, double pad_em,
                          QColor face)
    {
        return add<TextBox>(anchor_axes, std::move(text), std::move(style), pad_em, face);
    }

    void draw(Renderer& renderer, const QRectF& figure_px) const override;

private:
    struct AxisLook {
        bool ticks = true;
        QColor tick_color = Qt::black;
        QString label;
        TextStyle label_style;
    };
    const AxisLook& look(Axis axis) const;
    AxisLook& look(Axis axis);

    Limits xlim_{0.0, 1.0};
    Limits ylim_{0.0, 1.0};
    bool equal_aspect_ = false;
    std::array<QColor, 4> spines_{Qt::black, Qt::black, Qt::black, Qt::black};
    AxisLook x_;
    AxisLook y_;
    bool grid_ = false;
    QColor grid_color_{0xb0, 0xb0, 0xb0};
};

}  // namespace plot
