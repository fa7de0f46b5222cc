// The MSD view: the curve, its axes and the coefficient box through the figure model, and what it
// does to the run state.

#include "views/msqd.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plot/axes_2d.h"
#include "plot/frame_animation.h"
#include "plot/line.h"
#include "plot/text_box.h"
#include "views/view_fixture.h"

namespace views {
namespace {

using testing::artists_of;
using testing::FakeHost;
using testing::make_state;

app::RunState msd_state(int dimension, std::vector<double> msd)
{
    // Gives one MSD value per step from 0 to the last, so five values make a four-step run.
    app::RunState state = make_state(dimension, 2, static_cast<std::int64_t>(msd.size()) - 1);
    state.msd = std::move(msd);
    // The ideal coefficient is 1/(2·dimension): 0.5, 0.25 and 0.1666… for 1D, 2D and 3D. The
    // measured value 0.24951 must print as "0.250" with three decimals.
    state.diff_coeff_ideal = 1.0 / (2.0 * dimension);
    state.diff_coeff_meas = 0.24951;
    return state;
}

TEST(Msqd, DrawsTheCurveOverTheWholeRunInBlack)
{
    app::RunState state = msd_state(2, {0.0, 1.1, 1.9, 3.2, 4.0});
    FakeHost host;
    msqd(state, host);

    const plot::Figure& figure = *state.current_fig;
    const auto& axes = dynamic_cast<const plot::Axes2D&>(*figure.axes());
    const auto lines = artists_of<plot::Line>(figure);
    ASSERT_EQ(lines.size(), 1u);
    const plot::Line& curve = *lines[0];
    ASSERT_EQ(curve.size(), 5u);
    for (std::size_t t = 0; t < 5; ++t)
        EXPECT_EQ(curve.point(t), QPointF(double(t), state.msd[t]));
    EXPECT_TRUE(curve.style().draw_line);
    EXPECT_DOUBLE_EQ(curve.style().width_pt, 1.0);
    EXPECT_EQ(curve.style().color, QColor(0, 0, 0));
    EXPECT_EQ(curve.style().marker, plot::Marker::circle);
    EXPECT_DOUBLE_EQ(curve.style().marker_diameter_pt, 3.0);
    EXPECT_EQ(curve.style().marker_face, QColor(0, 0, 0));
    EXPECT_EQ(curve.style().marker_edge, QColor(0, 0, 0));

    // The x range ends at the last step index, 4. The y range runs from 0 up to the largest MSD
    // value, also 4.0 here.
    EXPECT_EQ(axes.xlim(), (std::pair<double, double>{0.0, 4.0}));
    EXPECT_EQ(axes.ylim(), (std::pair<double, double>{0.0, 4.0}));
    EXPECT_TRUE(axes.grid());
    EXPECT_EQ(axes.grid_color(), QColor(0x99, 0x99, 0x99));
    for (plot::Side side :
         {plot::Side::left, plot::Side::right, plot::Side::bottom, plot::Side::top})
        EXPECT_EQ(axes.spine_color(side), QColor(0, 0, 0));
    EXPECT_EQ(axes.tick_color(plot::Axis::x), QColor(0, 0, 0));
    EXPECT_EQ(axes.tick_color(plot::Axis::y), QColor(0, 0, 0));
    EXPECT_EQ(axes.label(plot::Axis::x), "Time Step");
    EXPECT_EQ(axes.label(plot::Axis::y), "Mean Square Displacement");
    EXPECT_TRUE(axes.title().isEmpty());
}

TEST(Msqd, CoefficientBoxForTheDefaultsInEachDimension)
{
    // These are the ideal coefficients for 1D, 2D and 3D rounded to three decimals, indexed by
    // dimension − 1.
    const char* theoretical[] = {"0.500", "0.250", "0.167"};
    for (int dimension : {1, 2, 3}) {
        app::RunState state = msd_state(dimension, {0.0, 1.0, 2.0});
        FakeHost host;
        msqd(state, host);

        const auto boxes = artists_of<plot::TextBox>(*state.current_fig);
        ASSERT_EQ(boxes.size(), 1u);
        const plot::TextBox& box = *boxes[0];
        EXPECT_EQ(box.text(), QString("Diffusion Coefficient\n  Theoretical = %1\n"
                                      "  Simulation = 0.250")
                                  .arg(theoretical[dimension - 1]));
        EXPECT_EQ(box.anchor_axes(), QPointF(0.03, 0.97));
        EXPECT_TRUE(box.style().family.isEmpty()) << "the plotting layer's default family";
        EXPECT_DOUBLE_EQ(box.style().size_pt, 10.0);
        EXPECT_FALSE(box.style().bold);
        EXPECT_EQ(box.style().color, QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(box.pad_em(), 0.3);
        EXPECT_EQ(box.face(), QColor(0xff, 0xff, 0xff));
        // The box must be the last artist, so it is drawn over the curve.
        EXPECT_EQ(state.current_fig->axes()->artists().back().get(), &box) << "over the curve";
    }
}

TEST(Msqd, EmptiesTheAnimationAndReadsNoControl)
{
    app::RunState state = msd_state(3, {0.0, 1.0});
    auto earlier = std::make_shared<plot::Figure>();
    state.current_fig = earlier;
    state.ani = std::make_shared<plot::FrameAnimation>(
        earlier, [](std::int64_t) {}, 1, 100);
    FakeHost host;
    // msqd runs twice, so the test checks that each call makes, records and shows its own new
    // figure. Neither call asks the host for settings.
    msqd(state, host);
    msqd(state, host);

    EXPECT_FALSE(state.ani);
    EXPECT_TRUE(host.settings_taken.empty());
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1], state.current_fig);
    EXPECT_NE(host.shown[0], host.shown[1]);
    EXPECT_EQ(state.figures.size(), 2u);
}

TEST(Msqd, AnyMsdGivesADrawableRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> msd;
        double top;
    };
    // The y range must stay drawable whatever the data. All zeros fall back to a top of 1.0. An
    // infinite value is left out, so the largest finite value, 2.0, becomes the top. NaNs are left
    // out, which leaves only 0 and falls back to 1.0.
    for (const Case& c :
         {Case{{0.0, 0.0, 0.0}, 1.0}, Case{{0.0, 2.0, inf}, 2.0}, Case{{0.0, nan, nan}, 1.0}}) {
        app::RunState state = msd_state(1, c.msd);
        FakeHost host;
        ASSERT_NO_THROW(msqd(state, host));
        const auto& axes = dynamic_cast<const plot::Axes2D&>(*state.current_fig->axes());
        EXPECT_EQ(axes.ylim(), (std::pair<double, double>{0.0, c.top}));
    }
}

}  // namespace
}  // namespace views
