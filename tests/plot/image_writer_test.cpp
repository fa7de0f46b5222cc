// write_image: formats by extension, resolution in the file, cropping with a margin, and failures
// that leave the disk as it was.

#include "plot/image_writer.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "pixels.h"
#include "plot/figure.h"
#include "write_failure.h"

namespace {

// Each test gets its own temporary directory and a figure 3.0 wide, which at 200 dpi is the 600 px
// that the crop test measures against.
struct ImageWriterTest : ::testing::Test {
    QTemporaryDir dir;
    plot::Figure figure{{3.0, 2.0}, 100.0};

    // Hiding the ticks on both axes leaves the frame as the only drawn content, so the crop bounds
    // are the frame's box.
    ImageWriterTest()
    {
        plot::Axes2D& axes = figure.add_axes_2d();
        axes.set_ticks_visible(plot::Axis::x, false);
        axes.set_ticks_visible(plot::Axis::y, false);
    }

    // Gives an empty array when the file cannot be opened, so a missing file never compares equal
    // to written contents.
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ImageWriterTest, FormatFromTheExtensionAndResolutionInTheFile)
{
    struct Case {
        const char* name;
        QByteArray format;
    };
    // The extensions are matched regardless of case: jpg and JPEG both give jpeg, and tif and TIFF
    // both give tiff.
    const Case cases[] = {{"a.png", "png"},  {"b.jpg", "jpeg"},  {"c.JPEG", "jpeg"},
                          {"d.tif", "tiff"}, {"e.TIFF", "tiff"}, {"f.Png", "png"}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        plot::write_image(figure, path, 200);
        QImageReader reader(path);
        // The format is taken from the file's bytes, not its name, so a file saved under the right
        // extension in the wrong format fails.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << c.name;
        // Dots per metre times 0.0254 gives dots per inch; 200 dpi is about 7874 dots per metre,
        // which is stored as a whole number, hence the 0.5 slack.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 200, 0.5) << c.name;
        EXPECT_NEAR(image.dotsPerMeterY() * 0.0254, 200, 0.5) << c.name;
    }
}

TEST_F(ImageWriterTest, CroppedToTheDrawnContentWithATenthOfAnInch)
{
    const QString path = dir.filePath("crop.png");
    plot::write_image(figure, path, 200);
    const QImage image(path);
    // Only the frame is drawn: its box plus 20 px (0.1 inch at 200 dpi) on every side.
    const QRect frame = plot_test::content_bounds(image);
    EXPECT_EQ(frame.left(), 20);
    EXPECT_EQ(frame.top(), 20);
    // The right and bottom margins are counted from the last pixel index, width - 1, back to the
    // frame's last column.
    EXPECT_EQ(image.width() - 1 - frame.right(), 20);
    EXPECT_EQ(image.height() - 1 - frame.bottom(), 20);
    EXPECT_NEAR(frame.width(), 0.775 * 600, 6);  // the box, the line width and its smoothing
}

TEST_F(ImageWriterTest, UnknownExtensionIsRefusedBeforeTouchingTheDisk)
{
    // A name without any extension is refused the same way as an unknown one.
    for (const char* name : {"picture.xyz", "picture"}) {
        const QString path = dir.filePath(name);
        try {
            plot::write_image(figure, path, 100);
            ADD_FAILURE() << name;
        } catch (const plot::WriteError& e) {
            const QString message = QString::fromStdString(e.what());
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains(".png, .jpg")) << message.toStdString();
        }
        // Whichever name was refused, no file may exist afterwards.
        EXPECT_FALSE(QFile::exists(path));
    }
    // The lambda returns an empty string if nothing is thrown, which makes the contains check
    // below fail.
    const QString message = [&] {
        try {
            plot::write_image(figure, dir.filePath("p.xyz"), 100);
        } catch (const plot::WriteError& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    }();
    EXPECT_TRUE(message.contains("the extension '.xyz' names no supported image format"));
    EXPECT_FALSE(plot::supported_image_extensions().contains("gif"));
    EXPECT_TRUE(plot::supported_image_extensions().contains("tif"));
}

TEST_F(ImageWriterTest, FailedWriteNamesTheFileAndKeepsTheOldOne)
{
    // The folders do not exist, so the save fails, and the message starts with the path in quotes.
    const QString missing = dir.filePath("no/such/folder/x.png");
    try {
        plot::write_image(figure, missing, 100);
        ADD_FAILURE();
    } catch (const plot::WriteError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Cannot save '" + missing + "': "));
    }

    const QString path = dir.filePath("kept.png");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // While this lives, writes beyond a few bytes fail, so the save must throw after it has
        // started writing.
        plot_test::FailingWrites failing;
        EXPECT_THROW(plot::write_image(figure, path, 100), plot::WriteError);
    }
    EXPECT_EQ(contents(path), QByteArray("old"));
    // Only the old file is left, so neither failed save left a partial or temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.png"});
}

}  // namespace
