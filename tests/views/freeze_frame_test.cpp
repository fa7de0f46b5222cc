// The freeze-frame view: its items per case and their draw order, the positions they show, what
// it does to the run state, and the picture it renders.

#include "views/freeze_frame.h"

#include <stdexcept>
#include <string>

#include <QImage>
#include <gtest/gtest.h>

#include "plot/axes_2d.h"
#include "plot/line.h"
#include "plot/line_3d.h"
#include "plot/marker_set.h"
#include "plot/marker_set_3d.h"
#include "views/anim_frame.h"
#include "views/plot_frame.h"
#include "views/view_fixture.h"

namespace views {
namespace {

using testing::artists_of;
using testing::FakeHost;
using testing::make_state;
using testing::walk_value;

// One letter per artist in draw order: l Line, m MarkerSet, L Line3D, M MarkerSet3D.
std::string kinds(const plot::Figure& figure)
{
    // Builds one character per artist so that a whole draw order can be compared as a single
    // string.
    std::string out;
    for (const auto& artist : figure.axes()->artists()) {
        const plot::Artist* a = artist.get();
        // Any other artist kind yields '?', which can never match an expected string.
        out += dynamic_cast<const plot::Line*>(a)          ? 'l'
               : dynamic_cast<const plot::MarkerSet*>(a)   ? 'm'
               : dynamic_cast<const plot::Line3D*>(a)      ? 'L'
               : dynamic_cast<const plot::MarkerSet3D*>(a) ? 'M'
                                                           : '?';
    }
    return out;
}

// A dimension, the trace and grid flags, and the kinds string expected for that combination.
struct ItemsCase {
    int dimension;
    int trace;
    int grid;
    std::string expected;  // for three particles
};

class FreezeFrameItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(FreezeFrameItems, ParticleByParticleThenZeroLines)
{
    const ItemsCase c = GetParam();
    // The frame is set to 20 of 50 steps, so the title must show the chosen step and not the last
    // one.
    app::RunState state = make_state(c.dimension, 3, 50);
    state.trace_flag = c.trace;
    state.grid_flag = c.grid;
    state.frame_number = 20;
    FakeHost host;
    freeze_frame(state, host);

    ASSERT_TRUE(state.current_fig);
    EXPECT_EQ(kinds(*state.current_fig), c.expected);
    EXPECT_EQ(state.current_fig->axes()->title(), "Time-Step = 20");
}

// With trace on, each particle adds its trail and then its marker. Grid on adds zero lines: one in
// 1D, two in 2D, none in 3D. In 1D the trail is drawn even with trace off, so {1, 0, 1} still
// gives "lmlmlm" plus a zero line. With trace off in 2D only the markers remain, then the two zero
// lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreezeFrameItems,
    ::testing::Values(ItemsCase{1, 0, 1, "lmlmlml"}, ItemsCase{1, 1, 0, "lmlmlm"},
                      ItemsCase{2, 1, 1, "lmlmlmll"}, ItemsCase{2, 0, 1, "mmmll"},
                      ItemsCase{2, 1, 0, "lmlmlm"}, ItemsCase{3, 1, 1, "LMLMLM"},
                      ItemsCase{3, 0, 0, "MMM"}));

// Trail i runs through time steps 0..k of particle i and marker i sits at step k, both in the
// particle's colour; checked for every dimension with trails.
void expect_particles_at(const app::RunState& state, std::int64_t k)
{
    const plot::Figure& figure = *state.current_fig;
    // The step count is passed to walk_value so that the expected positions come from the same
    // walk the fixture built.
    const std::int64_t n = state.s_number;
    for (std::int64_t i = 0; i < state.p_number; ++i) {
        const QColor color = particle_color(i, state.p_number);
        const auto x = [&](std::int64_t t) { return walk_value(i, t, 0, n); };
        const auto y = [&](std::int64_t t) { return walk_value(i, t, 1, n); };
        const auto z = [&](std::int64_t t) { return walk_value(i, t, 2, n); };
        const auto u = static_cast<std::size_t>(i);
        // 3D uses the 3D artist kinds and runs its own checks, then continue skips the 2D checks
        // below.
        if (state.dimension == 3) {
            const auto& trail = *artists_of<plot::Line3D>(figure).at(u);
            const auto& marker = *artists_of<plot::MarkerSet3D>(figure).at(u);
            // A trail holds one point per step from 0 to k, so k = 37 gives 38 points and k = 0 a
            // single point.
            ASSERT_EQ(trail.size(), static_cast<std::size_t>(k + 1));
            for (std::int64_t t = 0; t <= k; ++t)
                EXPECT_EQ(trail.point(static_cast<std::size_t>(t)), (plot::Vec3{x(t), y(t), z(t)}));
            EXPECT_EQ(trail.style().color, color);
            EXPECT_DOUBLE_EQ(trail.style().width_pt, 0.5);
            EXPECT_EQ(marker.offsets(), (std::vector<plot::Vec3>{{x(k), y(k), z(k)}}));
            EXPECT_EQ(marker.colors(), std::vector<QColor>{color});
            EXPECT_DOUBLE_EQ(marker.size_pt2(), 10.0);
            continue;
        }
        const auto& trail = *artists_of<plot::Line>(figure).at(u);
        const auto& marker = *artists_of<plot::MarkerSet>(figure).at(u);
        ASSERT_EQ(trail.size(), static_cast<std::size_t>(k + 1));
        for (std::int64_t t = 0; t <= k; ++t) {
            const QPointF expected =
                state.dimension == 1 ? QPointF(double(t), x(t)) : QPointF(x(t), y(t));
            EXPECT_EQ(trail.point(static_cast<std::size_t>(t)), expected);
        }
        EXPECT_EQ(trail.style().color, color);
        EXPECT_DOUBLE_EQ(trail.style().width_pt, 0.5);
        EXPECT_TRUE(trail.style().draw_line);
        EXPECT_EQ(trail.style().marker, plot::Marker::none);
        const QPointF at = state.dimension == 1 ? QPointF(double(k), x(k)) : QPointF(x(k), y(k));
        EXPECT_EQ(marker.offsets(), std::vector<QPointF>{at});
        EXPECT_EQ(marker.colors(), std::vector<QColor>{color});
        EXPECT_DOUBLE_EQ(marker.size_pt2(), 10.0);
    }
}

TEST(FreezeFrame, ShowsEveryParticleAtTheLastTimeStepWithItsTrail)
{
    for (int dimension : {1, 2, 3}) {
        // 0 gives one-point trails, 1 the shortest line, 37 a step in the middle, and 50 the last
        // step of the run.
        for (std::int64_t k : {0, 1, 37, 50}) {
            SCOPED_TRACE(::testing::Message() << dimension << "D, k = " << k);
            app::RunState state = make_state(dimension, 3, 50);
            state.frame_number = k;
            FakeHost host;
            freeze_frame(state, host);
            expect_particles_at(state, k);
        }
    }
}

TEST(FreezeFrame, TimeStepZeroPutsEveryMarkerAtTheOrigin)
{
    app::RunState state = make_state(2, 3, 50);
    state.frame_number = 0;
    state.trace_flag = 0;
    FakeHost host;
    freeze_frame(state, host);
    // Every marker must sit at (0, 0), which relies on each fixture walk starting at the origin.
    for (const plot::MarkerSet* marker : artists_of<plot::MarkerSet>(*state.current_fig))
        EXPECT_EQ(marker->offsets(), std::vector<QPointF>{QPointF(0.0, 0.0)});
    EXPECT_EQ(state.current_fig->axes()->title(), "Time-Step = 0");
}

// The still view keeps one marker set per particle, while the animation frame keeps a single set
// with one offset per particle. So the first offsets of the still view are gathered in particle
// order and compared with the animation frame after it is updated to step 50.
TEST(FreezeFrame, LastTimeStepMatchesTheLastAnimationFrame)
{
    for (int dimension : {2, 3}) {
        app::RunState state = make_state(dimension, 3, 50);
        FakeHost host;
        freeze_frame(state, host);
        const auto still = state.current_fig;
        AnimFrame moving = build_anim_frame(state);
        moving.update(50);
        if (dimension == 2) {
            std::vector<QPointF> shown;
            for (const plot::MarkerSet* m : artists_of<plot::MarkerSet>(*still))
                shown.push_back(m->offsets().at(0));
            EXPECT_EQ(shown, artists_of<plot::MarkerSet>(*moving.figure).at(0)->offsets());
        } else {
            std::vector<plot::Vec3> shown;
            for (const plot::MarkerSet3D* m : artists_of<plot::MarkerSet3D>(*still))
                shown.push_back(m->offsets().at(0));
            EXPECT_EQ(shown, artists_of<plot::MarkerSet3D>(*moving.figure).at(0)->offsets());
        }
    }
}

TEST(FreezeFrame, TrailsReadTheWalksInPlace)
{
    app::RunState state = make_state(2, 3, 50);
    // The const is cast away only so that the test can change the fixture's walks after the view
    // is built.
    auto walks = std::const_pointer_cast<sim::Positions>(state.data_2d);
    FakeHost host;
    freeze_frame(state, host);

    // This is particle 1, step 10, second coordinate, which is read back as y of trail 1's point
    // 10. The change shows up in the trail, so the trail reads the walk storage rather than
    // keeping its own copy.
    walks->at(1, 10, 1) = 123.0;
    EXPECT_EQ(artists_of<plot::Line>(*state.current_fig).at(1)->point(10).y(), 123.0);
}

TEST(FreezeFrame, EmptiesTheAnimationFirstAndShowsTheNewFigure)
{
    app::RunState state = make_state(3);
    auto earlier = std::make_shared<plot::Figure>();
    state.current_fig = earlier;
    state.ani = std::make_shared<plot::FrameAnimation>(
        earlier, [](std::int64_t) {}, 1, 100);
    const auto earlier_ani = state.ani;
    FakeHost host;
    // The check runs inside the settings call, so it proves state.ani is emptied before the host
    // is asked, not just by the time freeze_frame returns.
    host.accept = [&](bool) {
        EXPECT_FALSE(state.ani) << "emptied before the settings are taken";
        return true;
    };
    freeze_frame(state, host);

    EXPECT_EQ(host.settings_taken, std::vector<bool>{false});
    EXPECT_FALSE(state.ani);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], state.current_fig);
    EXPECT_NE(state.current_fig, earlier);
    EXPECT_EQ(state.figures, std::vector<std::shared_ptr<plot::Figure>>{state.current_fig});
    // A count of 1 means only the local earlier_ani still owns the old animation.
    EXPECT_EQ(earlier_ani.use_count(), 1) << "the run state holds the old animation no more";
}

TEST(FreezeFrame, AbandonedViewHasStillEmptiedTheAnimation)
{
    app::RunState state = make_state(2);
    auto earlier = std::make_shared<plot::Figure>();
    state.current_fig = earlier;
    state.ani = std::make_shared<plot::FrameAnimation>(
        earlier, [](std::int64_t) {}, 1, 100);

    FakeHost refusing;
    refusing.accept = [](bool) { return false; };
    // A declined view still empties the animation first. Yet it neither makes a figure current,
    // records one nor shows one.
    freeze_frame(state, refusing);
    EXPECT_FALSE(state.ani);
    EXPECT_EQ(state.current_fig, earlier);
    EXPECT_TRUE(state.figures.empty());
    EXPECT_TRUE(refusing.shown.empty());

    state.ani = std::make_shared<plot::FrameAnimation>(
        earlier, [](std::int64_t) {}, 1, 100);
    FakeHost throwing;
    throwing.accept = [](bool) -> bool { throw std::invalid_argument("7.0"); };
    // A throwing settings call lets the exception out but leaves the same state: animation
    // emptied, figure unchanged.
    EXPECT_THROW(freeze_frame(state, throwing), std::invalid_argument);
    EXPECT_FALSE(state.ani);
    EXPECT_EQ(state.current_fig, earlier);
}

// Pixels close to `color`, so that antialiased edges of other items do not count.
int pixels_near(const QImage& image, QColor color, int tolerance = 12)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each scanline is read as QRgb values, which needs a 32-bit format; the caller converts
        // the render to Format_RGB32 for this reason.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qRed(row[x]) - color.red()) <= tolerance &&
                std::abs(qGreen(row[x]) - color.green()) <= tolerance &&
                std::abs(qBlue(row[x]) - color.blue()) <= tolerance)
                ++count;
    }
    return count;
}

TEST(FreezeFrameRendering, ShowsEveryParticleColourAndTheGridOnlyWhenAsked)
{
    for (int dimension : {1, 2, 3}) {
        for (int grid : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << dimension << "D, grid " << grid);
            app::RunState state = make_state(dimension, 3, 50);
            state.grid_flag = grid;
            FakeHost host;
            freeze_frame(state, host);
            // At 300 dpi a marker is 13 px across: enough pixels of its own colour to count.
            const QImage picture =
                state.current_fig->render(300.0).convertToFormat(QImage::Format_RGB32);

            // 5.4 inches at 300 dpi is 1620 pixels on each side.
            ASSERT_EQ(picture.size(), QSize(1620, 1620));
            for (std::int64_t i = 0; i < 3; ++i)
                EXPECT_GT(pixels_near(picture, particle_color(i, 3)), 20) << "particle " << i;
            // A tolerance of 0 counts only exact white, and that must cover more than a third of
            // the picture.
            EXPECT_GT(pixels_near(picture, Qt::white, 0), 1620 * 1620 / 3) << "white background";
            // The grid grey is checked only for 2D axes. More than 3000 such pixels must appear
            // with the grid on, while fewer than 300 leave room for stray antialiased pixels when
            // it is off.
            if (dimension != 3) {
                const int grid_grey = pixels_near(picture, QColor(0x99, 0x99, 0x99), 6);
                if (grid == 1)
                    EXPECT_GT(grid_grey, 3000);
                else
                    EXPECT_LT(grid_grey, 300);
            }
        }
    }
}

}  // namespace
}  // namespace views
