// The animation handler: the run state after it and after an abandoned press, and the animation
// it starts: frames 0..k at the taken interval, without repeat, several running at once.

#include "views/anim.h"

#include <stdexcept>

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "plot/frame_animation.h"
#include "views/freeze_frame.h"
#include "views/msqd.h"
#include "views/view_fixture.h"

namespace views {
namespace {

using testing::FakeHost;
using testing::make_state;

// A surface's first draw: what starts an animation.
void draw_once(plot::Figure& figure)
{
    // The surface takes the figure's own pixel size at its own dpi, so this is a full draw of the
    // figure; painting it is the first draw that the animation waits for.
    QImage surface(figure.size_px(figure.dpi()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    figure.draw(painter, figure.dpi());
}

TEST(Anim, MakesTheCurrentFigureAndAnimation)
{
    // Two dimensions, three particles and twenty time steps. The shown frame and the interval are
    // set by hand so that the frame count can be checked against them.
    app::RunState state = make_state(2, 3, 20);
    state.frame_number = 12;
    state.frame_interval = 40;
    FakeHost host;
    anim(state, host);

    // anim asks the host for its settings exactly once and passes true. freeze_frame passes false
    // to the same call.
    EXPECT_EQ(host.settings_taken, std::vector<bool>{true});
    ASSERT_TRUE(state.ani);
    EXPECT_EQ(state.ani->figure(), state.current_fig);
    // Frames run from 0 to frame_number inclusive, so frame 12 gives 13 frames.
    EXPECT_EQ(state.ani->frame_count(), 13);
    EXPECT_EQ(state.ani->current_frame(), -1) << "nothing applied before the first draw";
    EXPECT_EQ(state.animations, std::vector<std::shared_ptr<plot::FrameAnimation>>{state.ani});
    EXPECT_EQ(state.figures, std::vector<std::shared_ptr<plot::Figure>>{state.current_fig});
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], state.current_fig);
}

TEST(Anim, AbandonedPressKeepsTheCurrentFigureAndAnimation)
{
    app::RunState state = make_state(3, 3, 20);
    FakeHost host;
    anim(state, host);
    const auto figure = state.current_fig;
    const auto animation = state.ani;

    // One host declines the settings and one throws from the settings call. Neither may replace
    // the figure or the animation from the first call, or record another figure.
    FakeHost refusing;
    refusing.accept = [](bool) { return false; };
    anim(state, refusing);
    FakeHost throwing;
    throwing.accept = [](bool) -> bool { throw std::invalid_argument("1.5"); };
    EXPECT_THROW(anim(state, throwing), std::invalid_argument);

    EXPECT_EQ(state.current_fig, figure);
    EXPECT_EQ(state.ani, animation);
    EXPECT_EQ(state.figures.size(), 1u);
    EXPECT_TRUE(refusing.shown.empty());
}

TEST(Anim, PlaysFramesZeroToLastOnceFromTheFirstDraw)
{
    // k = 0 covers a one-frame animation that starts and ends on the same frame; k = 5 covers
    // several steps.
    for (std::int64_t k : {0, 5}) {
        app::RunState state = make_state(1, 2, 10);
        state.frame_number = k;
        // An interval of 1 lets the animation finish well inside QTRY_VERIFY's polling timeout.
        state.frame_interval = 1;
        FakeHost host;
        anim(state, host);
        auto animation = state.ani;

        EXPECT_EQ(animation->current_frame(), -1) << "waits for the first draw";
        draw_once(*state.current_fig);
        EXPECT_EQ(animation->current_frame(), 0);
        // QTRY_VERIFY runs the event loop while it polls, and that loop is what advances the
        // frames. Once it stops, the frame must rest on k and not wrap back to 0, which shows
        // there is no repeat.
        QTRY_VERIFY(!animation->running());
        EXPECT_EQ(animation->current_frame(), k);
        EXPECT_EQ(state.current_fig->axes()->title(), QString("Time-Step = %1").arg(k));
    }
}

TEST(Anim, EarlierAnimationsRunOnUnseenWhenNoLongerCurrent)
{
    app::RunState state = make_state(2, 3, 30);
    state.frame_interval = 1;
    FakeHost host;
    anim(state, host);
    const auto first = state.ani;
    draw_once(*first->figure());
    // The second anim call replaces state.ani, but state.animations keeps the first animation too.
    anim(state, host);
    const auto second = state.ani;
    draw_once(*second->figure());
    // freeze_frame and msqd both empty state.ani and show new figures. The two earlier animations
    // must still run to the end on figures nobody sees.
    freeze_frame(state, host);
    EXPECT_FALSE(state.ani);
    msqd(state, host);

    EXPECT_NE(first, second);
    EXPECT_EQ(state.animations.size(), 2u);
    QTRY_VERIFY(!first->running() && !second->running());
    // frame_number was never set, so make_state leaves it at the last step, 30 here.
    EXPECT_EQ(first->current_frame(), 30);
    EXPECT_EQ(second->current_frame(), 30);
    EXPECT_EQ(first->figure()->axes()->title(), "Time-Step = 30");
}

}  // namespace
}  // namespace views
