// Renderer: long runs of thin lines, which are queued and drawn by a helper thread, still come
// out in the order they were drawn.

#include "plot/renderer.h"

#include <cstddef>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "pixels.h"

namespace {

// `lines` one-pixel lines along pixel rows, each running back and forth a hundred times between
// x = 10 and x = 190 along row `row_of(i)` in `color_of(i)`: few points to queue, many pixels to
// draw, so the helper thread is far behind when the queue has to be finished.
template <class RowOf, class ColorOf>
QImage draw_rows(int lines, RowOf row_of, ColorOf color_of, QPoint translation = {})
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(translation);
    {
        plot::Renderer renderer(painter, 72.0);
        for (int i = 0; i < lines; ++i) {
            painter.setPen(renderer.pen(color_of(i), 1.0));
            const double y = row_of(i) + 0.5 - translation.y();
            renderer.draw_polyline(100, [&](std::size_t k) {
                return QPointF((k % 2 == 0 ? 10.5 : 190.5) - translation.x(), y);
            });
        }
    }
    painter.end();
    return image;
}

TEST(Renderer, LaterThinLinesCoverEarlierOnesHoweverTheQueueIsShared)
{
    // The last line on row 20 is early in the queue, the last on row 50 is the very last.
    auto row_of = [](int i) { return i < 300 ? 20 : 50; };
    auto color_of = [](int i) {
        return i == 299 ? QColor(Qt::green) : i == 599 ? QColor(Qt::blue) : QColor(Qt::red);
    };
    for (const QPoint translation : {QPoint(0, 0), QPoint(7, -3)}) {
        const QImage image = draw_rows(600, row_of, color_of, translation);
        const QRect row20(20 + translation.x(), 20, 160, 1);
        const QRect row50(20 + translation.x(), 50, 160, 1);
        EXPECT_EQ(plot_test::count_color(image, row20, Qt::green, 2), 160);
        EXPECT_EQ(plot_test::count_color(image, row50, Qt::blue, 2), 160);
        // Nothing spills onto the rows around them.
        EXPECT_EQ(plot_test::count_not(image, QRect(0, 21, 200, 29)), 0);
        EXPECT_EQ(plot_test::count_not(image, QRect(0, 51, 200, 49)), 0);
    }
}

TEST(Renderer, ThinLinesAreDrawnBeforeWhatIsDrawnAfterThem)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    {
        plot::Renderer renderer(painter, 72.0);
        for (int i = 0; i < 400; ++i) {
            painter.setPen(renderer.pen(Qt::red, 1.0));
            renderer.draw_polyline(1000, [](std::size_t k) {
                return QPointF(10.5 + 0.18 * static_cast<double>(k), 50.5);
            });
        }
        // The painter handed out afterwards draws over every queued line.
        renderer.painter().fillRect(QRect(50, 40, 20, 20), Qt::black);
    }
    painter.end();
    EXPECT_EQ(plot_test::count_color(image, QRect(50, 50, 20, 1), Qt::black), 20);
    EXPECT_EQ(plot_test::count_color(image, QRect(80, 50, 100, 1), Qt::red, 2), 100);
}

}  // namespace
