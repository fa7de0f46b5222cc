#pragma once
// Axes: what 2D and 3D axes share: the artists they own, in the order added, and the title.
// An axes is owned by its figure; artists are owned by their axes and returned by reference.

#include <memory>
#include <vector>

#include <QRectF>
#include <QString>

#include "plot/artist.h"
#include "plot/style.h"

namespace plot {

class Renderer;

class Axes {
public:
    virtual ~Axes() = default;

    // The title centred above the axes, its baseline at `y_axes` (0 the bottom edge of the axes,
    // 1 the top edge). Replaces any earlier title.
    void set_title(QString text, TextStyle style, double y_axes = 1.07);
    const QString& title() const { return title_; }
    const TextStyle& title_style() const { return title_style_; }
    double title_y_axes() const { return title_y_; }

    const std::vector<std::unique_ptr<Artist>>& artists() const { return artists_; }

    // Draws the axes into `figure_px`, the figure's whole area in device pixels.
    virtual void draw(Renderer& renderer, const QRectF& figure_px) const = 0;

protected:
    // The axes box in device pixels within the figure's area, of height / width `aspect` (0: any),
    // shrunk if need be so that the title fits inside the figure.
    QRectF place_box(Renderer& renderer, const QRectF& figure_px, double aspect) const;
    void draw_title(Renderer& renderer, const QRectF& box) const;

    template <class T, class... Args> T& add(Args&&... args)
    {
        auto artist = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *artist;
        artists_.push_back(std::move(artist));
        return ref;
    }

private:
    std::vector<std::unique_ptr<Artist>> artists_;
    QString title_;
    TextStyle title_style_;
    double title_y_ = 1.07;
};

}  // namespace plot
