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
    // On a high-density screen the figure is drawn at the screen's own pixel density.
    const double ratio = devicePixelRatioF();
    const double dpi = figure_->dpi() * ratio;
    const QSize device_px = figure_->size_px(dpi);
    if (frame_.size() != device_px)
        frame_ = QImage(device_px, QImage::Format_ARGB32_Premultiplied);
    const int dots_per_meter = qRound(dpi / 0.0254);
    frame_.setDotsPerMeterX(dots_per_meter);
    frame_.setDotsPerMeterY(dots_per_meter);
    try {
        QPainter image_painter(&frame_);
        figure_->draw(image_painter, dpi);
    } catch (const std::exception& e) {
        // A failing first-draw hook (an animation's first frame) must not escape into Qt.
        qWarning("plot: drawing the figure failed: %s", e.what());
    }
    frame_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), frame_);
    frame_.setDevicePixelRatio(1.0);
}

void FigureCanvas::resizeEvent(QResizeEvent* event)
{
    if (figure_)
        fit_figure(*figure_, event->size());
    QWidget::resizeEvent(event);
}

}  // namespace plot
