/*
 * Draws a still figure of all walks at time step frame_number. Each particle gets its trail
 * through that step and a one-point marker set of its own; the trail is always drawn in 1D and
 * only with trace on in 2D and 3D. The axes are then framed and titled, and the figure is shown.
 */
#include "views/freeze_frame.h"

#include <cstdint>
#include <vector>

#include <QColor>
#include <QPointF>

#include "app/run_state.h"
#include "plot/axes_2d.h"
#include "plot/axes_3d.h"
#include "plot/figure.h"
#include "sim/positions.h"
#include "views/plot_frame.h"
#include "views/walk_data.h"

namespace views {
namespace {

void add_particle_1d(plot::Axes2D& axes, const PositionsPtr& walks, std::int64_t i, std::int64_t k,
                     QColor color)
{
    // k + 1 points cover time steps 0..k.
    axes.add_line(trail_style(color))
        .set_data(plot::Column::indices(), track(walks, i, 0), static_cast<std::size_t>(k + 1));
    plot::MarkerSet& marker = axes.add_scatter(particle_marker_size_pt2);
    // In 1D the marker's x is the time step k and its y is the position.
    marker.set_offsets({QPointF(static_cast<double>(k), walks->at(i, k, 0))});
    marker.set_colors({color});
}

void add_particle_2d(plot::Axes2D& axes, const PositionsPtr& walks, std::int64_t i, std::int64_t k,
                     QColor color, bool trace)
{
    if (trace)
        axes.add_line(trail_style(color))
            .set_data(track(walks, i, 0), track(walks, i, 1), static_cast<std::size_t>(k + 1));
    plot::MarkerSet& marker = axes.add_scatter(particle_marker_size_pt2);
    marker.set_offsets({QPointF(walks->at(i, k, 0), walks->at(i, k, 1))});
    marker.set_colors({color});
}

void add_particle_3d(plot::Axes3D& axes, const PositionsPtr& walks, std::int64_t i, std::int64_t k,
                     QColor color, bool trace)
{
    if (trace)
        axes.add_line(trail_style(color))
            .set_data(track(walks, i, 0), track(walks, i, 1), track(walks, i, 2),
                      static_cast<std::size_t>(k + 1));
    plot::MarkerSet3D& marker = axes.add_scatter(particle_marker_size_pt2);
    marker.set_offsets({position(*walks, i, k)});
    marker.set_colors({color});
}

}  // namespace

void freeze_frame(app::RunState& state, ViewHost& host)
{
    // The current animation is dropped before the settings are asked for, so a refused dialog
    // still leaves ani empty.
    state.ani.reset();
    if (!host.take_view_settings(false))
        return;
    const std::int64_t k = state.frame_number;
    const PositionsPtr walks = walks_through(state, k);
    require_drawable_range(state);

    plot::Axes& axes = make_plot_figure(state);
    const std::int64_t particles = state.p_number;
    const bool trace = state.trace_flag == 1;
    // Unlike the animation view, each particle here gets its own marker set.
    for (std::int64_t i = 0; i < particles; ++i) {
        const QColor color = particle_color(i, particles);
        switch (state.dimension) {
        case 1:
            add_particle_1d(as_axes_2d(axes), walks, i, k, color);
            break;
        case 2:
            add_particle_2d(as_axes_2d(axes), walks, i, k, color, trace);
            break;
        default:
            add_particle_3d(as_axes_3d(axes), walks, i, k, color, trace);
            break;
        }
    }
    // The axes are framed after the items are added here, while the animation frames them before.
    frame_axes(axes, state);
    set_time_step_title(axes, k);
    // The figure shown is current_fig, which make_plot_figure set above.
    host.show_figure(state.current_fig);
}

}  // namespace views
