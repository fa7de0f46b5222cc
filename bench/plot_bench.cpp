// Plotting layer benchmarks. Frames of 1000 walks of 1000 steps with a marker each at 540 x 540 px,
// 2D and 3D, against drawing the same points with plain QPainter::drawPolyline (ratio < 1: ours
// is faster); and a 51-frame GIF of 50 walks of 50 steps against a straightforward GIF with a
// palette of its own per whole frame (time and size ratios).

#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include "plot/figure.h"
#include "plot/frame_animation.h"
#include "plot/projection_3d.h"
#include "plot/turbo.h"

namespace {

// Times are wall time: thin lines are drawn on a second thread, whose work this thread's CPU
// time would not count. Run on an otherwise idle machine.
struct Clock {
    using time_point = double;
    static double now()
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
    }
};

double seconds_since(double start)
{
    return Clock::now() - start;
}

// Walks of `steps` Gaussian steps from the origin, coordinate-major per walk like the positions
// array: walk p, step t, coordinate k at [(p * (steps + 1) + t) * dims + k].
struct Walks {
    int dims;
    int count;
    int steps;
    std::shared_ptr<std::vector<double>> values;

    // Every walk starts at the origin, because the vector is zero-filled and step 0 is never
    // written. Each later position adds one standard normal draw per coordinate to the one before.
    // The fixed seed draws the same walks on every run.
    Walks(int dims_, int count_, int steps_) : dims(dims_), count(count_), steps(steps_)
    {
        values = std::make_shared<std::vector<double>>(
            static_cast<std::size_t>(count) * static_cast<std::size_t>(steps + 1) * dims, 0.0);
        std::mt19937_64 rng(42);
        std::normal_distribution<double> step(0.0, 1.0);
        for (int p = 0; p < count; ++p)
            for (int t = 1; t <= steps; ++t)
                for (int k = 0; k < dims; ++k)
                    (*values)[at(p, t, k)] = (*values)[at(p, t - 1, k)] + step(rng);
    }
    // With dims 3 and steps 1000, walk 2, step 5, coordinate 1 sits at (2 * 1001 + 5) * 3 + 1 =
    // 6022.
    std::size_t at(int p, int t, int k) const
    {
        return (static_cast<std::size_t>(p) * static_cast<std::size_t>(steps + 1) + t) * dims + k;
    }
    // The view starts at step 0 of coordinate k of walk p. The third argument, dims, is the
    // distance in the array between one step's value of that coordinate and the next.
    plot::Column column(int p, int k) const
    {
        return plot::Column::view(values, values->data() + at(p, 0, k), dims);
    }
    // After t unit steps each coordinate has standard deviation sqrt(t), so the limits sit two
    // deviations out at the last step: about 63.2 for 1000 steps, about 14.1 for 50.
    double half_range() const { return 2.0 * std::sqrt(static_cast<double>(steps)); }
};

// Spreads the walks over the colour map from 0 for the first walk to 1 for the last. The max(1,
// ...) keeps a single walk from dividing by zero and gives it 0.
plot::LineStyle trail_style(int p, int count)
{
    plot::LineStyle style;
    style.width_pt = 0.5;
    style.color = plot::turbo(p / std::max(1.0, count - 1.0));
    return style;
}

// Each line gets its first shown_step + 1 points, and its marker sits at that step's position in
// the walk's colour. A figure of 5.4 x 5.4 at 100 dpi is the 540 x 540 px frame.
std::shared_ptr<plot::Figure> figure_2d(const Walks& w, int shown_step)
{
    auto figure = std::make_shared<plot::Figure>(QSizeF{5.4, 5.4}, 100.0);
    plot::Axes2D& axes = figure->add_axes_2d();
    const double m = w.half_range();
    axes.set_xlim(-m, m);
    axes.set_ylim(-m, m);
    axes.set_equal_aspect(true);
    axes.set_grid(true);
    axes.set_grid_color(QColor("#999999"));
    std::vector<QPointF> ends;
    std::vector<QColor> colors;
    for (int p = 0; p < w.count; ++p) {
        axes.add_line(trail_style(p, w.count))
            .set_data(w.column(p, 0), w.column(p, 1), static_cast<std::size_t>(shown_step + 1));
        ends.emplace_back(w.column(p, 0)[shown_step], w.column(p, 1)[shown_step]);
        colors.push_back(trail_style(p, w.count).color);
    }
    plot::MarkerSet& markers = axes.add_scatter(10.0);
    markers.set_offsets(ends);
    markers.set_colors(colors);
    axes.set_title("Time-Step = 1000", plot::TextStyle{"Times New Roman", 12, true, Qt::black});
    return figure;
}

// Unlike figure_2d this always shows whole walks: every line gets all steps + 1 points, the
// markers sit at the last step, and all three axes share the limits plus and minus half_range.
std::shared_ptr<plot::Figure> figure_3d(const Walks& w)
{
    auto figure = std::make_shared<plot::Figure>(QSizeF{5.4, 5.4}, 100.0);
    plot::Axes3D& axes = figure->add_axes_3d();
    const double m = w.half_range();
    for (plot::Axis a : {plot::Axis::x, plot::Axis::y, plot::Axis::z}) {
        axes.set_lim(a, -m, m);
        axes.set_pane_color(a, Qt::white);
    }
    axes.set_box_aspect(1, 1, 1);
    std::vector<plot::Vec3> ends;
    std::vector<QColor> colors;
    plot::MarkerSet3D& markers = axes.add_scatter(10.0);
    for (int p = 0; p < w.count; ++p) {
        axes.add_line(trail_style(p, w.count))
            .set_data(w.column(p, 0), w.column(p, 1), w.column(p, 2),
                      static_cast<std::size_t>(w.steps + 1));
        ends.push_back({w.column(p, 0)[w.steps], w.column(p, 1)[w.steps], w.column(p, 2)[w.steps]});
        colors.push_back(trail_style(p, w.count).color);
    }
    markers.set_offsets(ends);
    markers.set_colors(colors);
    axes.set_title("Time-Step = 1000", plot::TextStyle{"Times New Roman", 12, true, Qt::black});
    return figure;
}

// The plain route: every point already in device pixels, one drawPolyline per walk.
double plain_polylines(const std::vector<QPolygonF>& polys, int count, QImage& image)
{
    // The timed span also covers clearing the image to white and opening the painter.
    const auto start = Clock::now();
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t p = 0; p < polys.size(); ++p) {
        QPen pen(trail_style(static_cast<int>(p), count).color);
        // 0.5 pt at 100 dpi is 0.5 * 100 / 72, about 0.69 px, the width trail_style gives the
        // figure's lines, drawn here in the same colours.
        pen.setWidthF(0.5 * 100.0 / 72.0);
        painter.setPen(pen);
        painter.drawPolyline(polys[p]);
    }
    painter.end();
    return seconds_since(start);
}

void run_frames(benchmark::State& state, plot::Figure& figure, const std::vector<QPolygonF>& polys,
                int count)
{
    // 3937 dots per metre is 100 dots per inch, since an inch is 0.0254 m, matching the resolution
    // the figure is drawn at below.
    QImage image(540, 540, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    double ours = 0.0;
    double plain = 0.0;
    // Only the figure's draw is reported as iteration time. The plain route then repaints the same
    // image and is summed apart for the ratio.
    for (auto _ : state) {
        const auto start = Clock::now();
        QPainter painter(&image);
        figure.draw(painter, 100.0);
        painter.end();
        const double t = seconds_since(start);
        state.SetIterationTime(t);
        ours += t;
        plain += plain_polylines(polys, count, image);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = 1000.0 * ours / n;
    state.counters["plain_ms"] = 1000.0 * plain / n;
    state.counters["ratio_vs_plain"] = ours / plain;
}

void BM_Frame2D_1000x1000(benchmark::State& state)
{
    const Walks w(2, 1000, 1000);
    auto figure = figure_2d(w, w.steps);
    // Device pixels of the same points, through the axes box the figure uses (square, centred).
    const double side = 0.77 * 540;
    // side is 415.8 px, so the box spans x from 68.85 to 484.65 and y from 64.8 to 480.6.
    const QRectF box(540 * 0.5125 - side / 2, 540 * 0.12, side, side);
    const double m = w.half_range();
    std::vector<QPolygonF> polys;
    for (int p = 0; p < w.count; ++p) {
        QPolygonF poly;
        // Maps [-m, m] linearly onto the box. y is measured up from the bottom edge because device
        // y grows downward, so -m lands on the bottom and +m on the top.
        for (int t = 0; t <= w.steps; ++t)
            poly << QPointF(box.left() + ((*w.values)[w.at(p, t, 0)] + m) / (2 * m) * box.width(),
                            box.bottom() -
                                ((*w.values)[w.at(p, t, 1)] + m) / (2 * m) * box.height());
        polys.push_back(poly);
    }
    run_frames(state, *figure, polys, w.count);
}
BENCHMARK(BM_Frame2D_1000x1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Frame3D_1000x1000(benchmark::State& state)
{
    const Walks w(3, 1000, 1000);
    auto figure = figure_3d(w);
    const double m = w.half_range();
    // Uses the same limits and equal box aspect as figure_3d, with the viewport centred at (270,
    // 270), the middle of the 540 px frame.
    plot::Projection3D projection({std::pair{-m, m}, std::pair{-m, m}, std::pair{-m, m}}, {1, 1, 1},
                                  30, -60);
    projection.set_viewport({270, 270}, 200);
    std::vector<QPolygonF> polys;
    for (int p = 0; p < w.count; ++p) {
        QPolygonF poly;
        // Every point is projected here, outside the timed loop, so the plain route times only the
        // drawing.
        for (int t = 0; t <= w.steps; ++t)
            poly << projection.data_to_device(
                (*w.values)[w.at(p, t, 0)], (*w.values)[w.at(p, t, 1)], (*w.values)[w.at(p, t, 2)]);
        polys.push_back(poly);
    }
    run_frames(state, *figure, polys, w.count);
}
BENCHMARK(BM_Frame3D_1000x1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A GIF written the straightforward way: every whole frame with a palette of its own from
// giflib's quantiser.
void per_frame_palette_gif(const std::vector<QImage>& frames, const QString& path)
{
    // Expects at least one frame, with every frame the size of the first.
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    const int w = frames.front().width();
    const int h = frames.front().height();
    // true asks for the GIF89 form, which the graphics control extension written before each frame
    // needs.
    EGifSetGifVersion(gif, true);
    // There is no global colour map, so each frame carries its own local one below.
    EGifPutScreenDesc(gif, w, h, 8, 0, nullptr);
    const auto pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<GifByteType> r(pixels), g(pixels), b(pixels), out(pixels);
    std::vector<GifColorType> colors(256);
    for (const QImage& frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        // Splits each pixel into separate red, green and blue planes, the form GifQuantizeBuffer
        // takes.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = rgb.pixel(x, y);
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                r[i] = static_cast<GifByteType>(qRed(c));
                g[i] = static_cast<GifByteType>(qGreen(c));
                b[i] = static_cast<GifByteType>(qBlue(c));
            }
        int size = 256;
        // Quantises the whole frame to at most 256 colours: out gets one palette index per pixel,
        // and colors gets the palette.
        GifQuantizeBuffer(w, h, &size, r.data(), g.data(), b.data(), out.data(), colors.data());
        ColorMapObject* map = GifMakeMapObject(256, colors.data());
        GraphicsControlBlock control{};
        // giflib counts delay in hundredths of a second, so each frame is shown for 70 ms.
        control.DelayTime = 7;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&control, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        // Writes the whole frame, not interlaced, with this frame's palette as its local map; rows
        // go out top to bottom, w index bytes each.
        EGifPutImageDesc(gif, 0, 0, w, h, false, map);
        for (int y = 0; y < h; ++y)
            EGifPutLine(gif, out.data() + static_cast<std::size_t>(y) * w, w);
        // The map is freed only after all of the frame's rows are written, and the next frame
        // builds its own.
        GifFreeMapObject(map);
    }
    EGifCloseFile(gif, &error);
}

void BM_Gif51Frames_50x50(benchmark::State& state)
{
    const Walks w(2, 50, 50);
    // The figure starts at step 0, and each frame's state is set by the update below or by the
    // plain loop.
    auto figure = figure_2d(w, 0);
    auto* axes = static_cast<plot::Axes2D*>(figure->axes());
    std::vector<plot::Line*> lines;
    plot::MarkerSet* markers = nullptr;
    // figure_2d adds the walks' lines in walk order and then one scatter. So lines[p] is walk p,
    // and the one other artist is the marker set.
    for (const auto& artist : axes->artists()) {
        if (auto* line = dynamic_cast<plot::Line*>(artist.get()))
            lines.push_back(line);
        else
            markers = dynamic_cast<plot::MarkerSet*>(artist.get());
    }
    // The update for frame f shows f + 1 points of each walk, puts the markers at step f and
    // titles the frame with f.
    plot::FrameAnimation animation(
        figure,
        [&](std::int64_t f) {
            std::vector<QPointF> ends;
            for (int p = 0; p < w.count; ++p) {
                lines[static_cast<std::size_t>(p)]->set_data(w.column(p, 0), w.column(p, 1),
                                                             static_cast<std::size_t>(f + 1));
                ends.emplace_back(w.column(p, 0)[static_cast<std::size_t>(f)],
                                  w.column(p, 1)[static_cast<std::size_t>(f)]);
            }
            markers->set_offsets(ends);
            axes->set_title(QStringLiteral("Time-Step = %1").arg(f),
                            plot::TextStyle{"Times New Roman", 12, true, Qt::black});
        },
        51, 100);
    QTemporaryDir dir;
    const QString ours_path = dir.filePath("ours.gif");
    const QString plain_path = dir.filePath("plain.gif");
    double ours = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Only this save is reported as iteration time; the plain route's rendering and writing
        // are summed apart for the ratios.
        animation.save_gif(ours_path, 15);
        const double t = seconds_since(start);
        state.SetIterationTime(t);
        ours += t;
        start = Clock::now();
        std::vector<QImage> frames;
        // Renders the 51 states, f from 0 to 50, into memory at 100 dpi, then writes them all at
        // once through per_frame_palette_gif.
        for (int f = 0; f <= 50; ++f) {
            std::vector<QPointF> unused;
            for (int p = 0; p < w.count; ++p)
                lines[static_cast<std::size_t>(p)]->set_data(w.column(p, 0), w.column(p, 1),
                                                             static_cast<std::size_t>(f + 1));
            frames.push_back(figure->render(100.0));
        }
        per_frame_palette_gif(frames, plain_path);
        plain += seconds_since(start);
    }
    const double n = static_cast<double>(state.iterations());
    // Sizes come from the files the last iteration wrote. A ratio below 1 means the program's GIF
    // is faster or smaller than the per-frame-palette one.
    const auto ours_bytes = static_cast<double>(QFileInfo(ours_path).size());
    const auto plain_bytes = static_cast<double>(QFileInfo(plain_path).size());
    state.counters["seconds"] = ours / n;
    state.counters["bytes"] = ours_bytes;
    state.counters["time_ratio_vs_per_frame_palette"] = ours / plain;
    state.counters["size_ratio_vs_per_frame_palette"] = ours_bytes / plain_bytes;
}
BENCHMARK(BM_Gif51Frames_50x50)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
