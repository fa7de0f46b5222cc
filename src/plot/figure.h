#pragma once
// Figure: a page of a given size in inches holding one axes. It draws itself with QPainter at any
// resolution; widths and font sizes are in points, so the same figure gives the same picture on
// screen, in a 400 dpi file and in a GIF frame. Owned through std::shared_ptr; GUI thread only.

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSizeF>

#include "plot/axes.h"
#include "plot/axes_2d.h"
#include "plot/axes_3d.h"

class QPainter;

namespace plot {

class Figure final : public QObject {
    Q_OBJECT

public:
    // `dpi` is the figure's own resolution: pixels per inch on a drawing surface.
    explicit Figure(QSizeF size_inch = {5.4, 5.4}, double dpi = 100.0);
    ~Figure() override;

    // A figure holds exactly one axes; adding another replaces it.
    Axes2D& add_axes_2d();
    Axes3D& add_axes_3d();
    Axes* axes() { return axes_.get(); }
    const Axes* axes() const { return axes_.get(); }

    QSizeF size_inch() const { return size_inch_; }
    void set_size_inch(QSizeF size_inch);  // positive and finite
    double dpi() const { return dpi_; }
    QSize size_px(double dpi) const;  // size_inch x dpi, rounded

    void set_facecolor(QColor color) { facecolor_ = color; }
    QColor facecolor() const { return facecolor_; }

    // Paints the whole figure into the painter's device, which is size_px(dpi) large. The first
    // call runs the first-draw hooks before anything is painted.
    void draw(QPainter& painter, double dpi);

    // The whole figure at `dpi`, uncropped, on its face colour.
    QImage render(double dpi);

    // `hook` runs once, at the start of the figure's first draw (an animation starts there); one
    // added after the first draw runs at the start of the next draw.
    void call_on_first_draw(std::function<void()> hook);
    bool has_been_drawn() const { return drawn_; }

    // Tells drawing surfaces that the figure changed and should be drawn again.
    void request_redraw() { emit changed(); }

signals:
    void changed();

private:
    std::unique_ptr<Axes> axes_;
    QSizeF size_inch_;
    double dpi_;
    QColor facecolor_ = Qt::white;
    std::vector<std::function<void()>> first_draw_hooks_;
    bool drawn_ = false;
};

}  // namespace plot
