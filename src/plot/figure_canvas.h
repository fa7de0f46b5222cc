#pragma once
// FigureCanvas: the drawing surface widget. It shares ownership of its figure, sets the figure's
// size to its own at the figure's dpi on every resize, and redraws it whenever the figure asks.
// The figure is drawn into an image of the widget's size in device pixels and then shown, so the
// screen takes the same drawing path as files and GIF frames. GUI thread only.

#include <memory>

#include <QImage>
#include <QWidget>

namespace plot {

class Figure;

class FigureCanvas final : public QWidget {
    Q_OBJECT

public:
    explicit FigureCanvas(std::shared_ptr<Figure> figure, QWidget* parent = nullptr);

    const std::shared_ptr<Figure>& figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<Figure> figure_;
    QImage frame_;  // reused from paint to paint
};

}  // namespace plot
