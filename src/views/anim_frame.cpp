/*
 * Builds the animation figure and its per-frame update for the 1D, 2D and 3D cases.
 * build_anim_frame takes the walks and checks the range, makes and frames the figure, and gives
 * each particle a colour. The builder for the dimension then adds trails and markers and returns a
 * lambda. For frame f, that lambda resets the trails to steps 0..f, moves the markers to step f
 * and sets the title. The lambdas hold the axes and items by reference and the walks by shared
 * pointer.
 */
#include "views/anim_frame.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <QColor>
#include <QPointF>

#include "app/run_state.h"
#include "plot/axes_2d.h"
#include "plot/axes_3d.h"
#include "plot/column.h"
#include "plot/figure.h"
#include "sim/positions.h"
#include "views/plot_frame.h"
#include "views/walk_data.h"

namespace views {
namespace {

using Update = plot::FrameAnimation::Update;

std::size_t points_through(std::int64_t f)
{
    // A trail through step f has f + 1 points, so frame 0 draws only the start.
    return static_cast<std::size_t>(f + 1);
}

// Particles 0..count-1 at time step t, in particle order.
std::vector<QPointF> planar_positions(const sim::Positions& walks, std::size_t count,
                                      std::int64_t t)
{
    std::vector<QPointF> offsets;
    offsets.reserve(count);
    // count is the number of colours, one per particle.
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(count); ++i)
        offsets.emplace_back(walks.at(i, t, 0), walks.at(i, t, 1));
    return offsets;
}

std::vector<plot::Vec3> spatial_positions(const sim::Positions& walks, std::size_t count,
                                          std::int64_t t)
{
    std::vector<plot::Vec3> offsets;
    offsets.reserve(count);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(count); ++i)
        offsets.push_back(position(walks, i, t));
    return offsets;
}

// A one-point circle marker 2 points across, outlined in its own colour.
plot::LineStyle point_marker_style(QColor color)
{
    plot::LineStyle style;
    style.draw_line = false;
    style.color = color;
    style.marker = plot::Marker::circle;
    style.marker_diameter_pt = 2.0;
    style.marker_face = color;
    style.marker_edge = color;
    return style;
}

Update build_1d(plot::Axes2D& axes, const PositionsPtr& walks, const std::vector<QColor>& colors)
{
    std::vector<plot::Line*> lines;
    std::vector<plot::Line*> points;
    for (const QColor& color : colors) {
        lines.push_back(&axes.add_line(trail_style(color)));
        // Each particle gets a trail and then a marker line, interleaved in particle order.
        points.push_back(&axes.add_line(point_marker_style(color)));
    }
    return [&axes, walks, lines = std::move(lines), points = std::move(points)](std::int64_t f) {
        // In 1D the horizontal axis is the time step, so the marker's x is f itself. Its y is the
        // single point at f taken from track_from.
        const plot::Column step = plot::Column::of({static_cast<double>(f)});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto p = static_cast<std::int64_t>(i);
            // Column::indices supplies the x values 0, 1, 2, ..., one per time step.
            lines[i]->set_data(plot::Column::indices(), track(walks, p, 0), points_through(f));
            points[i]->set_data(step, track_from(walks, p, f, 0), 1);
        }
        set_time_step_title(axes, f);
    };
}

Update build_2d(plot::Axes2D& axes, const PositionsPtr& walks, const std::vector<QColor>& colors,
                bool trace)
{
    plot::MarkerSet& points = axes.add_scatter(particle_marker_size_pt2);
    // The markers sit at time step 0 before the first frame is drawn.
    points.set_offsets(planar_positions(*walks, colors.size(), 0));
    points.set_colors(colors);
    if (!trace) {
        // Without trace, only the marker set is created and moved each frame.
        return [&axes, &points, walks, count = colors.size()](std::int64_t f) {
            points.set_offsets(planar_positions(*walks, count, f));
            set_time_step_title(axes, f);
        };
    }
    std::vector<plot::Line*> lines;
    for (const QColor& color : colors)
        lines.push_back(&axes.add_line(trail_style(color)));
    return [&axes, &points, walks, lines = std::move(lines)](std::int64_t f) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto p = static_cast<std::int64_t>(i);
            lines[i]->set_data(track(walks, p, 0), track(walks, p, 1), points_through(f));
        }
        // lines.size() equals the number of colours, so every particle's marker is moved.
        points.set_offsets(planar_positions(*walks, lines.size(), f));
        set_time_step_title(axes, f);
    };
}

Update build_3d(plot::Axes3D& axes, const PositionsPtr& walks, const std::vector<QColor>& colors,
                bool trace)
{
    plot::MarkerSet3D& points = axes.add_scatter(particle_marker_size_pt2);
    // As in 2D, the markers start at time step 0.
    points.set_offsets(spatial_positions(*walks, colors.size(), 0));
    points.set_colors(colors);
    if (!trace) {
        return [&axes, &points, walks, count = colors.size()](std::int64_t f) {
            points.set_offsets(spatial_positions(*walks, count, f));
            set_time_step_title(axes, f);
        };
    }
    std::vector<plot::Line3D*> lines;
    for (const QColor& color : colors)
        lines.push_back(&axes.add_line(trail_style(color)));
    return [&axes, &points, walks, lines = std::move(lines)](std::int64_t f) {
        points.set_offsets(spatial_positions(*walks, lines.size(), f));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto p = static_cast<std::int64_t>(i);
            lines[i]->set_data(track(walks, p, 0), track(walks, p, 1), track(walks, p, 2),
                               points_through(f));
        }
        set_time_step_title(axes, f);
    };
}

}  // namespace

AnimFrame build_anim_frame(app::RunState& state)
{
    // The update reads the walks of this pass for as long as its figure lives; holding them
    // here means an animation can never read a later pass's array.
    const PositionsPtr walks = walks_through(state, state.frame_number);
    // Both walks_through and this check run before the figure exists, so a throw leaves
    // current_fig unchanged.
    require_drawable_range(state);

    plot::Axes& axes = make_plot_figure(state);
    // make_plot_figure has just set current_fig, so this captures the new figure.
    AnimFrame built{state.current_fig, {}};
    frame_axes(axes, state);

    std::vector<QColor> colors;
    // Each colour depends on both the particle index and the particle count.
    for (std::int64_t i = 0; i < state.p_number; ++i)
        colors.push_back(particle_color(i, state.p_number));

    // Only trace_flag 1 draws trails in 2D and 3D; 1D draws them always.
    const bool trace = state.trace_flag == 1;
    switch (state.dimension) {
    case 1:
        built.update = build_1d(as_axes_2d(axes), walks, colors);
        break;
    case 2:
        built.update = build_2d(as_axes_2d(axes), walks, colors, trace);
        break;
    // Any dimension other than 1 or 2 takes the 3D path.
    default:
        built.update = build_3d(as_axes_3d(axes), walks, colors, trace);
        break;
    }
    return built;
}

}  // namespace views
