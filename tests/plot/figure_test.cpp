// Figure: sizes in inches at any resolution, first-draw hooks, and one drawing for every target.

#include "plot/figure.h"

#include <stdexcept>

#include <QPainter>
#include <gtest/gtest.h>

#include "pixels.h"

namespace {

// 5.4 x 4.0 inches at 100 dpi gives 540 x 400 px. The red diagonal and the title put content into
// the picture beyond the frame alone.
std::unique_ptr<plot::Figure> sample_figure()
{
    auto figure = std::make_unique<plot::Figure>(QSizeF{5.4, 4.0}, 100.0);
    plot::Axes2D& axes = figure->add_axes_2d();
    plot::LineStyle style;
    style.color = Qt::red;
    axes.add_line(style).set_data(plot::Column::of({0.0, 1.0}), plot::Column::of({0.0, 1.0}), 2);
    axes.set_title("Title", plot::TextStyle{});
    return figure;
}

TEST(Figure, ResolutionScalesThePictureExactly)
{
    auto figure = sample_figure();
    const QImage at100 = figure->render(100);
    const QImage at400 = figure->render(400);
    EXPECT_EQ(at100.size(), QSize(540, 400));
    EXPECT_EQ(at400.size(), at100.size() * 4);
    // Multiplying dots per metre by 0.0254 m per inch gives dots per inch, so the rendered image
    // also carries its resolution in its metadata.
    EXPECT_NEAR(at400.dotsPerMeterX() * 0.0254, 400, 0.5);
    // The same drawing: the frame's corner moves with the scale.
    const QRect box100 = plot_test::dark_bounds(at100, QRect(0, 60, 540, 340));
    // This is the 100 dpi search area (0, 60, 540, 340) scaled by 4, which leaves out the strip at
    // the top where the title is drawn.
    const QRect box400 = plot_test::dark_bounds(at400, QRect(0, 240, 2160, 1360));
    // A slack of 4 px at 400 dpi amounts to one pixel at 100 dpi.
    EXPECT_NEAR(box400.left(), box100.left() * 4, 4);
    EXPECT_NEAR(box400.right(), box100.right() * 4, 4);
}

TEST(Figure, DrawingOnAnyPainterGivesTheSamePicture)
{
    auto figure = sample_figure();
    const QImage rendered = figure->render(100);
    QImage painted(figure->size_px(100), QImage::Format_RGB32);
    // 3937 dots per metre * 0.0254 is about 100 dpi, which matches what render records. The image
    // is never filled, so equality also requires draw to cover every pixel.
    painted.setDotsPerMeterX(3937);
    painted.setDotsPerMeterY(3937);
    QPainter painter(&painted);
    figure->draw(painter, 100);
    painter.end();
    EXPECT_EQ(painted, rendered);
}

TEST(Figure, FirstDrawHooksRunOnceBeforePainting)
{
    auto figure = sample_figure();
    int calls = 0;
    // The hook changes the face colour. Since the first render already shows yellow at (0, 0),
    // hooks must run before anything is painted.
    figure->call_on_first_draw([&] {
        ++calls;
        figure->set_facecolor(Qt::yellow);
    });
    EXPECT_FALSE(figure->has_been_drawn());
    const QImage first = figure->render(50);
    EXPECT_EQ(first.pixel(0, 0), QColor(Qt::yellow).rgb());
    figure->render(50);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(figure->has_been_drawn());
    // A hook added later runs at the next draw.
    figure->call_on_first_draw([&] { ++calls; });
    // The figure has already been drawn, yet the hook added later still runs once, at the next
    // draw.
    figure->render(50);
    EXPECT_EQ(calls, 2);
}

TEST(Figure, OneAxesAtATime)
{
    plot::Figure figure;
    figure.add_axes_2d();
    // Adding 3D axes replaces the 2D axes, and axes() returns the newest. A default figure
    // measures 5.4 x 5.4 inches, which is 540 x 540 px at 100 dpi.
    plot::Axes3D& axes = figure.add_axes_3d();
    EXPECT_EQ(figure.axes(), &axes);
    EXPECT_EQ(figure.size_px(100), QSize(540, 540));
}

TEST(Figure, BadSizesAreRejected)
{
    // A zero width and a negative dpi each throw from the constructor.
    EXPECT_THROW(plot::Figure({0.0, 1.0}), std::invalid_argument);
    EXPECT_THROW(plot::Figure({1.0, 1.0}, -5), std::invalid_argument);
    plot::Figure figure;
    // An infinite height is rejected, and the size stays at the default.
    EXPECT_THROW(figure.set_size_inch({1.0, std::numeric_limits<double>::infinity()}),
                 std::invalid_argument);
    EXPECT_EQ(figure.size_inch(), QSizeF(5.4, 5.4));
}

}  // namespace
