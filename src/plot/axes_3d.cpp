// Axes3D: the box with its panes, grid, axis lines, ticks and labels, and its artists drawn far to
// near. Items beyond the limits are not cut at the box; the axes area confines them.

#include "plot/axes_3d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QPolygonF>

#include "plot/checks.h"
#include "plot/projection_3d.h"
#include "plot/renderer.h"
#include "plot/ticks.h"

namespace plot {

namespace {

// Sizes in points: tick lengths and pads go through points_to_pixels, the widths go to
// renderer.pen, and the tick-label size is both the label font size and the size passed to
// make_ticks.
constexpr double frame_width_pt = 0.8;
constexpr double tick_length_pt = 3.5;
constexpr double tick_pad_pt = 3.5;
constexpr double label_pad_pt = 6.0;
constexpr double tick_label_size_pt = 10.0;
// Share of the axes area the box outline takes; the rest is room for ticks and labels.
constexpr double box_fill = 0.84;
// One grey is used for the grid lines of all three axes.
const QColor grid_color{0xb0, 0xb0, 0xb0};

// draw reads axes_[0], [1] and [2] as x, y and z, so an Axis value must be the index of its own
// entry.
std::size_t index_of(Axis axis)
{
    return static_cast<std::size_t>(axis);
}

// Any k other than 0 or 1 selects z. The reference lets the point lambda in draw assign each
// coordinate by index.
double& component(Vec3& v, int k)
{
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

// Falls back to (0, 1), which points down the screen in Qt device coordinates, when the vector is
// too short to normalise. An example is an axis edge whose midpoint projects onto the box centre.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : QPointF(0.0, 1.0);
}

}  // namespace

void Axes3D::set_lim(Axis axis, double lo, double hi)
{
    // The check throws before anything is stored, so a rejected call keeps the old limits. Because
    // of it, hi - lo is never zero when to_box divides by it.
    require_limits(lo, hi);
    axes_[index_of(axis)].lim = {lo, hi};
}

Axes3D::Limits Axes3D::lim(Axis axis) const
{
    return axes_[index_of(axis)].lim;
}

void Axes3D::set_box_aspect(double x, double y, double z)
{
    // All three values are checked before any is stored, so a rejected call leaves the old aspect
    // in place.
    for (double a : {x, y, z})
        require(std::isfinite(a) && a > 0.0, "box aspect must be positive and finite");
    box_aspect_ = {x, y, z};
}

void Axes3D::set_pane_color(Axis axis, QColor color)
{
    axes_[index_of(axis)].pane = color;
}

QColor Axes3D::pane_color(Axis axis) const
{
    return axes_[index_of(axis)].pane;
}

void Axes3D::set_axis_line_color(Axis axis, QColor color)
{
    axes_[index_of(axis)].line = color;
}

QColor Axes3D::axis_line_color(Axis axis) const
{
    return axes_[index_of(axis)].line;
}

void Axes3D::set_ticks_visible(Axis axis, bool visible)
{
    axes_[index_of(axis)].ticks = visible;
}

bool Axes3D::ticks_visible(Axis axis) const
{
    return axes_[index_of(axis)].ticks;
}

void Axes3D::set_tick_color(Axis axis, QColor color)
{
    axes_[index_of(axis)].tick_color = color;
}

QColor Axes3D::tick_color(Axis axis) const
{
    return axes_[index_of(axis)].tick_color;
}

void Axes3D::set_label(Axis axis, QString text, TextStyle style)
{
    // The style is checked before the text is moved in, so a rejected style leaves both the old
    // label and its style unchanged.
    require_style(style);
    axes_[index_of(axis)].label = std::move(text);
    axes_[index_of(axis)].label_style = std::move(style);
}

const QString& Axes3D::label(Axis axis) const
{
    return axes_[index_of(axis)].label;
}

void Axes3D::set_view(double elevation_deg, double azimuth_deg)
{
    // Any finite angles are accepted and stored as given.
    require(std::isfinite(elevation_deg) && std::isfinite(azimuth_deg),
            "view angles must be finite");
    elevation_deg_ = elevation_deg;
    azimuth_deg_ = azimuth_deg;
}

void Axes3D::draw(Renderer& renderer, const QRectF& figure_px) const
{
    // The box is the axes area in device pixels. It becomes the renderer's axes box, the
    // background, the centre for the viewport and, below, the clip rectangle.
    const QRectF box = place_box(renderer, figure_px, 1.0);
    renderer.set_axes_box(box);
    QPainter& painter = renderer.painter();
    if (background_.alpha() > 0)
        painter.fillRect(box, background_);

    // A new projection is built on every draw from the current limits, aspect and view, so setters
    // take effect at the next draw.
    Projection3D projection({axes_[0].lim, axes_[1].lim, axes_[2].lim}, box_aspect_, elevation_deg_,
                            azimuth_deg_);
    const QPointF extent = projection.half_extent();
    // The scale fits the projected box into both the width and the height, then keeps box_fill of
    // it. For a 400 x 300 px box with half extent (1.5, 1.0): 400/3 = 133.3 and 300/2 = 150, the
    // minimum is 133.3, and 0.84 x 133.3 = 112 px per unit.
    projection.set_viewport(box.center(), box_fill * std::min(box.width() / (2.0 * extent.x()),
                                                              box.height() / (2.0 * extent.y())));
    const auto& half = projection.half_edges();
    const Vec3& eye = projection.eye();
    // Per axis, the box coordinate of the side away from the viewer (where the pane is) and of
    // the side towards the viewer.
    std::array<double, 3> far{};
    std::array<double, 3> near{};
    for (int k = 0; k < 3; ++k) {
        // A viewer on the + side of an axis (eye component >= 0, so 0 counts as +) sees the - side
        // as far. For example, eye.x = 0.5 gives far[0] = -half[0] and near[0] = +half[0].
        const double toward = k == 0 ? eye.x : k == 1 ? eye.y : eye.z;
        far[k] = toward >= 0.0 ? -half[k] : half[k];
        near[k] = -far[k];
    }
    // k, j and m must be 0, 1 and 2 in some order; a repeated index would leave one coordinate at
    // Vec3's default.
    auto point = [&](int k, double along, int j, double at_j, int m, double at_m) {
        Vec3 v;
        component(v, k) = along;
        component(v, j) = at_j;
        component(v, m) = at_m;
        return projection.box_to_device(v);
    };

    // Panes: the three back walls.
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        const QColor& color = axes_[static_cast<std::size_t>(k)].pane;
        // A fully transparent pane is skipped, not painted.
        if (color.alpha() == 0)
            continue;
        // The two other axes in cyclic order: k = 0 gives j = 1 and m = 2, and k = 2 gives j = 0
        // and m = 1.
        const int j = (k + 1) % 3;
        const int m = (k + 2) % 3;
        const QPolygonF wall{
            point(k, far[k], j, -half[j], m, -half[m]), point(k, far[k], j, half[j], m, -half[m]),
            point(k, far[k], j, half[j], m, half[m]), point(k, far[k], j, -half[j], m, half[m])};
        painter.setBrush(color);
        painter.drawPolygon(wall);
    }
    // Resetting the brush keeps the lines and text drawn later from being filled with the last
    // pane colour.
    painter.setBrush(Qt::NoBrush);

    // The edge each axis is drawn along: x and y on the floor towards the viewer, z on the
    // vertical silhouette edge further left.
    std::array<std::pair<QPointF, QPointF>, 3> edges;
    edges[0] = {point(0, -half[0], 1, near[1], 2, far[2]),
                point(0, half[0], 1, near[1], 2, far[2])};
    edges[1] = {point(1, -half[1], 0, near[0], 2, far[2]),
                point(1, half[1], 0, near[0], 2, far[2])};
    {
        // The two candidate z edges are near x with far y, and far x with near y. The one whose
        // lower end lies further left on screen wins; a tie keeps a.
        const auto a = std::make_pair(point(2, -half[2], 0, near[0], 1, far[1]),
                                      point(2, half[2], 0, near[0], 1, far[1]));
        const auto b = std::make_pair(point(2, -half[2], 0, far[0], 1, near[1]),
                                      point(2, half[2], 0, far[0], 1, near[1]));
        edges[2] = a.first.x() <= b.first.x() ? a : b;
    }

    // Edge lengths go to make_ticks in points, not pixels, so the same figure gets the same ticks
    // at any dpi. For example, at 100 dpi a 300 px edge is 216 pt.
    const double px_to_pt = 72.0 / renderer.dpi();
    std::array<Ticks, 3> ticks;
    for (int k = 0; k < 3; ++k) {
        const auto& [a, b] = edges[static_cast<std::size_t>(k)];
        const auto [lo, hi] = axes_[static_cast<std::size_t>(k)].lim;
        ticks[static_cast<std::size_t>(k)] = make_ticks(
            lo, hi, std::hypot(b.x() - a.x(), b.y() - a.y()) * px_to_pt, tick_label_size_pt, true);
    }
    // Maps a data value linearly from [lo, hi] to [-half, +half]. With limits 0..10 and half 2, v
    // = 2.5 gives -2 + 0.25 x 4 = -1.
    auto to_box = [&](int k, double v) {
        const auto [lo, hi] = axes_[static_cast<std::size_t>(k)].lim;
        return -half[k] + (v - lo) / (hi - lo) * 2.0 * half[k];
    };

    // Grid lines across the two walls that run along each axis, at its ticks.
    if (grid_) {
        painter.setPen(renderer.pen(grid_color, frame_width_pt));
        for (int k = 0; k < 3; ++k) {
            for (double t : ticks[static_cast<std::size_t>(k)].values) {
                const double u = to_box(k, t);
                // The two walls that contain axis k lie at the far side of each other axis j. A
                // grid line runs across each wall along the remaining axis m = 3 - k - j.
                for (int j : {(k + 1) % 3, (k + 2) % 3}) {
                    const int m = 3 - k - j;
                    painter.drawLine(point(k, u, j, far[j], m, -half[m]),
                                     point(k, u, j, far[j], m, half[m]));
                }
            }
        }
    }

    // Axis lines, ticks and labels, pointing away from the box centre.
    const double tick_px = renderer.points_to_pixels(tick_length_pt);
    const double pad_px = renderer.points_to_pixels(tick_pad_pt);
    const double label_pad_px = renderer.points_to_pixels(label_pad_pt);
    auto place_text = [&](QPointF from, QPointF dir, double offset, const QString& text,
                          const TextStyle& style) {
        const QSizeF size = renderer.text_size(text, style);
        // |dx| w/2 + |dy| h/2 is how far the text rectangle reaches from its centre along dir. The
        // corner nearest `from` therefore sits exactly `offset` away. The returned depth is what
        // the next text must clear; for dir (0, 1) and 40 x 12 px text, reach is 6 and the depth
        // is 12.
        const double reach =
            std::abs(dir.x()) * size.width() / 2.0 + std::abs(dir.y()) * size.height() / 2.0;
        const QPointF center = from + dir * (offset + reach);
        renderer.draw_text(center - QPointF(size.width() / 2.0, size.height() / 2.0), text, style,
                           HAlign::left, VAlign::top);
        return 2.0 * reach;
    };
    for (int k = 0; k < 3; ++k) {
        const AxisLook& look = axes_[static_cast<std::size_t>(k)];
        const auto& [a, b] = edges[static_cast<std::size_t>(k)];
        if (look.line.alpha() > 0) {
            painter.setPen(renderer.pen(look.line, frame_width_pt));
            painter.drawLine(a, b);
        }
        const QPointF along = unit(b - a);
        QPointF out = (a + b) / 2.0 - box.center();
        // Removing the part of the midpoint-to-centre vector along the edge leaves the outward
        // normal of the edge. Ticks and labels point in that direction.
        out = unit(out - along * QPointF::dotProduct(out, along));
        double used = 0.0;
        if (look.ticks) {
            const TextStyle style{{}, tick_label_size_pt, false, look.tick_color};
            const Ticks& t = ticks[static_cast<std::size_t>(k)];
            double widest = 0.0;
            for (std::size_t i = 0; i < t.values.size(); ++i) {
                // This is (t - lo) / (hi - lo), the tick's fraction of the way from a to b.
                const double f = (to_box(k, t.values[i]) + half[k]) / (2.0 * half[k]);
                const QPointF at = a + (b - a) * f;
                // A transparent tick colour hides only the tick marks; the labels are still
                // placed.
                if (look.tick_color.alpha() > 0) {
                    painter.setPen(renderer.pen(look.tick_color, frame_width_pt));
                    painter.drawLine(at, at + out * tick_px);
                }
                // widest is the deepest tick label along out. The multiplier and the axis label
                // are pushed beyond it.
                widest = std::max(widest, place_text(at, out, tick_px + pad_px,
                                                     t.labels[static_cast<qsizetype>(i)], style));
            }
            if (!t.multiplier.isEmpty())
                place_text(b, out, tick_px + pad_px + widest + pad_px, t.multiplier, style);
            used = tick_px + pad_px + widest;
        }
        if (!look.label.isEmpty())
            place_text((a + b) / 2.0, out, used + label_pad_px, look.label, look.label_style);
    }

    // Artists, far to near.
    std::vector<std::pair<double, const Artist*>> order;
    order.reserve(artists().size());
    for (const auto& artist : artists()) {
        double depth = 0.0;
        // Only Line3D and MarkerSet3D report a depth; any other artist sorts at depth 0.
        if (const auto* line = dynamic_cast<const Line3D*>(artist.get()))
            depth = line->mean_depth(projection);
        else if (const auto* markers = dynamic_cast<const MarkerSet3D*>(artist.get()))
            depth = markers->mean_depth(projection);
        order.emplace_back(depth, artist.get());
    }
    // Ascending depth is drawn first. The stable sort keeps insertion order among equal depths,
    // including all the artists at 0.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    // Whole pixels, so the clip stays a cheap rectangle for the rasterizer.
    renderer.set_clip(QRect(
        QPoint(static_cast<int>(std::round(box.left())), static_cast<int>(std::round(box.top()))),
        QPoint(static_cast<int>(std::round(box.right())) - 1,
               static_cast<int>(std::round(box.bottom())) - 1)));
    // The projection is a local of this call. It is handed over only for the artists' draw and
    // cleared before returning, so the renderer does not keep a pointer to it.
    renderer.set_projection(&projection);
    for (const auto& [depth, artist] : order)
        artist->draw(renderer);
    renderer.set_projection(nullptr);
    renderer.clear_clip();

    // The title comes after the clip is cleared, so it is not confined to the box.
    draw_title(renderer, box);
}

}  // namespace plot
