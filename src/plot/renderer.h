#pragma once
// Renderer: what an artist draws with. A thin wrapper around the QPainter, the resolution in dots
// per inch and the transforms data -> axes fraction -> device pixels. Sizes given to it are in
// points (1/72 inch) unless a name says px. Made on the stack for one draw; GUI thread only (it
// may hand part of a long run of thin lines to a helper thread while it draws the rest itself).

#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "plot/style.h"
#include "plot/thin_lines.h"

namespace plot {

class Projection3D;

enum class HAlign { left, center, right };
enum class VAlign { top, center, baseline, bottom };

// The colour of marker i of a set: one colour each, or one for all, cycled if fewer; black if none.
inline QColor marker_color(const std::vector<QColor>& colors, std::size_t i)
{
    return colors.empty() ? QColor(Qt::black) : colors[i % colors.size()];
}

class Renderer {
public:
    Renderer(QPainter& painter, double dpi);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The painter, with every line drawn so far in its pixels.
    QPainter& painter()
    {
        flush_lines();
        return painter_;
    }
    double dpi() const { return dpi_; }
    double points_to_pixels(double pt) const { return pt * dpi_ / 72.0; }

    // The axes box in device pixels; axes fraction (0, 0) is its lower-left corner.
    void set_axes_box(const QRectF& box_px) { box_ = box_px; }
    const QRectF& axes_box() const { return box_; }
    QPointF axes_to_device(QPointF frac) const
    {
        return {box_.left() + frac.x() * box_.width(), box_.bottom() - frac.y() * box_.height()};
    }

    // The data limits of 2D axes; data_to_device maps them onto the axes box.
    void set_data_limits(std::pair<double, double> x, std::pair<double, double> y);
    QPointF data_to_device(double x, double y) const
    {
        return {x_offset_ + x * x_scale_, y_offset_ + y * y_scale_};
    }

    // The projection of 3D axes while they draw their artists; null otherwise.
    void set_projection(const Projection3D* projection) { projection_ = projection; }
    const Projection3D* projection() const { return projection_; }

    // Confines drawing to a rectangle of whole device pixels until clear_clip(), which also
    // restores the painter's pen and brush.
    void set_clip(const QRect& clip_px);
    void clear_clip();

    // The font of a text style at this resolution (family default: DejaVu Sans).
    QFont font(const TextStyle& style) const;
    QPen pen(const QColor& color, double width_pt) const;

    // Text anchored at a device point; returns the rectangle it covers. `rotation_deg` turns it
    // counter-clockwise about the anchor.
    QRectF draw_text(QPointF anchor_px, const QString& text, const TextStyle& style, HAlign h,
                     VAlign v, double rotation_deg = 0.0);
    QSizeF text_size(const QString& text, const TextStyle& style) const;

    // A straight axis-aligned line snapped to the pixel grid so thin frame lines stay crisp.
    void draw_crisp_line(QPointF a_px, QPointF b_px, const QColor& color, double width_pt);

    // Draws the polyline of `count` device points given by point_at(i), with the current pen.
    // Consecutive points in the same device pixel are merged, non-finite points break the line
    // and far-away segments are cut at a guard band around the device, so a long trail costs
    // what the pixels it touches cost.
    template <class PointAt> void draw_polyline(std::size_t count, PointAt&& point_at)
    {
        begin_polyline(count);
        for (std::size_t i = 0; i < count; ++i)
            add_polyline_point(point_at(i));
        end_polyline();
    }

    // Filled circles of one diameter at device points; `color_at(i)` gives each face colour.
    // Circles wholly outside the clip are skipped, as is a circle on the same pixel as the one
    // before it in the same colour.
    template <class PointAt, class ColorAt>
    void draw_dots(std::size_t count, double diameter_px, PointAt&& point_at, ColorAt&& color_at)
    {
        begin_dots(diameter_px);
        for (std::size_t i = 0; i < count; ++i)
            add_dot(point_at(i), color_at(i));
    }

    // A line in its style through `count` device points: the polyline, then a circle marker at
    // every point if the style asks for one.
    template <class PointAt>
    void draw_line(const LineStyle& style, std::size_t count, PointAt&& point_at)
    {
        if (style.draw_line && style.width_pt > 0.0 && style.color.alpha() > 0) {
            painter_.setPen(pen(style.color, style.width_pt));
            draw_polyline(count, point_at);
        }
        if (style.marker == Marker::circle) {
            QPolygonF centers;
            centers.reserve(static_cast<qsizetype>(count));
            for (std::size_t i = 0; i < count; ++i)
                centers.append(point_at(i));
            draw_circle_markers(centers, style.marker_diameter_pt, style.marker_face,
                                style.marker_edge, style.marker_edge_width_pt);
        }
    }

    // Circle markers with a face and an edge (for markers on lines).
    void draw_circle_markers(const QPolygonF& centers_px, double diameter_pt, const QColor& face,
                             const QColor& edge, double edge_width_pt);

private:
    void begin_polyline(std::size_t count);
    void add_polyline_point(QPointF p);
    void end_polyline();
    void flush_polyline();
    void flush_lines();
    void queue_point(FixedPoint p);
    void end_run();
    void start_helper();
    void reset_queue();
    void push_reduced(QPointF p);
    void begin_dots(double diameter_px);
    void add_dot(QPointF center, const QColor& color);

    QPainter& painter_;
    double dpi_;
    QRectF box_;
    double x_scale_ = 1.0;
    double x_offset_ = 0.0;
    double y_scale_ = 1.0;
    double y_offset_ = 0.0;
    const Projection3D* projection_ = nullptr;

    // Polyline state, reused from line to line to avoid reallocations. Lines the painter draws
    // are reduced into poly_. Thin lines drawn into an image are queued instead, their points in
    // chunks that never reallocate (the current one is chunks_[chunk_], its line being reduced
    // starts at run_start_), and all drawn before anything else is drawn. Once the queue is long
    // a helper thread draws it into the image in order while more is queued, and drawing the
    // queue waits for the helper to finish it, so the picture never depends on the timing.
    struct ThinRun {
        const FixedPoint* points;
        std::size_t count;
        QColor color;
        double width_px;
    };
    std::vector<QPointF> poly_;
    std::vector<std::vector<FixedPoint>> chunks_;
    std::size_t chunk_ = 0;
    std::size_t run_start_ = 0;
    std::size_t queued_points_ = 0;
    std::mutex mutex_;  // guards runs_, taken_ and closing_ while the helper runs
    std::condition_variable wake_;
    std::vector<ThinRun> runs_;
    std::size_t taken_ = 0;  // runs the helper has taken, from the front
    bool closing_ = false;
    std::jthread helper_;
    bool thin_ = false;  // the line being reduced is thin, solid and drawn into an image
    QColor thin_color_;
    double thin_width_px_ = 0.0;
    bool outside_clip_ = false;  // the caller clipped the painter: leave its pixels to QPainter
    QRect clip_px_;
    QRectF guard_;
    double guard_left_ = 0.0;
    double guard_right_ = 0.0;
    double guard_top_ = 0.0;
    double guard_bottom_ = 0.0;
    QPointF prev_;
    bool have_prev_ = false;
    bool prev_inside_ = false;  // prev_ lies inside the guard band
    int last_px_x_ = 0;         // of the line's last point; no pixel before its first
    int last_px_y_ = 0;
    QPointF pending_;
    FixedPoint pending_fixed_{};
    bool have_pending_ = false;

    // Dot state.
    QRectF dot_bounds_;
    double dot_radius_ = 0.0;
    QColor dot_color_;
    QPointF last_dot_;
    bool have_dot_ = false;
};

}  // namespace plot
