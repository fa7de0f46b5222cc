// 3D axes, probed on rendered pictures: panes, invisible frames, and depth order of artists.

#include "plot/axes_3d.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "pixels.h"
#include "plot/figure.h"

namespace {

using plot_test::count_color;
using plot_test::count_not;

constexpr double dpi = 100.0;
constexpr plot::Axis all_axes[] = {plot::Axis::x, plot::Axis::y, plot::Axis::z};

// The direction the default view looks from (elevation 30, azimuth -60), in data units of a
// cube from -1 to 1: points along it land on the same pixel at different depths.
const plot::Vec3 towards_viewer{0.4330127, -0.75, 0.5};

struct Axes3DTest : ::testing::Test {
    plot::Figure figure{{5.4, 5.4}, dpi};
    plot::Axes3D& axes = figure.add_axes_3d();

    Axes3DTest()
    {
        for (plot::Axis a : all_axes)
            axes.set_lim(a, -1, 1);
        axes.set_box_aspect(1, 1, 1);
    }

    void bare()  // the grid-off look: white panes, no lines, ticks or grid
    {
        axes.set_grid(false);
        for (plot::Axis a : all_axes) {
            axes.set_pane_color(a, Qt::white);
            axes.set_axis_line_color(a, Qt::transparent);
            axes.set_ticks_visible(a, false);
        }
    }

    QRgb center_pixel()
    {
        const QImage image = figure.render(dpi);
        // The box centre sits in the middle of the square axes area.
        return image.pixel(image.width() * (0.125 + 0.9) / 2,
                           image.height() * (1 - (0.11 + 0.88) / 2));
    }
};

TEST_F(Axes3DTest, BareLookShowsNothingButTheData)
{
    bare();
    const QImage empty = figure.render(dpi);
    EXPECT_EQ(count_not(empty, empty.rect()), 0);
}

TEST_F(Axes3DTest, DefaultLookShowsBoxTicksAndGrid)
{
    for (plot::Axis a : all_axes)
        axes.set_label(a, "X", plot::TextStyle{"Arial", 12, false, Qt::black});
    const QImage image = figure.render(dpi);
    EXPECT_GT(count_color(image, image.rect(), Qt::black, 40), 200);  // lines, ticks, text
    EXPECT_GT(count_color(image, image.rect(), QColor(0xb0, 0xb0, 0xb0), 8), 200);  // grid
}

TEST_F(Axes3DTest, PanesTakeTheirOwnColours)
{
    bare();
    const QColor colors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int k = 0; k < 3; ++k)
        axes.set_pane_color(all_axes[k], colors[k]);
    EXPECT_EQ(axes.pane_color(plot::Axis::y), colors[1]);
    const QImage image = figure.render(dpi);
    for (const QColor& c : colors)
        EXPECT_GT(count_color(image, image.rect(), c), 2000) << c.name().toStdString();
}

TEST_F(Axes3DTest, NearerMarkersCoverFartherOnesWhateverTheOrder)
{
    bare();
    const plot::Vec3 near{towards_viewer.x * 0.5, towards_viewer.y * 0.5, towards_viewer.z * 0.5};
    const plot::Vec3 far{-near.x, -near.y, -near.z};
    plot::MarkerSet3D& markers = axes.add_scatter(400.0);
    markers.set_offsets({near, far});
    markers.set_colors({Qt::red, Qt::blue});
    EXPECT_EQ(center_pixel(), QColor(Qt::red).rgb());
    markers.set_offsets({far, near});
    markers.set_colors({Qt::blue, Qt::red});
    EXPECT_EQ(center_pixel(), QColor(Qt::red).rgb());  // full colour: no depth shading either
}

TEST_F(Axes3DTest, ArtistsAreDrawnFarToNear)
{
    bare();
    const double t = 0.5;
    auto line_through_center = [&](double depth_sign, QColor color) {
        plot::LineStyle style;
        style.width_pt = 10;
        style.color = color;
        const double cx = depth_sign * t * towards_viewer.x;
        const double cy = depth_sign * t * towards_viewer.y;
        const double cz = depth_sign * t * towards_viewer.z;
        axes.add_line(style).set_data(plot::Column::of({cx, cx}), plot::Column::of({cy, cy}),
                                      plot::Column::of({cz - 0.3, cz + 0.3}), 2);
    };
    line_through_center(+1, Qt::green);  // near, added first
    line_through_center(-1, Qt::blue);   // far, added last
    EXPECT_EQ(center_pixel(), QColor(Qt::green).rgb());
}

TEST_F(Axes3DTest, BadArgumentsAreRejectedWhenSet)
{
    EXPECT_THROW(axes.set_lim(plot::Axis::z, 2, 1), std::invalid_argument);
    EXPECT_THROW(axes.set_box_aspect(1, 0, 1), std::invalid_argument);
    EXPECT_THROW(axes.set_view(std::numeric_limits<double>::infinity(), 0), std::invalid_argument);
    EXPECT_EQ(axes.lim(plot::Axis::z), (plot::Axes3D::Limits{-1, 1}));
}

}  // namespace
