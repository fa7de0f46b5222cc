// FigureCanvas: the figure follows the widget's size and is repainted when it asks.

#include "plot/figure_canvas.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "pixels.h"
#include "plot/figure.h"

namespace {

// Counts the paint events that reach the object it is installed on, and returns the base filter's
// answer so that each event still goes on to the canvas and is painted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST(FigureCanvas, FigureTakesTheWidgetsSizeAndIsDrawnInIt)
{
    // At 100 dpi the 300 x 200 px widget should turn the figure into 3.0 x 2.0 inches, the
    // widget's pixels divided by the figure's dpi.
    auto figure = std::make_shared<plot::Figure>(QSizeF{5.4, 5.4}, 100.0);
    plot::Axes2D& axes = figure->add_axes_2d();
    plot::FigureCanvas canvas(figure);
    EXPECT_EQ(canvas.figure(), figure);
    canvas.resize(300, 200);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    EXPECT_NEAR(figure->size_inch().width(), 3.0, 1e-9);
    EXPECT_NEAR(figure->size_inch().height(), 2.0, 1e-9);

    axes.set_ticks_visible(plot::Axis::x, false);
    axes.set_ticks_visible(plot::Axis::y, false);
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(300, 200));
    // The frame of the axes lies where the figure at 300 x 200 px puts it.
    const QRect frame = plot_test::dark_bounds(shown, shown.rect());
    // The left spine should sit at 0.125 * 300 = 37.5 px and the bottom spine at 0.89 * 200 = 178
    // px; the 1.5 px slack covers rounding and line width.
    EXPECT_NEAR(frame.left(), 0.125 * 300, 1.5);
    EXPECT_NEAR(frame.bottom(), (1 - 0.11) * 200, 1.5);

    // No event wait here: the test expects the resize to reach the figure at once, giving 400 /
    // 100 = 4.0 by 300 / 100 = 3.0 inches.
    canvas.resize(400, 300);
    EXPECT_NEAR(figure->size_inch().width(), 4.0, 1e-9);
    EXPECT_NEAR(figure->size_inch().height(), 3.0, 1e-9);
}

TEST(FigureCanvas, RedrawRequestRepaints)
{
    auto figure = std::make_shared<plot::Figure>();
    figure->add_axes_2d();
    plot::FigureCanvas canvas(figure);
    canvas.resize(200, 200);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    PaintCounter counter;
    // The filter goes on only after the window is exposed. QTRY_VERIFY then spins the event loop
    // until the redraw request has produced at least one paint, or until it times out.
    canvas.installEventFilter(&counter);
    figure->request_redraw();
    QTRY_VERIFY(counter.paints > 0);
}

}  // namespace
