// save_ani: when it asks, what it asks, the GIF it writes, read back, and how it fails.

#include "export/save_ani.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "export/export_fixture.h"
#include "plot/frame_animation.h"
#include "views/anim.h"
#include "views/freeze_frame.h"
#include "views/msqd.h"
#include "views/view_fixture.h"

namespace exporting {
namespace {

using testing::MessageBoxSeen;
using testing::ScriptedAsk;
using views::testing::FakeHost;
using views::testing::make_state;

class SaveAni : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Dimension 2 here is where the initial name "2D" asked for later comes from.
    app::RunState state_ = make_state(2, 3, 10);
    FakeHost host_;
    MessageBoxSeen boxes_;  // a box where none belongs fails the test instead of hanging

    void animate(std::int64_t k, std::int64_t interval_ms = 100)
    {
        // frame_number is the last frame, so animate(k) should give a GIF of k + 1 frames, 0..k.
        state_.frame_number = k;
        state_.frame_interval = interval_ms;
        views::anim(state_, host_);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(SaveAni, AsksNothingWithoutACurrentAnimation)
{
    ScriptedAsk ask{path("a.gif")};
    // Each save_ani in this test comes when there is no current animation: before any view, after
    // a still picture, and after a still picture or msd view that follows an animation.
    save_ani(state_, nullptr, ask.function());
    views::freeze_frame(state_, host_);
    save_ani(state_, nullptr, ask.function());

    animate(3);
    views::freeze_frame(state_, host_);
    save_ani(state_, nullptr, ask.function());
    animate(3);
    state_.msd = {0.0, 1.0};
    views::msqd(state_, host_);
    save_ani(state_, nullptr, ask.function());

    // No request at all means save_ani returns before any dialog is opened.
    EXPECT_TRUE(ask.requests->empty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(SaveAni, AsksWithTitleInitialNameAndGifSuffix)
{
    animate(3);
    ScriptedAsk cancelled{QString()};
    // An empty answer stands for a cancelled dialog, after which no file may appear.
    save_ani(state_, nullptr, cancelled.function());

    ASSERT_EQ(cancelled.requests->size(), 1u);
    const SaveRequest& request = cancelled.requests->front();
    EXPECT_EQ(request.title, "Save Animation");
    EXPECT_EQ(request.initial_name, "2D");
    EXPECT_EQ(request.default_suffix, "gif");
    // No file-type filters are offered for GIFs, unlike Save Fig.
    EXPECT_TRUE(request.filters.isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(SaveAni, WritesFramesZeroToLastAtFifteenPerSecond)
{
    for (std::int64_t k : {0, 4}) {
        SCOPED_TRACE(k);
        animate(k);
        const QString file = path(QString("walk%1.gif").arg(k));
        ScriptedAsk ask{file};
        save_ani(state_, nullptr, ask.function());

        QImageReader reader(file);
        EXPECT_EQ(reader.format(), "gif");
        EXPECT_EQ(reader.imageCount(), k + 1);
        int frames = 0;
        int delay_ms = 0;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
            // 540 px is the 5.4 inch figure at 100 dpi.
            EXPECT_EQ(frame.size(), QSize(540, 540)) << "whole figure, uncropped";
            delay_ms += reader.nextImageDelay();
            ++frames;
        }
        EXPECT_EQ(frames, k + 1);
        // The frame delays add up to (k + 1) / 15 s; for k = 4, five frames give about 333 ms.
        EXPECT_NEAR(delay_ms, (k + 1) * 1000.0 / 15.0, 10.0);
    }
    EXPECT_EQ(boxes_.count(), 0) << boxes_.text.toStdString();
}

TEST_F(SaveAni, SavingTwiceGivesTheSameFileAndTheAnimationGoesOn)
{
    // A 1 ms interval lets the animation reach its last frame, 6, soon after the saves.
    animate(6, 1);
    const auto animation = state_.ani;
    QImage surface(540, 540, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&surface);
        // Drawn once by hand so the figure has already been rendered before the first save.
        animation->figure()->draw(painter, animation->figure()->dpi());
    }
    ASSERT_TRUE(animation->running());
    const std::int64_t showing = animation->current_frame();

    // Saving must leave the shown frame and the running state as they were, so the GIF is made
    // without moving the live animation.
    save_ani(state_, nullptr, ScriptedAsk{path("one.gif")}.function());
    EXPECT_EQ(animation->current_frame(), showing);
    EXPECT_TRUE(animation->running());
    save_ani(state_, nullptr, ScriptedAsk{path("two.gif")}.function());

    QFile one(path("one.gif"));
    QFile two(path("two.gif"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
    // Identical bytes show that the file does not depend on which frame was showing when the save
    // began.
    EXPECT_EQ(one.readAll(), two.readAll());
    EXPECT_EQ(state_.ani, animation);
    QTRY_COMPARE(animation->current_frame(), 6);
    EXPECT_EQ(boxes_.count(), 0) << boxes_.text.toStdString();
}

TEST_F(SaveAni, FailuresShowTheFileAndWriteNothing)
{
    animate(2);
    // One name with a non-GIF suffix and one inside a folder that does not exist; each must give
    // exactly one Error box and no file.
    for (const QString& target : {path("walk.png"), path("missing/walk.gif")}) {
        SCOPED_TRACE(target.toStdString());
        const int before = boxes_.count();
        save_ani(state_, nullptr, ScriptedAsk{target}.function());
        ASSERT_EQ(boxes_.count(), before + 1);
        const MessageBoxSeen& seen = boxes_;
        EXPECT_EQ(seen.title, "Error");
        // Either the full path or at least the start of the file name must appear in the message.
        EXPECT_TRUE(seen.text.contains(target) || seen.text.contains("walk."))
            << seen.text.toStdString();
        EXPECT_FALSE(QFile::exists(target));
    }
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace exporting
