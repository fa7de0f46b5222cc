/*
 * Builds and frames the plot figure that the still picture and the animation share.
 * make_plot_figure creates the figure with its one axes. frame_axes then picks frame_1d, frame_2d
 * or frame_3d by dimension; each sets limits from max_value and applies the grid-on or grid-off
 * styling. The axes are passed around as the base plot::Axes and narrowed with as_axes_2d or
 * as_axes_3d, which throw when the kind does not match. The remaining helpers supply the title,
 * the particle colour and the trail style.
 */
#include "views/plot_frame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <QString>

#include "app/run_state.h"
#include "plot/axes_2d.h"
#include "plot/axes_3d.h"
#include "plot/column.h"
#include "plot/figure.h"
#include "plot/turbo.h"

namespace views {
namespace {

const QColor black{0x00, 0x00, 0x00};
const QColor grid_grey{0x99, 0x99, 0x99};

plot::TextStyle axis_label_style()
{
    return {QStringLiteral("Arial"), 12.0, false, black};
}

// Zero lines are ordinary lines, so they stack by the order in which they are added: over the
// still picture's trails, under the animation's.
void add_zero_line(plot::Axes2D& axes, double x0, double y0, double x1, double y1)
{
    plot::LineStyle style;
    style.width_pt = 0.5;
    style.color = black;
    // Exactly two points, one straight segment from (x0, y0) to (x1, y1).
    axes.add_line(style).set_data(plot::Column::of({x0, x1}), plot::Column::of({y0, y1}), 2);
}

void style_2d(plot::Axes2D& axes, bool grid_on)
{
    // Grid off hides only the grid and the ticks; spine and tick colours stay as the axes have
    // them.
    if (!grid_on) {
        // The frame lines keep their default look.
        axes.set_grid(false);
        axes.set_ticks_visible(plot::Axis::x, false);
        axes.set_ticks_visible(plot::Axis::y, false);
        return;
    }
    axes.set_grid(true);
    axes.set_spine_colors(black);
    axes.set_tick_color(plot::Axis::x, black);
    axes.set_tick_color(plot::Axis::y, black);
    axes.set_grid_color(grid_grey);
}

// In 1D, position is drawn against time: x covers 0..steps and y covers -half_range..half_range.
void frame_1d(plot::Axes2D& axes, double half_range, double steps, bool grid_on)
{
    axes.set_xlim(0.0, steps);
    axes.set_ylim(-half_range, half_range);
    style_2d(axes, grid_on);
    // The zero line and the labels come only with the grid, so grid off leaves an unlabelled plot.
    if (grid_on) {
        add_zero_line(axes, 0.0, 0.0, steps, 0.0);
        axes.set_label(plot::Axis::x, QStringLiteral("Time Step"), axis_label_style());
        axes.set_label(plot::Axis::y, QStringLiteral("X"), axis_label_style());
    }
}

void frame_2d(plot::Axes2D& axes, double half_range, bool grid_on)
{
    axes.set_xlim(-half_range, half_range);
    axes.set_ylim(-half_range, half_range);
    // Equal aspect keeps the square data range square on screen, so no direction of a 2D walk is
    // stretched.
    axes.set_equal_aspect(true);
    style_2d(axes, grid_on);
    if (grid_on) {
        add_zero_line(axes, -half_range, 0.0, half_range, 0.0);
        add_zero_line(axes, 0.0, -half_range, 0.0, half_range);
        axes.set_label(plot::Axis::x, QStringLiteral("X"), axis_label_style());
        axes.set_label(plot::Axis::y, QStringLiteral("Y"), axis_label_style());
    }
}

void frame_3d(plot::Axes3D& axes, double half_range, bool grid_on)
{
    constexpr plot::Axis xyz[] = {plot::Axis::x, plot::Axis::y, plot::Axis::z};
    axes.set_background(Qt::white);
    for (plot::Axis a : xyz)
        axes.set_pane_color(a, QColor(255, 255, 255, 255));
    for (plot::Axis a : xyz)
        axes.set_lim(a, -half_range, half_range);
    // With the same limits on all three axes, a 1:1:1 box shows the data range as a cube.
    axes.set_box_aspect(1.0, 1.0, 1.0);

    if (!grid_on) {
        // White panes on a white background with no axis lines: no box is seen at all.
        axes.set_grid(false);
        for (plot::Axis a : xyz)
            axes.set_axis_line_color(a, Qt::transparent);
        for (plot::Axis a : xyz)
            axes.set_ticks_visible(a, false);
        return;
    }
    // The grid is left as the axes have it by default: no colour of ours is set for it.
    for (plot::Axis a : xyz)
        axes.set_axis_line_color(a, black);
    for (plot::Axis a : xyz)
        axes.set_tick_color(a, black);
    axes.set_label(plot::Axis::x, QStringLiteral("X"), axis_label_style());
    axes.set_label(plot::Axis::y, QStringLiteral("Y"), axis_label_style());
    axes.set_label(plot::Axis::z, QStringLiteral("Z"), axis_label_style());
}

}  // namespace

plot::Axes& make_plot_figure(app::RunState& state)
{
    auto figure =
        std::make_shared<plot::Figure>(QSizeF(figure_size_inch, figure_size_inch), figure_dpi);
    state.current_fig = figure;
    state.figures.push_back(figure);
    // Only dimension 3 gets 3D axes; frame_axes must later receive the same kind of axes, or the
    // narrowing throws.
    if (state.dimension == 3)
        return figure->add_axes_3d();
    return figure->add_axes_2d();
}

double max_value(const app::RunState& state)
{
    // For example, step_mean 1 and s_number 100 give 2 x 1 x 10 = 20, so every position axis runs
    // from -20 to 20.
    return 2.0 * app::to_real(state.step_mean) * std::sqrt(static_cast<double>(state.s_number));
}

void require_drawable_range(const app::RunState& state)
{
    const double half_range = max_value(state);
    // The test is written negated so that NaN, which fails every comparison, is refused along with
    // 0, negative values and infinity.
    if (!(std::isfinite(half_range) && half_range > 0.0))
        throw std::runtime_error("views: the step mean gives no finite range to draw");
}

void frame_axes(plot::Axes& axes, const app::RunState& state)
{
    const double half_range = max_value(state);
    // Any nonzero grid_flag counts as grid on.
    const bool grid_on = state.grid_flag != 0;
    switch (state.dimension) {
    case 1:
        // For 1D, the x range is the step count and only the y range uses half_range.
        frame_1d(as_axes_2d(axes), half_range, static_cast<double>(state.s_number), grid_on);
        return;
    case 2:
        frame_2d(as_axes_2d(axes), half_range, grid_on);
        return;
    default:
        frame_3d(as_axes_3d(axes), half_range, grid_on);
        return;
    }
}

void set_time_step_title(plot::Axes& axes, std::int64_t k)
{
    // Bold 12 pt Times New Roman, with k printed as is, without padding.
    axes.set_title(QStringLiteral("Time-Step = %1").arg(k),
                   plot::TextStyle{QStringLiteral("Times New Roman"), 12.0, true, Qt::black}, 1.07);
}

QColor particle_color(std::int64_t i, std::int64_t particle_count)
{
    // Clamping to 1 makes a single particle divide by 1, not 0, and take the first colour. With P
    // = 5, i = 0..4 maps to 0, 0.25, 0.5, 0.75 and 1.
    const auto last = std::max<std::int64_t>(1, particle_count - 1);
    return plot::turbo(static_cast<double>(i) / static_cast<double>(last));
}

plot::LineStyle trail_style(QColor color)
{
    plot::LineStyle style;
    style.width_pt = 0.5;
    style.color = color;
    return style;
}

plot::Axes2D& as_axes_2d(plot::Axes& axes)
{
    // A pointer dynamic_cast yields null on a mismatch, which becomes the exception instead of a
    // bad reference.
    if (auto* two = dynamic_cast<plot::Axes2D*>(&axes))
        return *two;
    throw std::invalid_argument("views: expected two-dimensional axes");
}

plot::Axes3D& as_axes_3d(plot::Axes& axes)
{
    if (auto* three = dynamic_cast<plot::Axes3D*>(&axes))
        return *three;
    throw std::invalid_argument("views: expected three-dimensional axes");
}

}  // namespace views
