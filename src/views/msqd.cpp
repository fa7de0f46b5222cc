/*
 * Builds the mean-square-displacement view: one 2D axes with the msd series as a black line with
 * circle markers, limits from the pass, grid styling and a text box with both diffusion
 * coefficients. msd_top picks a vertical limit that stays positive even when the data gives none.
 * The figure is made current and recorded in `figures` before it is shown, so Save Fig works on it
 * from then on.
 */
#include "views/msqd.h"

#include <cmath>
#include <memory>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QString>

#include "app/run_state.h"
#include "plot/axes_2d.h"
#include "plot/column.h"
#include "plot/figure.h"
#include "views/plot_frame.h"

namespace views {
namespace {

const QColor black{0x00, 0x00, 0x00};

// The top of the vertical range: the largest msd, or, when that gives no range (all zero, or
// overflowed to infinity or NaN), the largest positive finite value, else 1.
double msd_top(const std::vector<double>& msd)
{
    // Starting at 0 means negative values never raise the top, and non-finite ones are skipped:
    // {0, inf, 2.5} gives 2.5, while {0, 0} leaves top at 0 and falls back to 1.
    double top = 0.0;
    for (double value : msd)
        if (std::isfinite(value) && value > top)
            top = value;
    return top > 0.0 ? top : 1.0;
}

QString coefficients_text(double ideal, double measured)
{
    // Both values are written with three decimals, so 0.25 shows as 0.250.
    return QStringLiteral("Diffusion Coefficient\n  Theoretical = %1\n  Simulation = %2")
        .arg(QString::number(ideal, 'f', 3), QString::number(measured, 'f', 3));
}

}  // namespace

void msqd(app::RunState& state, ViewHost& host)
{
    // Cleared before anything else, so after this view Save Animation finds no current animation
    // even though one was shown before.
    state.ani.reset();
    auto figure =
        std::make_shared<plot::Figure>(QSizeF(figure_size_inch, figure_size_inch), figure_dpi);
    // Made current and recorded in the same order as make_plot_figure, before any drawing.
    state.current_fig = figure;
    state.figures.push_back(figure);
    plot::Axes2D& axes = figure->add_axes_2d();

    plot::LineStyle curve;
    curve.width_pt = 1.0;
    curve.color = black;
    curve.marker = plot::Marker::circle;
    curve.marker_diameter_pt = 3.0;
    curve.marker_face = black;
    curve.marker_edge = black;
    // The y values are msd and the point count is msd.size(); x comes from
    // plot::Column::indices().
    axes.add_line(curve).set_data(plot::Column::indices(), plot::Column::of(state.msd),
                                  state.msd.size());

    // The x range ends at s_number, while a computed pass holds s_number + 1 msd values, one for
    // each time step 0..s_number.
    axes.set_xlim(0.0, static_cast<double>(state.s_number));
    axes.set_ylim(0.0, msd_top(state.msd));
    axes.set_grid(true);
    axes.set_spine_colors(black);
    axes.set_tick_color(plot::Axis::x, black);
    axes.set_tick_color(plot::Axis::y, black);
    axes.set_grid_color(QColor(0x99, 0x99, 0x99));
    const plot::TextStyle label_style{QStringLiteral("Arial"), 12.0, false, black};
    axes.set_label(plot::Axis::x, QStringLiteral("Time Step"), label_style);
    axes.set_label(plot::Axis::y, QStringLiteral("Mean Square Displacement"), label_style);

    // No family: the plotting layer's default font, unlike the axis labels.
    axes.add_text_box(QPointF(0.03, 0.97),
                      coefficients_text(state.diff_coeff_ideal, state.diff_coeff_meas),
                      plot::TextStyle{QString(), 10.0, false, black}, 0.3, Qt::white);
    // Shown only after all styling and the text box are in place.
    host.show_figure(figure);
}

}  // namespace views
