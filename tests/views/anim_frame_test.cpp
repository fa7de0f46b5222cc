// The animation's figure before and during playing: its items per case in creation order, their
// looks and starting content, and what each per-frame variant sets for a frame.

#include "views/anim_frame.h"

#include <string>

#include <gtest/gtest.h>

#include "plot/line.h"
#include "plot/line_3d.h"
#include "plot/marker_set.h"
#include "plot/marker_set_3d.h"
#include "views/plot_frame.h"
#include "views/view_fixture.h"

namespace views {
namespace {

using testing::artists_of;
using testing::make_state;
using testing::walk_value;

// Three particles over 20 steps keep frames small; a frame number of 21 is refused in the last
// test.
constexpr std::int64_t particles = 3;
constexpr std::int64_t steps = 20;

// One case of the animation: the dimension from 1 to 3 and the trace flag, which does not decide
// trails in 1D.
struct Variant {
    int dimension;
    int trace;
};

// Names each instance in the form 2D_trace1, so a failing variant is recognisable in the output.
std::string name(const ::testing::TestParamInfo<Variant>& info)
{
    return std::to_string(info.param.dimension) + "D_trace" + std::to_string(info.param.trace);
}

class AnimFrameVariants : public ::testing::TestWithParam<Variant> {
protected:
    // GetParam is usable in a member initializer because the fixture is constructed per test
    // instance. Grid on puts zero lines into the 1D and 2D figures, which the checks must skip.
    app::RunState state_ = [] {
        app::RunState s = make_state(GetParam().dimension, particles, steps);
        s.trace_flag = GetParam().trace;
        s.grid_flag = 1;
        return s;
    }();
    // 1D draws one trail per particle against time in every case; 2D and 3D draw trails only when
    // the trace flag is 1.
    bool trails() const { return GetParam().dimension == 1 || GetParam().trace == 1; }

    // Expected position of particle i at step t, as walk_value gives it per axis; z stays 0
    // outside 3D.
    plot::Vec3 at(std::int64_t i, std::int64_t t) const
    {
        return {walk_value(i, t, 0, steps), walk_value(i, t, 1, steps),
                GetParam().dimension == 3 ? walk_value(i, t, 2, steps) : 0.0};
    }

    // Every trail through steps 0..f, every marker at step f, the title for f.
    void expect_frame(const plot::Figure& figure, std::int64_t f) const
    {
        const int d = GetParam().dimension;
        EXPECT_EQ(figure.axes()->title(), QString("Time-Step = %1").arg(f));
        if (d == 3) {
            const auto lines = artists_of<plot::Line3D>(figure);
            ASSERT_EQ(lines.size(), trails() ? 3u : 0u);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // A trail holds steps 0 through f, so frame 7 expects 8 points.
                ASSERT_EQ(lines[i]->size(), static_cast<std::size_t>(f + 1));
                for (std::int64_t t = 0; t <= f; ++t)
                    EXPECT_EQ(lines[i]->point(std::size_t(t)), at(std::int64_t(i), t));
            }
            std::vector<plot::Vec3> expected;
            for (std::int64_t i = 0; i < particles; ++i)
                expected.push_back(at(i, f));
            EXPECT_EQ(artists_of<plot::MarkerSet3D>(figure).at(0)->offsets(), expected);
            return;
        }
        std::vector<const plot::Line*> lines;
        // Zero lines are recognised by their black colour and dropped, leaving only the particle
        // items in creation order.
        for (const plot::Line* line : artists_of<plot::Line>(figure))
            if (line->style().color != QColor(0, 0, 0))  // not a zero line
                lines.push_back(line);
        const auto planar = [&](std::int64_t i, std::int64_t t) {
            // In 1D, time runs along x and the walk's first coordinate along y, so particle 0 at
            // step 3 is expected at (3, x of step 3).
            return d == 1 ? QPointF(double(t), at(i, t).x) : QPointF(at(i, t).x, at(i, t).y);
        };
        if (d == 1) {
            ASSERT_EQ(lines.size(), 6u);  // trail, point marker, trail, ...
            for (std::int64_t i = 0; i < particles; ++i) {
                const plot::Line& trail = *lines[std::size_t(2 * i)];
                const plot::Line& point = *lines[std::size_t(2 * i + 1)];
                ASSERT_EQ(trail.size(), static_cast<std::size_t>(f + 1));
                for (std::int64_t t = 0; t <= f; ++t)
                    EXPECT_EQ(trail.point(std::size_t(t)), planar(i, t));
                ASSERT_EQ(point.size(), 1u);
                EXPECT_EQ(point.point(0), planar(i, f));
            }
            return;
        }
        // In 2D the markers are one MarkerSet with an offset per particle, while trails exist only
        // with trace on.
        ASSERT_EQ(lines.size(), trails() ? 3u : 0u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i]->size(), static_cast<std::size_t>(f + 1));
            for (std::int64_t t = 0; t <= f; ++t)
                EXPECT_EQ(lines[i]->point(std::size_t(t)), planar(std::int64_t(i), t));
        }
        std::vector<QPointF> expected;
        for (std::int64_t i = 0; i < particles; ++i)
            expected.push_back(planar(i, f));
        EXPECT_EQ(artists_of<plot::MarkerSet>(figure).at(0)->offsets(), expected);
    }
};

TEST_P(AnimFrameVariants, EachFrameSetsTrailsAnewAndMarkersAtItsStep)
{
    AnimFrame built = build_anim_frame(state_);
    // build_anim_frame also stores its figure as the state's current figure.
    ASSERT_EQ(state_.current_fig, built.figure);
    // Out of order on purpose: a frame never builds on what the frame before left.
    for (std::int64_t f : {0, 7, 3, 20, 1}) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        built.update(f);
        expect_frame(*built.figure, f);
    }
}

TEST_P(AnimFrameVariants, ItemsStartEmptyWithMarkersAtTheOrigin)
{
    AnimFrame built = build_anim_frame(state_);
    const plot::Figure& figure = *built.figure;
    EXPECT_TRUE(figure.axes()->title().isEmpty()) << "the first frame sets the title";
    const int d = GetParam().dimension;
    if (d == 1)
        return;  // covered by the 1D items test
    std::vector<QColor> colors;
    // Marker colours come from particle_color for each index over the particle count, in particle
    // order.
    for (std::int64_t i = 0; i < particles; ++i)
        colors.push_back(particle_color(i, particles));
    if (d == 3) {
        const auto& points = *artists_of<plot::MarkerSet3D>(figure).at(0);
        // Three default-constructed Vec3 points, one per particle, before any frame is set;
        // size_pt2 is 10.
        EXPECT_EQ(points.offsets(), std::vector<plot::Vec3>(3));
        EXPECT_EQ(points.colors(), colors);
        EXPECT_DOUBLE_EQ(points.size_pt2(), 10.0);
        for (const plot::Line3D* line : artists_of<plot::Line3D>(figure))
            EXPECT_EQ(line->size(), 0u);
        return;
    }
    const auto& points = *artists_of<plot::MarkerSet>(figure).at(0);
    EXPECT_EQ(points.offsets(), std::vector<QPointF>(3, QPointF(0, 0)));
    EXPECT_EQ(points.colors(), colors);
    EXPECT_DOUBLE_EQ(points.size_pt2(), 10.0);
}

// Five variants: 1D only without trace, since its trails do not depend on the flag, and 2D and 3D
// with trace on and off.
INSTANTIATE_TEST_SUITE_P(AllFive, AnimFrameVariants,
                         ::testing::Values(Variant{1, 0}, Variant{2, 1}, Variant{2, 0},
                                           Variant{3, 1}, Variant{3, 0}),
                         name);

// Creation order with grid on: zero lines from framing first, then the items of the case.
TEST(AnimFrame, ItemsOfEachCaseComeAfterTheZeroLinesInTheirOrder)
{
    {
        app::RunState state = make_state(2, particles, steps);
        state.trace_flag = 1;
        const auto& artists = build_anim_frame(state).figure->axes()->artists();
        // Two zero lines, one MarkerSet and three trails in particle colour with 0.5 pt width: 2 +
        // 1 + 3 = 6 items.
        ASSERT_EQ(artists.size(), 2u + 1u + 3u);
        EXPECT_TRUE(dynamic_cast<const plot::Line*>(artists[0].get()));
        EXPECT_TRUE(dynamic_cast<const plot::Line*>(artists[1].get()));
        EXPECT_TRUE(dynamic_cast<const plot::MarkerSet*>(artists[2].get()));
        for (std::size_t i = 0; i < 3; ++i) {
            const auto* trail = dynamic_cast<const plot::Line*>(artists[3 + i].get());
            ASSERT_TRUE(trail);
            EXPECT_EQ(trail->style().color, particle_color(std::int64_t(i), particles));
            EXPECT_DOUBLE_EQ(trail->style().width_pt, 0.5);
        }
    }
    {
        app::RunState state = make_state(3, particles, steps);
        state.trace_flag = 1;
        const auto& artists = build_anim_frame(state).figure->axes()->artists();
        // 3D has no zero lines, so the MarkerSet3D comes first and the three Line3D trails follow.
        ASSERT_EQ(artists.size(), 1u + 3u);
        EXPECT_TRUE(dynamic_cast<const plot::MarkerSet3D*>(artists[0].get()));
        for (std::size_t i = 1; i < 4; ++i)
            EXPECT_TRUE(dynamic_cast<const plot::Line3D*>(artists[i].get()));
    }
    {
        app::RunState state = make_state(1, particles, steps);
        const auto& artists = build_anim_frame(state).figure->axes()->artists();
        // 1D has a single zero line, then for each particle a drawn trail and a point line. The
        // point line draws no line and shows a 2 pt circle filled and edged in the particle
        // colour. Both are empty until the first frame.
        ASSERT_EQ(artists.size(), 1u + 6u);
        for (std::size_t i = 0; i < 3; ++i) {
            const QColor color = particle_color(std::int64_t(i), particles);
            const auto* trail = dynamic_cast<const plot::Line*>(artists[1 + 2 * i].get());
            const auto* point = dynamic_cast<const plot::Line*>(artists[2 + 2 * i].get());
            ASSERT_TRUE(trail && point);
            EXPECT_TRUE(trail->style().draw_line);
            EXPECT_EQ(trail->style().color, color);
            EXPECT_EQ(trail->size(), 0u);
            EXPECT_FALSE(point->style().draw_line);
            EXPECT_EQ(point->style().marker, plot::Marker::circle);
            EXPECT_DOUBLE_EQ(point->style().marker_diameter_pt, 2.0);
            EXPECT_EQ(point->style().marker_face, color);
            EXPECT_EQ(point->style().marker_edge, color);
            EXPECT_EQ(point->size(), 0u);
        }
    }
}

TEST(AnimFrame, RefusesWhatItCannotDrawBeforeMakingAFigure)
{
    app::RunState state = make_state(2, particles, steps);
    // 1e308 per step makes the axis limits exceed the double range, so building throws
    // std::runtime_error.
    state.step_mean = 1e308;  // the limits overflow
    EXPECT_THROW(build_anim_frame(state), std::runtime_error);
    state.step_mean = 1.0;
    // A frame number of 21 lies past the 20 computed steps.
    state.frame_number = steps + 1;
    EXPECT_THROW(build_anim_frame(state), std::runtime_error);
    state.frame_number = steps;
    // Without 2D walk data there is nothing to draw, and current_fig must still be unset after all
    // three refusals.
    state.data_2d.reset();
    EXPECT_THROW(build_anim_frame(state), std::runtime_error);
    EXPECT_FALSE(state.current_fig) << "nothing is made for walks that are not there";
}

}  // namespace
}  // namespace views
