// FrameAnimation: frames in order from the first draw, one per tick, no repeat; stop; lifetime;
// frames rendered again into a GIF.

#include "plot/frame_animation.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "plot/figure.h"
#include "plot/write_error.h"

namespace {

// The figure is 2 x 2 inches at 50 dpi, so 100 x 100 px. applied keeps every frame index handed to
// the update callback, in the order they arrived.
struct FrameAnimationTest : ::testing::Test {
    std::shared_ptr<plot::Figure> figure = std::make_shared<plot::Figure>(QSizeF{2.0, 2.0}, 50.0);
    plot::Axes2D& axes = figure->add_axes_2d();
    std::vector<std::int64_t> applied;

    // Each call logs the frame and writes it into the title, so that both the call order and the
    // frame now shown can be checked.
    plot::FrameAnimation::Update recorder()
    {
        return [this](std::int64_t frame) {
            applied.push_back(frame);
            axes.set_title(QStringLiteral("Frame %1").arg(frame), plot::TextStyle{});
        };
    }
};

TEST_F(FrameAnimationTest, PlaysEveryFrameOnceFromTheFirstDrawThenStops)
{
    // Five frames with a last argument of 0, so the timer ticks whenever the event loop runs.
    plot::FrameAnimation animation(figure, recorder(), 5, 0);
    // Frame 0 is applied by the first draw, not by a tick. Five frames therefore give four changed
    // signals, one for each of frames 1 to 4.
    QSignalSpy redraws(figure.get(), &plot::Figure::changed);
    EXPECT_EQ(animation.current_frame(), -1);
    EXPECT_FALSE(animation.running());
    // Running the event loop before any draw must apply nothing: playback waits for the figure's
    // first draw.
    QCoreApplication::processEvents();
    EXPECT_TRUE(applied.empty());  // nothing before the figure is drawn

    // Frame 0 is applied during render itself, before it returns, and the animation then counts as
    // running.
    figure->render(50);
    EXPECT_EQ(applied, std::vector<std::int64_t>{0});
    EXPECT_TRUE(animation.running());
    // Keeps the event loop going until the last frame has been applied and the timer has stopped.
    QTRY_VERIFY(!animation.running());
    EXPECT_EQ(applied, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(animation.current_frame(), 4);
    EXPECT_EQ(redraws.count(), 4);  // one per tick
    EXPECT_EQ(axes.title(), "Frame 4");
    // The animation does not repeat: after the end, further draws add no frames.
    figure->render(50);  // later draws apply nothing
    EXPECT_EQ(applied.size(), 5u);
}

TEST_F(FrameAnimationTest, SingleFrameNeedsNoTimer)
{
    // With one frame, the first draw applies frame 0 and leaves nothing to tick for, so running()
    // is false straight away.
    plot::FrameAnimation animation(figure, recorder(), 1, 100);
    figure->render(50);
    EXPECT_EQ(applied, std::vector<std::int64_t>{0});
    EXPECT_FALSE(animation.running());
}

TEST_F(FrameAnimationTest, StopEndsItEarly)
{
    // 1000 frames would take a long time, so the test stops the animation once at least three have
    // been applied.
    plot::FrameAnimation animation(figure, recorder(), 1000, 1);
    figure->render(50);
    QTRY_VERIFY(applied.size() >= 3);
    animation.stop();
    EXPECT_FALSE(animation.running());
    const std::size_t seen = applied.size();
    // Events still pending after stop() must not apply another frame.
    QCoreApplication::processEvents();
    EXPECT_EQ(applied.size(), seen);
}

TEST_F(FrameAnimationTest, StoppedBeforeTheFirstDrawNeverStarts)
{
    plot::FrameAnimation animation(figure, recorder(), 3, 0);
    // A stop before the first draw cancels the start that the draw would otherwise trigger.
    animation.stop();
    figure->render(50);
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(animation.running());
}

TEST_F(FrameAnimationTest, DestroyedAnimationLeavesTheFigureWorking)
{
    std::weak_ptr<plot::Figure> watch = figure;
    {
        // The animation is destroyed while its timer runs. Pending events afterwards must not call
        // its update, and the figure must still render.
        auto animation = std::make_unique<plot::FrameAnimation>(figure, recorder(), 10, 0);
        figure->render(50);
        animation.reset();  // while running
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, std::vector<std::int64_t>{0});
    figure->render(50);

    // The figure does not keep its animation's figure alive: no cycle.
    {
        plot::FrameAnimation animation(figure, recorder(), 10, 0);
        // Once the animation is gone and the test's pointer is reset, the weak pointer expiring
        // shows that nothing the animation left behind still owns the figure.
        figure.reset();
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(FrameAnimationTest, BadArgumentsAreRejected)
{
    // Zero frames, a null figure and an empty update callback each throw from the constructor.
    EXPECT_THROW(plot::FrameAnimation(figure, recorder(), 0, 10), std::invalid_argument);
    EXPECT_THROW(plot::FrameAnimation(nullptr, recorder(), 1, 10), std::invalid_argument);
    EXPECT_THROW(plot::FrameAnimation(figure, {}, 1, 10), std::invalid_argument);
}

TEST_F(FrameAnimationTest, SaveGifRendersEveryFrameAndRestoresTheShownOne)
{
    QTemporaryDir dir;
    // With four frames and a last argument of 1000, no tick comes during the test. save_gif
    // renders every frame, then puts frame 0 back, reapplying it last, with the timer still
    // running.
    plot::FrameAnimation animation(figure, recorder(), 4, 1000);
    figure->render(50);  // frame 0 shown, timer running
    const QString path = dir.filePath("anim.gif");
    animation.save_gif(path, 15);
    EXPECT_EQ(animation.current_frame(), 0);
    EXPECT_EQ(axes.title(), "Frame 0");
    EXPECT_EQ(applied.back(), 0);
    EXPECT_TRUE(animation.running());

    QImageReader reader(path);
    EXPECT_EQ(reader.imageCount(), 4);
    // Each GIF frame has the figure's pixel size at the rate the figure was rendered at: 100 x 100
    // px at 50 dpi.
    EXPECT_EQ(reader.size(), figure->size_px(50));

    // A missing directory throws WriteError, and the frame shown stays at 0.
    EXPECT_THROW(animation.save_gif(dir.filePath("missing/anim.gif"), 15), plot::WriteError);
    EXPECT_EQ(animation.current_frame(), 0);
}

}  // namespace
