// The plot frame through the figure model: figure and axes kind, limits, colours, styling for
// grid on and off, and the title.

#include "views/plot_frame.h"

#include <cmath>

#include <gtest/gtest.h>

#include "plot/axes_2d.h"
#include "plot/axes_3d.h"
#include "plot/line.h"
#include "plot/turbo.h"
#include "views/view_fixture.h"

namespace views {
namespace {

using testing::artists_of;
using testing::make_state;

// This is the axis order used for the 3D limits, and it matches the "X", "Y", "Z" labels below.
constexpr plot::Axis xyz[] = {plot::Axis::x, plot::Axis::y, plot::Axis::z};

TEST(PlotFrame, NewFigureIsCurrentAtOnceAndRecorded)
{
    for (int dimension : {1, 2, 3}) {
        app::RunState state = make_state(dimension);
        auto earlier = std::make_shared<plot::Figure>();
        state.current_fig = earlier;
        state.figures.push_back(earlier);

        // The returned axes belong to a new figure that is current at once and appended after the
        // earlier one, which stays in figures.
        plot::Axes& axes = make_plot_figure(state);

        ASSERT_NE(state.current_fig, earlier);
        EXPECT_EQ(state.current_fig->axes(), &axes);
        EXPECT_EQ(state.figures.size(), 2u);
        EXPECT_EQ(state.figures.back(), state.current_fig);
        EXPECT_EQ(dynamic_cast<plot::Axes3D*>(&axes) != nullptr, dimension == 3);
        EXPECT_EQ(state.current_fig->size_inch(), QSizeF(5.4, 5.4));
        // A 5.4-inch figure is 540 pixels at its own dpi, so that dpi is 100.
        EXPECT_EQ(state.current_fig->size_px(state.current_fig->dpi()), QSize(540, 540));
    }
}

// The mean step length, the number of steps, and the half range expected from max_value.
struct LimitCase {
    double mean;
    std::int64_t steps;
    double half_range;
};

class PlotFrameLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PlotFrameLimits, ComeFromTheWholePassInEveryDimension)
{
    const LimitCase c = GetParam();
    for (int dimension : {1, 2, 3}) {
        app::RunState state = make_state(dimension, 3, c.steps);
        state.step_mean = c.mean;
        state.frame_number = 0;  // the shown step does not matter
        plot::Axes& axes = make_plot_figure(state);
        frame_axes(axes, state);

        // The test names max_value's result as the half range. The 1D and 2D y axes, the 2D x axis
        // and all three 3D axes span minus to plus that value.
        EXPECT_DOUBLE_EQ(max_value(state), c.half_range);
        const std::pair<double, double> symmetric{-c.half_range, c.half_range};
        if (dimension == 3) {
            auto& three = as_axes_3d(axes);
            for (plot::Axis a : xyz) {
                EXPECT_DOUBLE_EQ(three.lim(a).first, symmetric.first);
                EXPECT_DOUBLE_EQ(three.lim(a).second, symmetric.second);
            }
            EXPECT_EQ(three.box_aspect(), (std::array<double, 3>{1.0, 1.0, 1.0}));
            EXPECT_EQ(three.background(), QColor(Qt::white));
            for (plot::Axis a : xyz)
                EXPECT_EQ(three.pane_color(a), QColor(255, 255, 255, 255));
            continue;
        }
        auto& two = as_axes_2d(axes);
        if (dimension == 1) {
            // The 1D x axis spans time steps 0 to the last step, without equal aspect; the 2D x
            // axis is symmetric like the y axis and keeps equal aspect.
            EXPECT_EQ(two.xlim(), (std::pair<double, double>{0.0, double(c.steps)}));
            EXPECT_FALSE(two.equal_aspect());
        } else {
            EXPECT_DOUBLE_EQ(two.xlim().first, symmetric.first);
            EXPECT_DOUBLE_EQ(two.xlim().second, symmetric.second);
            EXPECT_TRUE(two.equal_aspect());
        }
        EXPECT_DOUBLE_EQ(two.ylim().first, symmetric.first);
        EXPECT_DOUBLE_EQ(two.ylim().second, symmetric.second);
    }
}

// All three cases fit 2 × mean × √steps: 2√50 ≈ 14.14 for 50 steps, 2 for one step, and 2 × 2.5 ×
// 4 = 20 for 16 steps with mean 2.5.
INSTANTIATE_TEST_SUITE_P(Passes, PlotFrameLimits,
                         ::testing::Values(LimitCase{1.0, 50, 2.0 * std::sqrt(50.0)},
                                           LimitCase{1.0, 1, 2.0}, LimitCase{2.5, 16, 20.0}));

TEST(PlotFrame, ParticleColoursSpreadOverTheWholeMap)
{
    // Particle i of n takes turbo(i / (n − 1)), which spreads the colours from one end of the map
    // to the other. A lone particle gets turbo(0.0).
    EXPECT_EQ(particle_color(0, 1), plot::turbo(0.0));
    EXPECT_EQ(particle_color(0, 2), plot::turbo(0.0));
    EXPECT_EQ(particle_color(1, 2), plot::turbo(1.0));
    EXPECT_EQ(particle_color(0, 3), plot::turbo(0.0));
    EXPECT_EQ(particle_color(1, 3), plot::turbo(0.5));
    EXPECT_EQ(particle_color(2, 3), plot::turbo(1.0));
    EXPECT_EQ(particle_color(2, 3).alpha(), 255);
}

// A zero line is a thin black two-point line between the given ends.
void expect_zero_line(const plot::Line& line, QPointF from, QPointF to)
{
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line.point(0), from);
    EXPECT_EQ(line.point(1), to);
    EXPECT_TRUE(line.style().draw_line);
    EXPECT_EQ(line.style().color, QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(line.style().width_pt, 0.5);
}

TEST(PlotFrameStyling, TwoDimensionalAxesWithGridOn)
{
    for (int dimension : {1, 2}) {
        app::RunState state = make_state(dimension);
        state.grid_flag = 1;
        plot::Axes& axes = make_plot_figure(state);
        frame_axes(axes, state);
        auto& two = as_axes_2d(axes);
        const double m = max_value(state);

        EXPECT_TRUE(two.grid());
        EXPECT_EQ(two.grid_color(), QColor(0x99, 0x99, 0x99));
        for (plot::Side side :
             {plot::Side::left, plot::Side::right, plot::Side::bottom, plot::Side::top})
            EXPECT_EQ(two.spine_color(side), QColor(0, 0, 0));
        for (plot::Axis a : {plot::Axis::x, plot::Axis::y}) {
            EXPECT_TRUE(two.ticks_visible(a));
            EXPECT_EQ(two.tick_color(a), QColor(0, 0, 0));
        }
        const auto lines = artists_of<plot::Line>(*state.current_fig);
        // With the grid on, the only artists on 2D axes are the zero lines.
        ASSERT_EQ(two.artists().size(), lines.size()) << "only zero lines";
        if (dimension == 1) {
            ASSERT_EQ(lines.size(), 1u);
            // In 1D the zero line runs along the time axis of the default 50-step state.
            expect_zero_line(*lines[0], {0.0, 0.0}, {50.0, 0.0});
            EXPECT_EQ(two.label(plot::Axis::x), "Time Step");
            EXPECT_EQ(two.label(plot::Axis::y), "X");
        } else {
            ASSERT_EQ(lines.size(), 2u);
            // In 2D one horizontal and one vertical zero line cross at the origin, each spanning
            // ±max_value.
            expect_zero_line(*lines[0], {-m, 0.0}, {m, 0.0});
            expect_zero_line(*lines[1], {0.0, -m}, {0.0, m});
            EXPECT_EQ(two.label(plot::Axis::x), "X");
            EXPECT_EQ(two.label(plot::Axis::y), "Y");
        }
    }
}

TEST(PlotFrameStyling, TwoDimensionalAxesWithGridOffShowOnlyTheFrame)
{
    for (int dimension : {1, 2}) {
        app::RunState state = make_state(dimension);
        state.grid_flag = 0;
        plot::Axes& axes = make_plot_figure(state);
        frame_axes(axes, state);
        auto& two = as_axes_2d(axes);

        EXPECT_FALSE(two.grid());
        EXPECT_FALSE(two.ticks_visible(plot::Axis::x));
        EXPECT_FALSE(two.ticks_visible(plot::Axis::y));
        // With the grid off, the grid, ticks, zero lines and labels all disappear and only the
        // frame is left.
        EXPECT_TRUE(two.artists().empty()) << "no zero lines";
        EXPECT_TRUE(two.label(plot::Axis::x).isEmpty());
        EXPECT_TRUE(two.label(plot::Axis::y).isEmpty());
    }
}

TEST(PlotFrameStyling, ThreeDimensionalAxesForGridOnAndOff)
{
    for (int grid : {1, 0}) {
        app::RunState state = make_state(3);
        state.grid_flag = grid;
        plot::Axes& axes = make_plot_figure(state);
        frame_axes(axes, state);
        auto& three = as_axes_3d(axes);

        EXPECT_TRUE(three.artists().empty()) << "no zero lines in 3D";
        EXPECT_EQ(three.grid(), grid == 1) << "grid on keeps the default grid";
        const QStringList labels{"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            const plot::Axis a = xyz[i];
            EXPECT_EQ(three.ticks_visible(a), grid == 1);
            if (grid == 1) {
                EXPECT_EQ(three.axis_line_color(a), QColor(0, 0, 0));
                EXPECT_EQ(three.tick_color(a), QColor(0, 0, 0));
                EXPECT_EQ(three.label(a), labels[i]);
            } else {
                // With the grid off, the 3D axis lines are hidden by a colour with zero alpha.
                EXPECT_EQ(three.axis_line_color(a).alpha(), 0);
                EXPECT_TRUE(three.label(a).isEmpty());
            }
        }
    }
}

TEST(PlotFrame, TimeStepTitleReplacesTheEarlierOne)
{
    app::RunState state = make_state(2);
    plot::Axes& axes = make_plot_figure(state);
    set_time_step_title(axes, 3);
    // The second call must overwrite the first title, not add to it, and it sets the title's font,
    // size, weight, colour and height.
    set_time_step_title(axes, 12);

    EXPECT_EQ(axes.title(), "Time-Step = 12");
    EXPECT_EQ(axes.title_style().family, "Times New Roman");
    EXPECT_DOUBLE_EQ(axes.title_style().size_pt, 12.0);
    EXPECT_TRUE(axes.title_style().bold);
    EXPECT_EQ(axes.title_style().color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(axes.title_y_axes(), 1.07);
}

}  // namespace
}  // namespace views
