// 2D axes, probed on rendered pictures: data colours, cut-off at the limits, grid, spines, ticks,
// the text box over the data and the title above the box.

#include "plot/axes_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include "pixels.h"
#include "plot/figure.h"

namespace {

using plot_test::count_color;
using plot_test::count_not;
using plot_test::dark_bounds;

constexpr double dpi = 100.0;

struct Axes2DTest : ::testing::Test {
    plot::Figure figure{{5.4, 5.4}, dpi};
    plot::Axes2D& axes = figure.add_axes_2d();

    Axes2DTest()
    {
        axes.set_xlim(-1, 1);
        axes.set_ylim(-1, 1);
    }

    void no_ticks()
    {
        axes.set_ticks_visible(plot::Axis::x, false);
        axes.set_ticks_visible(plot::Axis::y, false);
    }

    plot::Line& line(QPointF a, QPointF b, QColor color, double width_pt)
    {
        plot::LineStyle style;
        style.color = color;
        style.width_pt = width_pt;
        plot::Line& l = axes.add_line(style);
        l.set_data(plot::Column::of({a.x(), b.x()}), plot::Column::of({a.y(), b.y()}), 2);
        return l;
    }

    // The axes box as the spines show it (ticks off, nothing else dark in the picture).
    QRect frame()
    {
        plot::Figure bare{{5.4, 5.4}, dpi};
        plot::Axes2D& a = bare.add_axes_2d();
        a.set_xlim(axes.xlim().first, axes.xlim().second);
        a.set_ylim(axes.ylim().first, axes.ylim().second);
        a.set_equal_aspect(axes.equal_aspect());
        a.set_ticks_visible(plot::Axis::x, false);
        a.set_ticks_visible(plot::Axis::y, false);
        const QImage image = bare.render(dpi);
        return dark_bounds(image, image.rect());
    }
};

TEST_F(Axes2DTest, LineShowsItsColourAndStopsAtTheLimits)
{
    no_ticks();
    const QColor red(220, 20, 30);
    // Broad lines go through QPainter, hairlines straight into the image's pixels.
    for (double width_pt : {3.0, 0.5}) {
        plot::Figure figure_of_one{{5.4, 5.4}, dpi};
        plot::Axes2D& a = figure_of_one.add_axes_2d();
        a.set_xlim(-1, 1);
        a.set_ylim(-1, 1);
        a.set_ticks_visible(plot::Axis::x, false);
        a.set_ticks_visible(plot::Axis::y, false);
        plot::LineStyle style;
        style.color = red;
        style.width_pt = width_pt;
        // Runs far beyond both x limits, a little off the pixel grid.
        a.add_line(style).set_data(plot::Column::of({-5.0, 5.0}), plot::Column::of({0.013, 0.013}),
                                   2);
        const QImage image = figure_of_one.render(dpi);
        const QRect box = frame();
        const int row = box.center().y();
        const QRect band(box.left() + 3, row - 4, box.width() - 6, 9);
        // Every column of the box shows the line: its full colour for the broad one, a lighter
        // shade of it for the hairline.
        for (int x = band.left(); x <= band.right(); ++x) {
            int reddest = 255;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) - qGreen(p) > 40 && qRed(p) - qBlue(p) > 40)
                    reddest = std::min(reddest, qGreen(p));
            }
            ASSERT_LT(reddest, width_pt > 1 ? 21 : 200) << width_pt << " at x " << x;
        }
        const QRect left_of_box(0, row - 5, box.left() - 1, 11);
        const QRect right_of_box(box.right() + 2, row - 5, image.width(), 11);
        EXPECT_EQ(count_not(image, left_of_box), 0) << width_pt;
        EXPECT_EQ(count_not(image, right_of_box), 0) << width_pt;
    }
}

TEST_F(Axes2DTest, MarkersBeyondTheLimitsAreCutOff)
{
    no_ticks();
    plot::MarkerSet& markers = axes.add_scatter(400.0);  // 20 points across
    markers.set_offsets({{0.0, 0.0}, {1.05, 0.0}, {0.0, -3.0}});
    markers.set_colors({Qt::blue});
    const QImage image = figure.render(dpi);
    const QRect box = frame();
    EXPECT_GT(count_color(image, box, Qt::blue), 100);
    QRect outside = image.rect();
    EXPECT_EQ(count_color(image, outside, Qt::blue, 60) - count_color(image, box, Qt::blue, 60), 0);
}

TEST_F(Axes2DTest, MarkersTakeTheirOwnColoursInOrder)
{
    no_ticks();
    plot::MarkerSet& markers = axes.add_scatter(100.0);
    markers.set_offsets({{-0.5, 0.0}, {0.5, 0.0}, {0.52, 0.0}});
    markers.set_colors({Qt::red, Qt::green, Qt::blue});
    const QImage image = figure.render(dpi);
    const QRect box = frame();
    auto at = [&](double x) {
        return image.pixel(qRound(box.left() + (x + 1) / 2 * box.width()), box.center().y());
    };
    EXPECT_EQ(at(-0.5), QColor(Qt::red).rgb());
    EXPECT_EQ(at(0.52), QColor(Qt::blue).rgb());  // the later marker lies on top
}

TEST_F(Axes2DTest, GridGreyOnlyWithGridOn)
{
    const QColor grey("#999999");
    axes.set_grid_color(grey);
    for (bool on : {false, true}) {
        axes.set_grid(on);
        const QImage image = figure.render(dpi);
        const int grey_pixels = count_color(image, frame().adjusted(3, 3, -3, -3), grey, 2);
        if (on)
            EXPECT_GT(grey_pixels, 400);
        else
            EXPECT_EQ(grey_pixels, 0);
    }
}

TEST_F(Axes2DTest, GridLiesBeneathTheData)
{
    axes.set_grid(true);
    axes.set_grid_color(QColor("#999999"));
    const QColor red(255, 0, 0);
    line({0, -1}, {0, 1}, red, 5.0);  // along the grid line at x = 0
    line({-1, 0}, {1, 0}, red, 5.0);  // along y = 0
    const QImage image = figure.render(dpi);
    const QRect box = frame();
    EXPECT_EQ(image.pixel(box.center()), red.rgb());
}

TEST_F(Axes2DTest, SpinesHaveTheirOwnColours)
{
    no_ticks();
    axes.set_spine_colors(Qt::blue);
    axes.set_spine_color(plot::Side::left, Qt::red);
    const QRect box = frame();
    const QImage image = figure.render(dpi);
    EXPECT_GT(
        count_color(image, QRect(box.left() - 1, box.top() + 5, 3, box.height() - 10), Qt::red, 40),
        box.height() - 20);
    EXPECT_GT(count_color(image, QRect(box.left() + 5, box.bottom() - 1, box.width() - 10, 3),
                          Qt::blue, 40),
              box.width() - 20);
}

TEST_F(Axes2DTest, TicksAndLabelsOnlyWhereAsked)
{
    const QRect box = frame();
    const QRect below(0, box.bottom() + 3, 540, 540 - box.bottom() - 3);
    const QRect left(0, 0, box.left() - 3, box.bottom());  // x labels reach below
    axes.set_tick_color(plot::Axis::x, Qt::red);
    axes.set_ticks_visible(plot::Axis::y, false);
    const QImage image = figure.render(dpi);
    EXPECT_GT(count_color(image, below, Qt::red, 60), 20);  // marks and labels in the tick colour
    EXPECT_EQ(count_not(image, left), 0);
}

TEST_F(Axes2DTest, EqualAspectMakesOneUnitEqualOnBothAxes)
{
    axes.set_xlim(0, 2);
    axes.set_ylim(0, 1);
    axes.set_equal_aspect(true);
    const QRect wide = frame();
    EXPECT_NEAR(static_cast<double>(wide.width()) / wide.height(), 2.0, 0.02);
    axes.set_xlim(-1, 1);
    axes.set_ylim(-1, 1);
    const QRect square = frame();
    EXPECT_NEAR(square.width(), square.height(), 1);
}

TEST_F(Axes2DTest, TextBoxFaceCoversTheData)
{
    no_ticks();
    line({-1, 0.9}, {1, 0.9}, Qt::black, 40.0);  // a broad band along the top
    plot::TextStyle style;
    style.size_pt = 10;
    plot::TextBox& box = axes.add_text_box(
        {0.03, 0.97}, "Diffusion Coefficient\n  Theoretical = 0.167", style, 0.3, Qt::white);
    EXPECT_EQ(box.text(), "Diffusion Coefficient\n  Theoretical = 0.167");
    const QImage image = figure.render(dpi);
    const QRect frame_box = frame();
    // Just inside the box's margin, left of the text, the band is covered in white.
    const QPoint anchor(qRound(frame_box.left() + 0.03 * frame_box.width()),
                        qRound(frame_box.bottom() - 0.97 * frame_box.height()));
    EXPECT_EQ(image.pixel(anchor + QPoint(-1, 3)), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(anchor + QPoint(-1, 15)), QColor(Qt::white).rgb());
    // Outside the box the band is black.
    EXPECT_EQ(image.pixel(frame_box.right() - 5, anchor.y() + 5), QColor(Qt::black).rgb());
    // The text itself is drawn.
    EXPECT_GT(count_color(image, QRect(anchor, QSize(120, 30)), Qt::black, 60), 50);
}

TEST_F(Axes2DTest, TitleSitsAboveTheBoxInsideTheFigure)
{
    no_ticks();
    plot::TextStyle style{"Times New Roman", 12, true, Qt::black};
    axes.set_title("Time = 50", style);  // no descenders
    EXPECT_DOUBLE_EQ(axes.title_y_axes(), 1.07);
    const QImage image = figure.render(dpi);
    const QRect box = frame();
    const QRect title = dark_bounds(image, QRect(0, 0, 540, box.top() - 2));
    ASSERT_FALSE(title.isNull());
    EXPECT_GT(title.top(), 0);
    // The baseline at 1.07 of the box height: the glyphs end there.
    EXPECT_NEAR(title.bottom(), box.bottom() - 1.07 * box.height(), 2.0);
    EXPECT_NEAR(title.center().x(), box.center().x(), 2.0);
}

TEST_F(Axes2DTest, ShortFigureKeepsTheTitleInside)
{
    no_ticks();
    figure.set_size_inch({5.4, 1.0});
    axes.set_title("Time-Step = 50", plot::TextStyle{"Times New Roman", 12, true, Qt::black});
    const QImage image = figure.render(dpi);
    const QRect all = dark_bounds(image, image.rect());
    EXPECT_GT(all.top(), 0);
}

TEST_F(Axes2DTest, BadArgumentsAreRejectedWhenSet)
{
    EXPECT_THROW(axes.set_xlim(1, 1), std::invalid_argument);
    EXPECT_THROW(axes.set_ylim(0, std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(axes.set_ticks_visible(plot::Axis::z, false), std::invalid_argument);
    EXPECT_THROW(axes.add_scatter(-1.0), std::invalid_argument);
    plot::LineStyle style;
    style.width_pt = -1;
    EXPECT_THROW(axes.add_line(style), std::invalid_argument);
    EXPECT_THROW(axes.set_title("t", plot::TextStyle{{}, 0.0, false, Qt::black}),
                 std::invalid_argument);
    EXPECT_EQ(axes.xlim(), (plot::Axes2D::Limits{-1, 1}));
}

TEST_F(Axes2DTest, LinesWithManyPointsOnFewPixelsLookTheSame)
{
    no_ticks();
    // A dense trail that crosses the same pixels again and again, drawn as it is and as a copy
    // with only the points the reduction keeps must give the same picture as a plain polyline.
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0;
        xs.push_back(-0.9 + 1.8 * t);
        ys.push_back(0.5 * std::sin(40.0 * t) + 0.001 * std::sin(7000.0 * t));
    }
    plot::LineStyle style;
    style.width_pt = 0.5;
    style.color = Qt::darkGreen;
    axes.add_line(style).set_data(plot::Column::of(xs), plot::Column::of(ys), xs.size());
    const QImage reduced = figure.render(dpi);

    QImage plain(reduced.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect box = frame();
        QPolygonF poly;
        for (std::size_t i = 0; i < xs.size(); ++i)
            poly << QPointF(box.left() + 0.5 + (xs[i] + 1) / 2 * (box.width() - 1),
                            box.bottom() + 0.5 - (ys[i] + 1) / 2 * (box.height() - 1));
        QPen pen(Qt::darkGreen);
        pen.setWidthF(0.5 * dpi / 72);
        painter.setPen(pen);
        painter.drawPolyline(poly);
    }
    // Same pixels touched, within a pixel of position rounding.
    const int ours = count_not(reduced, frame().adjusted(2, 2, -2, -2));
    const int theirs = count_not(plain, frame().adjusted(2, 2, -2, -2));
    EXPECT_NEAR(ours, theirs, theirs * 0.1);
}

}  // namespace
