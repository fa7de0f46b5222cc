// Renderer: fonts and pens in points, text placement, crisp frame lines, and the reduction of long
// polylines and marker runs to what the device pixels can show.

#include "plot/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QTransform>

namespace plot {

namespace {

// How far beyond the device a polyline may reach before it is cut: far enough that the cut never
// shows, near enough that the rasterizer's fixed-point coordinates cannot overflow.
constexpr double guard_px = 4096.0;

// A helper thread starts drawing queued thin lines once this many points are queued: below it
// the thread costs more than it saves.
constexpr std::size_t helper_points = 50000;

// The pixel column before a line's first point: none that a point can be in.
constexpr int no_pixel = std::numeric_limits<int>::min();

// Points per chunk of the queue; a chunk is never reallocated while the helper may read it.
constexpr std::size_t chunk_points = std::size_t{1} << 18;

// The point queue of the last renderer on this thread: a frame queues about as many points as the
// one before, and growing a queue afresh every frame costs more than drawing half of it.
thread_local std::vector<std::vector<FixedPoint>> spare_chunks;

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool clip_segment(QPointF& a, QPointF& b, const QRectF& r)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    auto edge = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x() - r.left()) || !edge(dx, r.right() - a.x()) ||
        !edge(-dy, a.y() - r.top()) || !edge(dy, r.bottom() - a.y()))
        return false;
    const QPointF start = a;
    a = {start.x() + t0 * dx, start.y() + t0 * dy};
    b = {start.x() + t1 * dx, start.y() + t1 * dy};
    return finite(a) && finite(b);
}

QRectF device_rect(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? QRectF(0, 0, device->width(), device->height()) : QRectF();
}

}  // namespace

Renderer::Renderer(QPainter& painter, double dpi) : painter_(painter), dpi_(dpi)
{
    box_ = device_rect(painter);
    outside_clip_ = painter.hasClipping();
    clip_px_ = box_.toRect();
    chunks_.swap(spare_chunks);
    if (chunks_.empty())
        chunks_.emplace_back().reserve(chunk_points);
}

Renderer::~Renderer()
{
    flush_lines();
    if (chunks_.size() > spare_chunks.size())
        chunks_.swap(spare_chunks);
}

void Renderer::set_clip(const QRect& clip_px)
{
    flush_lines();
    painter_.save();
    painter_.setClipRect(clip_px, outside_clip_ ? Qt::IntersectClip : Qt::ReplaceClip);
    clip_px_ = clip_px;
}

void Renderer::clear_clip()
{
    flush_lines();
    painter_.restore();
    clip_px_ = device_rect(painter_).toRect();
}

void Renderer::set_data_limits(std::pair<double, double> x, std::pair<double, double> y)
{
    x_scale_ = box_.width() / (x.second - x.first);
    x_offset_ = box_.left() - x.first * x_scale_;
    y_scale_ = -box_.height() / (y.second - y.first);
    y_offset_ = box_.bottom() - y.first * y_scale_;
}

QFont Renderer::font(const TextStyle& style) const
{
    QFont f(style.family.isEmpty() ? QStringLiteral("DejaVu Sans") : style.family);
    // Qt sizes point fonts by the device's logical dpi; scale so the font is size_pt at our dpi.
    const QPaintDevice* device = painter_.device();
    const double logical_dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    f.setPointSizeF(std::max(0.01, style.size_pt * dpi_ / logical_dpi));
    f.setBold(style.bold);
    // Unhinted outlines scale linearly, so a label keeps its proportions at every resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPen Renderer::pen(const QColor& color, double width_pt) const
{
    QPen p(color);
    p.setWidthF(points_to_pixels(width_pt));
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QSizeF Renderer::text_size(const QString& text, const TextStyle& style) const
{
    const QFontMetricsF fm(font(style), painter_.device());
    return {fm.horizontalAdvance(text), fm.ascent() + fm.descent()};
}

QRectF Renderer::draw_text(QPointF anchor_px, const QString& text, const TextStyle& style, HAlign h,
                           VAlign v, double rotation_deg)
{
    flush_lines();
    const QFont f = font(style);
    const QFontMetricsF fm(f, painter_.device());
    const double w = fm.horizontalAdvance(text);
    const double x = h == HAlign::left ? 0.0 : h == HAlign::center ? -w / 2.0 : -w;
    double base = 0.0;
    switch (v) {
    case VAlign::top:
        base = fm.ascent();
        break;
    case VAlign::center:
        base = (fm.ascent() - fm.descent()) / 2.0;
        break;
    case VAlign::baseline:
        break;
    case VAlign::bottom:
        base = -fm.descent();
        break;
    }
    QTransform place;
    place.translate(anchor_px.x(), anchor_px.y());
    place.rotate(-rotation_deg);
    if (style.color.alpha() > 0 && !text.isEmpty()) {
        painter_.save();
        painter_.setTransform(place, true);
        painter_.setFont(f);
        painter_.setPen(style.color);
        painter_.drawText(QPointF(x, base), text);
        painter_.restore();
    }
    return place.mapRect(QRectF(x, base - fm.ascent(), w, fm.ascent() + fm.descent()));
}

void Renderer::draw_crisp_line(QPointF a_px, QPointF b_px, const QColor& color, double width_pt)
{
    if (color.alpha() == 0)
        return;
    flush_lines();
    const double width_px = points_to_pixels(width_pt);
    const bool odd = std::lround(std::max(1.0, width_px)) % 2 == 1;
    auto snap = [odd](double v) { return odd ? std::floor(v) + 0.5 : std::round(v); };
    if (a_px.x() == b_px.x())
        a_px.rx() = b_px.rx() = snap(a_px.x());
    if (a_px.y() == b_px.y())
        a_px.ry() = b_px.ry() = snap(a_px.y());
    painter_.setPen(pen(color, width_pt));
    painter_.drawLine(a_px, b_px);
}

void Renderer::draw_circle_markers(const QPolygonF& centers_px, double diameter_pt,
                                   const QColor& face, const QColor& edge, double edge_width_pt)
{
    const double r = points_to_pixels(diameter_pt) / 2.0;
    const bool edged = edge.alpha() > 0 && edge_width_pt > 0.0;
    if (face.alpha() == 0 && !edged)
        return;
    flush_lines();
    painter_.setPen(edged ? pen(edge, edge_width_pt) : QPen(Qt::NoPen));
    painter_.setBrush(face.alpha() > 0 ? QBrush(face) : QBrush(Qt::NoBrush));
    const double reach = r + (edged ? points_to_pixels(edge_width_pt) : 0.0);
    const QRectF bounds =
        (painter_.hasClipping() ? painter_.clipBoundingRect() : device_rect(painter_))
            .adjusted(-reach, -reach, reach, reach);
    QPointF last;
    bool have_last = false;
    for (const QPointF& c : centers_px) {
        if (!bounds.contains(c))
            continue;
        if (have_last && std::floor(c.x()) == std::floor(last.x()) &&
            std::floor(c.y()) == std::floor(last.y()))
            continue;
        painter_.drawEllipse(c, r, r);
        last = c;
        have_last = true;
    }
    painter_.setBrush(Qt::NoBrush);
}

void Renderer::begin_polyline(std::size_t count)
{
    const QPen& pen = painter_.pen();
    const double width_px = pen.widthF() > 0.0 && !pen.isCosmetic() ? pen.widthF() : 1.0;
    thin_ = !outside_clip_ && width_px <= 1.0 && pen.style() == Qt::SolidLine &&
            pen.brush().style() == Qt::SolidPattern &&
            painter_.testRenderHint(QPainter::Antialiasing) && ThinLines::usable(painter_);
    if (thin_) {
        thin_color_ = pen.color();
        thin_width_px_ = width_px;
    } else {
        flush_lines();
        poly_.clear();
        poly_.reserve(std::min<std::size_t>(count, 1u << 20));
    }
    have_prev_ = false;
    prev_inside_ = false;
    have_pending_ = false;
    last_px_x_ = no_pixel;
    guard_ = device_rect(painter_).adjusted(-guard_px, -guard_px, guard_px, guard_px);
    guard_left_ = guard_.left();
    guard_right_ = guard_.right();
    guard_top_ = guard_.top();
    guard_bottom_ = guard_.bottom();
}

void Renderer::add_polyline_point(QPointF p)
{
    // Not-a-number and infinite coordinates fail the guard test too, so the common case of a
    // point inside the band after one inside it costs four comparisons.
    const bool inside = p.x() >= guard_left_ && p.x() <= guard_right_ && p.y() >= guard_top_ &&
                        p.y() <= guard_bottom_;
    if (inside && prev_inside_) {
        push_reduced(p);
        prev_ = p;
        return;
    }
    if (!finite(p)) {
        flush_polyline();
        have_prev_ = false;
        prev_inside_ = false;
        return;
    }
    if (!have_prev_) {
        have_prev_ = true;
        prev_ = p;
        prev_inside_ = inside;
        if (inside)
            push_reduced(p);
        return;
    }
    QPointF a = prev_;
    QPointF b = p;
    if (clip_segment(a, b, guard_)) {
        if (!prev_inside_) {
            flush_polyline();
            push_reduced(a);
        }
        push_reduced(b);
        if (!inside)
            flush_polyline();
    }
    prev_ = p;
    prev_inside_ = inside;
}

void Renderer::push_reduced(QPointF p)
{
    // Points reach here inside the guard band, so an offset truncation is a floor (std::floor is
    // a library call on baseline x86-64, and this runs for every point of every trail). Thin
    // lines keep the point in 1/256 pixels, which also gives its pixel.
    constexpr int offset_px = 2 * static_cast<int>(guard_px) + 65536;
    constexpr double offset = offset_px;
    const int fx = static_cast<int>((p.x() + offset) * 256.0);
    const int fy = static_cast<int>((p.y() + offset) * 256.0);
    const int px = fx >> 8;
    const int py = fy >> 8;
    if (px == last_px_x_ && py == last_px_y_) {
        pending_ = p;
        pending_fixed_ = {fx - offset_px * 256, fy - offset_px * 256};
        have_pending_ = true;
        return;
    }
    if (thin_) {
        const FixedPoint f{fx - offset_px * 256, fy - offset_px * 256};
        std::vector<FixedPoint>& chunk = chunks_[chunk_];
        if (chunk.size() < chunk.capacity())
            chunk.push_back(f);
        else
            queue_point(f);
    } else {
        poly_.push_back(p);
    }
    last_px_x_ = px;
    last_px_y_ = py;
    have_pending_ = false;
}

void Renderer::flush_polyline()
{
    last_px_x_ = no_pixel;
    if (thin_) {
        if (have_pending_)
            queue_point(pending_fixed_);
        have_pending_ = false;
        end_run();
        return;
    }
    if (have_pending_)
        poly_.push_back(pending_);
    have_pending_ = false;
    if (poly_.size() >= 2)
        painter_.drawPolyline(poly_.data(), static_cast<int>(poly_.size()));
    poly_.clear();
}

void Renderer::queue_point(FixedPoint p)
{
    std::vector<FixedPoint>* chunk = &chunks_[chunk_];
    if (chunk->size() == chunk->capacity()) {
        // The line goes on in the next chunk from its last point, so no segment is lost.
        const bool going_on = chunk->size() > run_start_;
        const FixedPoint last = going_on ? chunk->back() : p;
        end_run();
        if (++chunk_ == chunks_.size())
            chunks_.emplace_back().reserve(chunk_points);
        chunk = &chunks_[chunk_];
        run_start_ = 0;
        if (going_on)
            chunk->push_back(last);
    }
    chunk->push_back(p);
}

void Renderer::end_run()
{
    std::vector<FixedPoint>& chunk = chunks_[chunk_];
    const std::size_t count = chunk.size() - run_start_;
    if (count < 2) {
        chunk.resize(run_start_);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        runs_.push_back({chunk.data() + run_start_, count, thin_color_, thin_width_px_});
    }
    wake_.notify_one();
    run_start_ = chunk.size();
    queued_points_ += count;
    if (!helper_.joinable() && queued_points_ >= helper_points &&
        std::thread::hardware_concurrency() > 1)
        start_helper();
}

void Renderer::start_helper()
{
    ThinLines lines(painter_, clip_px_);
    if (lines.clip().isEmpty())
        return;
    closing_ = false;
    taken_ = 0;
    // The image is left to the helper until flush_lines() joins it: every other drawing
    // flushes the queue first. Without a thread to be had, this thread draws it all.
    try {
        helper_ = std::jthread([this, lines]() mutable {
            std::unique_lock lock(mutex_);
            for (;;) {
                wake_.wait(lock, [this] { return closing_ || taken_ < runs_.size(); });
                if (taken_ >= runs_.size())
                    return;  // closing, and the whole queue is drawn
                const ThinRun run = runs_[taken_++];
                lock.unlock();
                lines.draw(run.points, run.count, run.color, run.width_px);
                lock.lock();
            }
        });
    } catch (const std::system_error&) {
    }
}

void Renderer::flush_lines()
{
    if (runs_.empty())
        return;
    ThinLines lines(painter_, clip_px_);
    if (!helper_.joinable()) {
        for (const ThinRun& run : runs_)
            lines.draw(run.points, run.count, run.color, run.width_px);
        reset_queue();
        return;
    }
    // The helper draws the whole queue, in order, into the image: the picture is exactly the
    // one a single thread draws, whatever the timing. This thread only waits for the rest.
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    helper_.join();
    reset_queue();
}

void Renderer::reset_queue()
{
    runs_.clear();
    for (std::vector<FixedPoint>& chunk : chunks_)
        chunk.clear();
    chunk_ = 0;
    run_start_ = 0;
    queued_points_ = 0;
}

void Renderer::end_polyline()
{
    flush_polyline();
}

void Renderer::begin_dots(double diameter_px)
{
    flush_lines();
    dot_radius_ = diameter_px / 2.0;
    const double r = dot_radius_;
    dot_bounds_ = (painter_.hasClipping() ? painter_.clipBoundingRect() : device_rect(painter_))
                      .adjusted(-r, -r, r, r);
    have_dot_ = false;
    dot_color_ = QColor();
    painter_.setPen(Qt::NoPen);
}

void Renderer::add_dot(QPointF center, const QColor& color)
{
    if (!dot_bounds_.contains(center) || color.alpha() == 0)
        return;
    if (have_dot_ && color == dot_color_ && std::floor(center.x()) == std::floor(last_dot_.x()) &&
        std::floor(center.y()) == std::floor(last_dot_.y()))
        return;
    if (!have_dot_ || color != dot_color_) {
        painter_.setBrush(color);
        dot_color_ = color;
    }
    painter_.drawEllipse(center, dot_radius_, dot_radius_);
    last_dot_ = center;
    have_dot_ = true;
}

}  // namespace plot
