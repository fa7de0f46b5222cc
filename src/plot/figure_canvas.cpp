// FigureCanvas: paints its figure at the widget's size and follows the figure's redraw requests.

#include "plot/figure_canvas.h"

#include <exception>

#include <QPainter>
#include <QResizeEvent>

#include "plot/figure.h"

namespace plot {

namespace {

void fit_figure(Figure& figure, QSize size_px)
{
    if (size_px.width() > 0 && size_px.height() > 0)
        figure.set_size_inch({size_px.width() / figure.dpi(), size_px.height() / figure.dpi()});
}

}  // namespace

FigureCanvas::FigureCanvas(std::shared_ptr<Figure> figure, QWidget* parent)
    : QWidget(parent), figure_(std::move(figure))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The whole figure is painted on every update, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (figure_)
        connect(figure_.get(), &Figure::changed, this, qOverload<>(&QWidget::update));
}

void FigureCanvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!figure_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    fit_figure(*figure_, size());
    try {
        figure_->draw(painter, figure_->dpi());
    } catch (const std::exception& e) {
        // A failing first-draw hook (an animation's first frame) must not escape into Qt.
        qWarning("plot: drawing the figure failed: %s", e.what());
    }
}

void FigureCanvas::resizeEvent(QResizeEvent* event)
{
    if (figure_)
        fit_figure(*figure_, event->size());
    QWidget::resizeEvent(event);
}

}  // namespace plot
