/*
 * Checks that retry, quit and a close request each tear a pass down: the animation's timer stops,
 * figures and animations are released, and retry_flag tells the caller whether to run again. Pass
 * builds a graph window showing two figures, with a fast animation on the top one. It then runs
 * the window loop and clicks a button once frames have been applied. Weak pointers check
 * afterwards that nothing still holds the figure or the animation.
 */
#include "app/retry_end.h"

#include <memory>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/run_state.h"
#include "plot/figure.h"
#include "plot/frame_animation.h"
#include "ui/graph_window.h"
#include "ui/window_loop.h"

namespace {

// A graph window with figures shown in it, the top one animated at full speed; `current` says
// whether that animation is the current one.
struct Pass {
    explicit Pass(bool current_animation)
    {
        state.dimension = 2;
        window = new ui::GraphWindow(state);
        // The handlers capture `this`, so each Pass must outlive its window's loop; every test
        // keeps it on the stack for that long.
        window->set_retry_handler([this] { app::retry(state, *window); });
        window->set_end_handler([this] { app::end(state, *window); });

        for (int i = 0; i < 2; ++i) {
            auto figure = std::make_shared<plot::Figure>();
            figure->add_axes_2d();
            state.figures.push_back(figure);
            state.current_fig = figure;
        }
        auto animation = std::make_shared<plot::FrameAnimation>(
            state.figures.back(), [this](std::int64_t) { ++frames_applied; }, 1'000'000, 1);
        state.animations.push_back(animation);
        // With false, the animation is only in `animations`, which checks that it is stopped even
        // when it is not the current one.
        if (current_animation)
            state.ani = animation;
        for (const auto& figure : state.figures)
            window->show_figure(figure);
        watched_figure = state.figures.back();
        watched_animation = animation;
    }

    // Runs the window's loop; `press` is clicked once the animation has started.
    void run_and_press(const char* button)
    {
        QTimer::singleShot(0, window, [this, button] {
            // The click waits until the animation has really advanced past two frames.
            QTRY_VERIFY(frames_applied > 2);
            QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        ui::run_window_loop(window);
    }

    app::RunState state;
    ui::GraphWindow* window;
    int frames_applied = 0;
    std::weak_ptr<plot::Figure> watched_figure;
    std::weak_ptr<plot::FrameAnimation> watched_animation;
};

void expect_everything_discarded(Pass& pass)
{
    const int frames = pass.frames_applied;
    // Gives any timer still alive a chance to fire before the count is compared.
    QTest::qWait(30);
    EXPECT_EQ(pass.frames_applied, frames) << "no timer fires after the window has gone";
    EXPECT_TRUE(pass.watched_figure.expired());
    EXPECT_TRUE(pass.watched_animation.expired());
    EXPECT_TRUE(pass.state.figures.empty());
    EXPECT_EQ(pass.state.current_fig, nullptr);
    EXPECT_EQ(pass.state.ani, nullptr);
}

TEST(RetryEnd, RetryStopsTheAnimationDiscardsFiguresAndDestroysTheWindow)
{
    for (bool current : {true, false}) {
        Pass pass(current);
        pass.state.retry_flag = 0;
        pass.run_and_press("retry_button");
        EXPECT_EQ(pass.state.retry_flag, 1);
        expect_everything_discarded(pass);
    }
}

TEST(RetryEnd, QuitEndsTheLoopWithRetryFlagZero)
{
    for (bool current : {true, false}) {
        Pass pass(current);
        pass.run_and_press("quit_button");
        EXPECT_EQ(pass.state.retry_flag, 0);
        expect_everything_discarded(pass);
    }
}

TEST(RetryEnd, CloseRequestRunsEnd)
{
    Pass pass(true);
    QTimer::singleShot(0, pass.window, [&pass] { pass.window->close(); });
    ui::run_window_loop(pass.window);
    EXPECT_EQ(pass.state.retry_flag, 0);
    expect_everything_discarded(pass);
}

TEST(RetryEnd, DiscardingIgnoresAnEmptyAnimation)
{
    app::RunState state;
    state.figures.push_back(std::make_shared<plot::Figure>());
    // Only figures are set and `ani` stays empty, so discarding must work without an animation.
    app::discard_figures(state);
    EXPECT_TRUE(state.figures.empty());
}

}  // namespace
