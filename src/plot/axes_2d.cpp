// Axes2D: limits, spines, ticks, grid, labels and the drawing of a 2D axes box with its artists.

#include "plot/axes_2d.h"

#include <algorithm>
#include <cmath>

#include "plot/checks.h"
#include "plot/renderer.h"
#include "plot/ticks.h"

namespace plot {

namespace {

// Frame looks in points, as in print.
constexpr double frame_width_pt = 0.8;
// Tick length, the tick-to-label gap and the label gap are all in points, and draw converts them
// with points_to_pixels so they keep their printed size at any dpi.
constexpr double tick_length_pt = 3.5;
constexpr double tick_pad_pt = 3.5;
constexpr double label_pad_pt = 4.0;
constexpr double tick_label_size_pt = 10.0;

// This relies on the enum order left, right, bottom, top matching the positions in spines_.
std::size_t side_index(Side side)
{
    return static_cast<std::size_t>(side);
}

}  // namespace

// Validation comes first, so after a rejected pair the old limits stay unchanged.
void Axes2D::set_xlim(double lo, double hi)
{
    require_limits(lo, hi);
    xlim_ = {lo, hi};
}

void Axes2D::set_ylim(double lo, double hi)
{
    require_limits(lo, hi);
    ylim_ = {lo, hi};
}

void Axes2D::set_spine_color(Side side, QColor color)
{
    spines_[side_index(side)] = color;
}

void Axes2D::set_spine_colors(QColor color)
{
    spines_.fill(color);
}

QColor Axes2D::spine_color(Side side) const
{
    return spines_[side_index(side)];
}

// Both overloads throw for Axis::z before choosing, so a z-axis call never falls through to x or
// y.
const Axes2D::AxisLook& Axes2D::look(Axis axis) const
{
    require(axis != Axis::z, "2D axes have no z axis");
    return axis == Axis::x ? x_ : y_;
}

Axes2D::AxisLook& Axes2D::look(Axis axis)
{
    require(axis != Axis::z, "2D axes have no z axis");
    return axis == Axis::x ? x_ : y_;
}

void Axes2D::set_ticks_visible(Axis axis, bool visible)
{
    look(axis).ticks = visible;
}

bool Axes2D::ticks_visible(Axis axis) const
{
    return look(axis).ticks;
}

void Axes2D::set_tick_color(Axis axis, QColor color)
{
    look(axis).tick_color = color;
}

QColor Axes2D::tick_color(Axis axis) const
{
    return look(axis).tick_color;
}

// The style is checked before anything is moved, so a rejected call leaves the label and its style
// as they were.
void Axes2D::set_label(Axis axis, QString text, TextStyle style)
{
    require_style(style);
    AxisLook& l = look(axis);
    l.label = std::move(text);
    l.label_style = std::move(style);
}

const QString& Axes2D::label(Axis axis) const
{
    return look(axis).label;
}

void Axes2D::draw(Renderer& renderer, const QRectF& figure_px) const
{
    const double x_span = xlim_.second - xlim_.first;
    const double y_span = ylim_.second - ylim_.first;
    // With equal aspect the box's height over width equals y_span over x_span: limits 0..10 by
    // 0..5 give 0.5, a box half as tall as wide. Otherwise 0 lets place_box use the whole area.
    const QRectF box = place_box(renderer, figure_px, equal_aspect_ ? y_span / x_span : 0.0);
    // The box, the limits and the absence of a 3D projection must be set before any data_to_device
    // call below.
    renderer.set_axes_box(box);
    renderer.set_data_limits(xlim_, ylim_);
    renderer.set_projection(nullptr);

    // This converts pixels to points: at 400 dpi one pixel is 0.18 pt, so a 1000-pixel-wide box is
    // passed to make_ticks as 180 pt.
    const double px_to_pt = 72.0 / renderer.dpi();
    const Ticks x_ticks =
        make_ticks(xlim_.first, xlim_.second, box.width() * px_to_pt, tick_label_size_pt, true);
    const Ticks y_ticks =
        make_ticks(ylim_.first, ylim_.second, box.height() * px_to_pt, tick_label_size_pt, false);

    // Grid lines are drawn first, so the data drawn next lies over them. Each line spans the whole
    // box at a tick value.
    if (grid_) {
        for (double x : x_ticks.values) {
            const double px = renderer.data_to_device(x, 0.0).x();
            renderer.draw_crisp_line({px, box.top()}, {px, box.bottom()}, grid_color_,
                                     frame_width_pt);
        }
        for (double y : y_ticks.values) {
            const double py = renderer.data_to_device(0.0, y).y();
            renderer.draw_crisp_line({box.left(), py}, {box.right(), py}, grid_color_,
                                     frame_width_pt);
        }
    }

    // Whole pixels, so the clip stays a cheap rectangle for the rasterizer.
    renderer.set_clip(QRect(
        QPoint(static_cast<int>(std::round(box.left())), static_cast<int>(std::round(box.top()))),
        QPoint(static_cast<int>(std::round(box.right())) - 1,
               static_cast<int>(std::round(box.bottom())) - 1)));
    // Only data artists are drawn here, clipped to the box; text boxes wait until after the frame
    // and labels.
    for (const auto& artist : artists())
        if (!dynamic_cast<const TextBox*>(artist.get()))
            artist->draw(renderer);
    // The clip is lifted before the spines and tick labels, which lie on or outside the box edge.
    renderer.clear_clip();

    // Spines follow the data, so a line running along a limit does not hide the frame.
    renderer.draw_crisp_line(box.topLeft(), box.bottomLeft(), spines_[side_index(Side::left)],
                             frame_width_pt);
    renderer.draw_crisp_line(box.topRight(), box.bottomRight(), spines_[side_index(Side::right)],
                             frame_width_pt);
    renderer.draw_crisp_line(box.bottomLeft(), box.bottomRight(), spines_[side_index(Side::bottom)],
                             frame_width_pt);
    renderer.draw_crisp_line(box.topLeft(), box.topRight(), spines_[side_index(Side::top)],
                             frame_width_pt);

    const double tick_px = renderer.points_to_pixels(tick_length_pt);
    const double pad_px = renderer.points_to_pixels(tick_pad_pt);
    const double label_pad_px = renderer.points_to_pixels(label_pad_pt);

    double below = 0.0;  // room the x tick labels take under the box
    if (x_.ticks) {
        TextStyle style{{}, tick_label_size_pt, false, x_.tick_color};
        double label_height = 0.0;
        for (std::size_t i = 0; i < x_ticks.values.size(); ++i) {
            const double px = renderer.data_to_device(x_ticks.values[i], 0.0).x();
            renderer.draw_crisp_line({px, box.bottom()}, {px, box.bottom() + tick_px},
                                     x_.tick_color, frame_width_pt);
            const QRectF r = renderer.draw_text({px, box.bottom() + tick_px + pad_px},
                                                x_ticks.labels[static_cast<qsizetype>(i)], style,
                                                HAlign::center, VAlign::top);
            label_height = std::max(label_height, r.height());
        }
        // The tallest x tick label sets how far below the box the x axis label and the multiplier
        // go.
        below = tick_px + pad_px + label_height;
        if (!x_ticks.multiplier.isEmpty())
            renderer.draw_text({box.right(), box.bottom() + below + pad_px}, x_ticks.multiplier,
                               style, HAlign::right, VAlign::top);
    }

    double beside = 0.0;  // room the y tick labels take left of the box
    if (y_.ticks) {
        TextStyle style{{}, tick_label_size_pt, false, y_.tick_color};
        double label_width = 0.0;
        for (std::size_t i = 0; i < y_ticks.values.size(); ++i) {
            const double py = renderer.data_to_device(0.0, y_ticks.values[i]).y();
            renderer.draw_crisp_line({box.left() - tick_px, py}, {box.left(), py}, y_.tick_color,
                                     frame_width_pt);
            const QRectF r = renderer.draw_text({box.left() - tick_px - pad_px, py},
                                                y_ticks.labels[static_cast<qsizetype>(i)], style,
                                                HAlign::right, VAlign::center);
            label_width = std::max(label_width, r.width());
        }
        // The widest y tick label sets how far left of the box the y axis label goes.
        beside = tick_px + pad_px + label_width;
        if (!y_ticks.multiplier.isEmpty())
            renderer.draw_text({box.left(), box.top() - pad_px}, y_ticks.multiplier, style,
                               HAlign::left, VAlign::bottom);
    }

    // When the x ticks are hidden, below stays 0 and the label sits just label_pad under the box.
    if (!x_.label.isEmpty())
        renderer.draw_text({box.center().x(), box.bottom() + below + label_pad_px}, x_.label,
                           x_.label_style, HAlign::center, VAlign::top);
    // The y label is rotated by 90 degrees, centred on the box's height, and placed left of the
    // tick labels.
    if (!y_.label.isEmpty())
        renderer.draw_text({box.left() - beside - label_pad_px, box.center().y()}, y_.label,
                           y_.label_style, HAlign::center, VAlign::bottom, 90.0);

    // This second pass over the same list draws only text boxes, unclipped, so they show above the
    // data, grid and frame.
    for (const auto& artist : artists())
        if (dynamic_cast<const TextBox*>(artist.get()))
            artist->draw(renderer);

    // The title uses the same box that place_box fitted, which keeps it inside the figure.
    draw_title(renderer, box);
}

}  // namespace plot
