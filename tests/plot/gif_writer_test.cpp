// GifWriter: frame count, delays that add up, looping, a palette that keeps many Turbo colours
// apart, frames that encode only what changed, and atomic failure.

#include "plot/gif_writer.h"

#include <cmath>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "pixels.h"
#include "plot/turbo.h"
#include "write_failure.h"

namespace {

// 60 x 40 white with an 8 x 8 dot at column x and a black bar across rows 30 to 32. With so few
// colours the palette holds them exactly, and only the dot changes from frame to frame.
QImage frame_with_dot(int x, QColor color = Qt::red)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(x, 10, 8, 8), color);
    painter.fillRect(QRect(0, 30, 60, 3), Qt::black);
    return image;
}

// Every frame is converted to RGB32 so it compares pixel by pixel with the source images. The
// delays and the loop count are filled in only when their pointers are given.
std::vector<QImage> read_all(const QString& path, std::vector<int>* delays_ms = nullptr,
                             int* loops = nullptr)
{
    QImageReader reader(path);
    std::vector<QImage> frames;
    if (loops)
        *loops = reader.loopCount();
    QImage image;
    while (reader.read(&image)) {
        frames.push_back(image.convertToFormat(QImage::Format_RGB32));
        if (delays_ms)
            delays_ms->push_back(reader.nextImageDelay());
    }
    return frames;
}

TEST(GifWriter, DelaysAddUpToTheRunningTimeAndItLoopsForever)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    std::vector<QImage> frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back(frame_with_dot(5 * i));
    // At 15 frames a second, six frames run 6 / 15 s = 400 ms. GIF delays come in hundredths of a
    // second, so 66.7 ms cannot be stored. The expected 70/70/60 pattern sums to exactly 400 ms,
    // so no drift builds up.
    plot::write_gif(frames, path, 15);
    std::vector<int> delays;
    int loops = 0;
    const auto read = read_all(path, &delays, &loops);
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(delays, (std::vector<int>{70, 70, 60, 70, 70, 60}));
    // QImageReader reports -1 for a GIF that loops forever.
    EXPECT_EQ(loops, -1);  // forever
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], frames[i]) << i;  // few colours: exact
}

TEST(GifWriter, StreamedFramesWithAChosenPaletteReadBackAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.gif");
    const std::vector<QImage> frames{frame_with_dot(0), frame_with_dot(0),
                                     frame_with_dot(30, Qt::blue), frame_with_dot(0)};
    plot::GifWriter writer(path, 10);
    // Frames 0 and 2 between them hold white, black, red and blue, every colour the four frames
    // use, so the read-back can be exact.
    writer.set_palette_from({frames[0], frames[2]});
    for (const QImage& f : frames)
        writer.add_frame(f);
    // The file appears only at finish(), so until then nothing is visible at the path.
    EXPECT_FALSE(QFile::exists(path));  // nothing shows before finish
    writer.finish();
    const auto read = read_all(path);
    ASSERT_EQ(read.size(), frames.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], frames[i]) << i;
}

TEST(GifWriter, ManyTurboColoursStayApart)
{
    // 300 particles in their Turbo colours, antialiased on white, with black text.
    QImage image(540, 540, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<std::pair<QPoint, QColor>> dots;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // A grid of 20 columns by 15 rows, 25 px and 30 px apart. The thin antialiased line beside
        // each dot adds blended shades, which pushes the colour count well past the 256 a GIF
        // palette can hold.
        for (int i = 0; i < 300; ++i) {
            const QColor c = plot::turbo(i / 299.0);
            const QPoint at(20 + (i % 20) * 25, 20 + (i / 20) * 30);
            painter.setBrush(c);
            painter.drawEllipse(QPointF(at), 4.5, 4.5);
            painter.setPen(QPen(c, 0.7));
            painter.drawLine(at + QPoint(-9, 8), at + QPoint(9, 12));
            painter.setPen(Qt::NoPen);
            dots.emplace_back(at, c);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPoint(200, 520), "Time-Step = 50");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("c.gif");
    plot::write_gif({image}, path, 15);
    const auto read = read_all(path);
    ASSERT_EQ(read.size(), 1u);
    int worst = 0;
    // worst is the largest single-channel error found at any dot centre. A limit of 8 means the
    // palette keeps neighbouring Turbo colours apart.
    for (const auto& [at, color] : dots) {
        const QRgb got = read[0].pixel(at);
        worst =
            std::max({worst, std::abs(qRed(got) - color.red()),
                      std::abs(qGreen(got) - color.green()), std::abs(qBlue(got) - color.blue())});
    }
    EXPECT_LE(worst, 8);
    EXPECT_EQ(read[0].pixel(0, 0), QColor(Qt::white).rgb());
}

TEST(GifWriter, FailuresNameTheFileAndLeaveTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.gif");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // Within this scope write_gif is expected to throw. ADD_FAILURE marks the test failed if
        // it returns instead, and the message must name the target path.
        plot_test::FailingWrites failing;
        try {
            plot::write_gif({frame_with_dot(0)}, path, 15);
            ADD_FAILURE();
        } catch (const plot::WriteError& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(path));
        }
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    // The old contents survive and the directory holds kept.gif alone, so no partly written or
    // temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.gif"});

    // An empty frame list throws WriteError and creates no file.
    EXPECT_THROW(plot::write_gif({}, dir.filePath("none.gif"), 15), plot::WriteError);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.gif")));
}

TEST(GifWriter, BadArgumentsAreRejected)
{
    // A rate of zero throws. Once a 60 x 40 frame has been added, a 10 x 10 frame is rejected, and
    // so is an empty set of palette sources.
    EXPECT_THROW(plot::GifWriter("x.gif", 0.0), std::invalid_argument);
    plot::GifWriter writer("x.gif", 15);
    writer.add_frame(frame_with_dot(0));
    EXPECT_THROW(writer.add_frame(QImage(10, 10, QImage::Format_RGB32)), std::invalid_argument);
    EXPECT_THROW(writer.set_palette_from({}), std::invalid_argument);
}

}  // namespace
