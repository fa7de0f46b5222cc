#pragma once
// The plot frame shared by the still picture and the animation: the new figure with its one axes
// for the current dimension, the fixed limits from the whole pass, the axes styling with and
// without grid lines, the time-step title, the particle colour and the looks of trails and
// particle markers. Free functions on the GUI thread; they keep no state of their own.

#include <cstdint>

#include <QColor>

#include "plot/style.h"

namespace app {
struct RunState;
}  // namespace app

namespace plot {
class Axes;
class Axes2D;
class Axes3D;
}  // namespace plot

namespace views {

// The figure before a surface resizes it: 540 x 540 px, the graph window's plot area.
inline constexpr double figure_size_inch = 5.4;
inline constexpr double figure_dpi = 100.0;

// Marker area in square points: sqrt(10) points across.
inline constexpr double particle_marker_size_pt2 = 10.0;

// Makes a new figure holding one axes (2D for dimension 1 or 2, 3D for 3), makes it
// `current_fig` at once and records it in `figures`. Returns the axes, owned by that figure.
plot::Axes& make_plot_figure(app::RunState& state);

// Half the range of every position axis: 2 x step_mean x sqrt(N), from the whole pass so that
// every picture and frame of a pass shares its limits.
double max_value(const app::RunState& state);

// Throws std::runtime_error when max_value gives no range to draw (a mean so large that it
// overflows), so that a view can refuse before it makes anything.
void require_drawable_range(const app::RunState& state);

// Sets limits, aspect, (3D) background, panes and cubic box, then the styling for `grid_flag`;
// grid on adds the zero lines (2D axes) and the axis labels. `axes` must be of the kind that
// make_plot_figure made for `state.dimension`; std::invalid_argument otherwise.
void frame_axes(plot::Axes& axes, const app::RunState& state);

// "Time-Step = {k}" above the axes, replacing the earlier title.
void set_time_step_title(plot::Axes& axes, std::int64_t k);

// Turbo at i / max(1, P - 1): the first particle takes the map's first colour, the last its last.
QColor particle_color(std::int64_t i, std::int64_t particle_count);

// A solid 0.5 pt line in the particle colour.
plot::LineStyle trail_style(QColor color);

// The axes that make_plot_figure made, seen as what they are; std::invalid_argument otherwise.
plot::Axes2D& as_axes_2d(plot::Axes& axes);
plot::Axes3D& as_axes_3d(plot::Axes& axes);

}  // namespace views
