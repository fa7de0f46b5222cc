// save_fig: when it asks, what it asks, the image files it writes, read back, and how it fails.

#include "export/save_fig.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/export_fixture.h"
#include "views/freeze_frame.h"
#include "views/msqd.h"
#include "views/view_fixture.h"

namespace exporting {
namespace {

using testing::MessageBoxSeen;
using testing::ScriptedAsk;
using views::testing::FakeHost;
using views::testing::make_state;

class SaveFig : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Dimension 3, so the default freeze frame here is drawn on 3D axes.
    app::RunState state_ = make_state(3, 3, 20);

    void show_freeze_frame()
    {
        // A new FakeHost each time; the figure outlives it through the state, which the view makes
        // current.
        FakeHost host;
        views::freeze_frame(state_, host);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(SaveFig, AsksNothingBeforeAnyView)
{
    ScriptedAsk ask{path("x.png")};
    // With no view yet there is no current figure, and no dialog is opened.
    save_fig(state_, nullptr, ask.function());
    EXPECT_TRUE(ask.requests->empty());
}

TEST_F(SaveFig, AsksWithTitleInitialNameSuffixAndFileTypes)
{
    for (int dimension : {1, 2, 3}) {
        // Each dimension gets a fresh state and a freeze frame, and the initial name must be the
        // dimension followed by D.
        state_ = make_state(dimension, 2, 5);
        show_freeze_frame();
        ScriptedAsk cancelled{QString()};
        save_fig(state_, nullptr, cancelled.function());

        ASSERT_EQ(cancelled.requests->size(), 1u);
        const SaveRequest& request = cancelled.requests->front();
        EXPECT_EQ(request.title, "Save Fig");
        EXPECT_EQ(request.initial_name, QString("%1D").arg(dimension));
        EXPECT_EQ(request.default_suffix, "png");
        EXPECT_EQ(request.filters, (QStringList{"PNG files (*.png)", "JPEG files (*.jpg)",
                                                "TIFF files (*.tif)", "All files (*.*)"}));
    }
    EXPECT_TRUE(QDir(dir_.path()).isEmpty()) << "a cancelled dialog writes nothing";
}

TEST_F(SaveFig, WritesEachFormatAt400DpiCroppedToTheContent)
{
    // Declared before any save, so every box shown in this test is counted.
    MessageBoxSeen unexpected;
    show_freeze_frame();
    const auto figure = state_.current_fig;
    const auto figures = state_.figures;
    struct Case {
        const char* name;
        const char* format;
    };
    // FIG2.PNG checks that an upper-case extension is still written as PNG.
    for (const Case c : {Case{"fig.png", "png"}, Case{"fig.jpg", "jpeg"}, Case{"fig.tif", "tiff"},
                         Case{"FIG2.PNG", "png"}}) {
        SCOPED_TRACE(c.name);
        ScriptedAsk ask{path(c.name)};
        save_fig(state_, nullptr, ask.function());

        QImageReader reader(path(c.name));
        // The format is judged from the content, so a file written in the wrong format under the
        // right name would fail.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        // 400 dpi is 400 / 0.0254, about 15748 dots per metre, the unit QImage stores.
        EXPECT_NEAR(image.dotsPerMeterX(), 400 / 0.0254, 1.0);
        EXPECT_NEAR(image.dotsPerMeterY(), 400 / 0.0254, 1.0);
        // 5.4 inches at 400 dpi is 2160 px; the crop keeps the box and the title.
        EXPECT_LE(image.width(), 2160);
        EXPECT_LE(image.height(), 2160);
        // More than half of 2160 px each way, so the crop trims margins but keeps most of the
        // figure.
        EXPECT_GT(image.width(), 1080);
        EXPECT_GT(image.height(), 1080);
    }
    // Saving neither replaces the current figure nor adds one to `figures`.
    EXPECT_EQ(state_.current_fig, figure);
    EXPECT_EQ(state_.figures, figures);
    EXPECT_EQ(unexpected.count(), 0) << unexpected.text.toStdString();
}

TEST_F(SaveFig, SavesTheMsdFigureAfterTheMsdView)
{
    state_.msd = {0.0, 1.0, 2.0};
    // s_number 2 matches the three msd values, time steps 0..2.
    state_.s_number = 2;
    FakeHost host;
    views::msqd(state_, host);
    MessageBoxSeen unexpected;
    ScriptedAsk ask{path("msd.png")};
    save_fig(state_, nullptr, ask.function());
    EXPECT_FALSE(QImage(path("msd.png")).isNull());
    EXPECT_EQ(unexpected.count(), 0) << unexpected.text.toStdString();
}

TEST_F(SaveFig, UnknownExtensionShowsTheSupportedOnesAndLeavesFilesAlone)
{
    show_freeze_frame();
    {
        QFile existing(path("keep.xyz"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("old content");
    }
    MessageBoxSeen seen;
    ScriptedAsk ask{path("keep.xyz")};
    save_fig(state_, nullptr, ask.function());

    ASSERT_EQ(seen.count(), 1);
    EXPECT_EQ(seen.title, "Error");
    EXPECT_TRUE(seen.text.contains(path("keep.xyz"))) << seen.text.toStdString();
    // The message must list each supported extension.
    EXPECT_TRUE(seen.text.contains(".png") && seen.text.contains(".jpg") &&
                seen.text.contains(".tif"))
        << seen.text.toStdString();
    QFile existing(path("keep.xyz"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old content"));
    // The existing file keeps its content and no other file appears next to it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"keep.xyz"});
}

TEST_F(SaveFig, UnwritableFolderShowsTheFileAndTheReason)
{
    show_freeze_frame();
    const QString target = path("missing/folder/fig.png");
    MessageBoxSeen seen;
    ScriptedAsk ask{target};
    save_fig(state_, nullptr, ask.function());

    ASSERT_EQ(seen.count(), 1);
    EXPECT_EQ(seen.title, "Error");
    // Only the file name is checked in the text, so the message may show the path in another form.
    EXPECT_TRUE(seen.text.contains("fig.png")) << seen.text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace exporting
