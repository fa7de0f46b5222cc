// Figure: one axes on a page of a size in inches, drawn at any resolution.

#include "plot/figure.h"

#include <cmath>

#include <QPainter>

#include "plot/checks.h"
#include "plot/renderer.h"

namespace plot {

// size_inch_ is set in the initialiser list only so the member starts out defined. set_size_inch
// then validates it, and dpi is checked after that. Both throw std::invalid_argument.
Figure::Figure(QSizeF size_inch, double dpi) : size_inch_(size_inch), dpi_(dpi)
{
    set_size_inch(size_inch);
    require(std::isfinite(dpi) && dpi > 0.0, "dpi must be positive and finite");
}

Figure::~Figure() = default;

Axes2D& Figure::add_axes_2d()
{
    // The reference is taken before ownership moves into axes_. Replacing the old axes destroys
    // it, and any reference to it becomes invalid.
    auto axes = std::make_unique<Axes2D>();
    Axes2D& ref = *axes;
    axes_ = std::move(axes);
    return ref;
}

Axes3D& Figure::add_axes_3d()
{
    auto axes = std::make_unique<Axes3D>();
    Axes3D& ref = *axes;
    axes_ = std::move(axes);
    return ref;
}

void Figure::set_size_inch(QSizeF size_inch)
{
    require(std::isfinite(size_inch.width()) && std::isfinite(size_inch.height()) &&
                size_inch.width() > 0.0 && size_inch.height() > 0.0,
            "figure size must be positive and finite");
    size_inch_ = size_inch;
}

QSize Figure::size_px(double dpi) const
{
    // Rounded to the nearest pixel: 5.4 in at 100 dpi is 540 px, and at 96 dpi 518.4 rounds to
    // 518.
    return {static_cast<int>(std::lround(size_inch_.width() * dpi)),
            static_cast<int>(std::lround(size_inch_.height() * dpi))};
}

void Figure::draw(QPainter& painter, double dpi)
{
    // Hooks may add hooks of their own (an animation made inside one): run them from a copy.
    if (!first_draw_hooks_.empty()) {
        auto hooks = std::move(first_draw_hooks_);
        // The moved-from vector is cleared to guarantee it is empty. Hooks that a running hook
        // adds then wait for the next draw instead of being lost or run now.
        first_draw_hooks_.clear();
        for (auto& hook : hooks)
            hook();
    }
    drawn_ = true;

    const QSize size = size_px(dpi);
    const QRectF page(0, 0, size.width(), size.height());
    // Saving and restoring keeps the render hints and any other changed painter state from leaking
    // to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(page, facecolor_);
    if (axes_) {
        Renderer renderer(painter, dpi);
        axes_->draw(renderer, page);
    }
    painter.restore();
}

QImage Figure::render(double dpi)
{
    require(std::isfinite(dpi) && dpi > 0.0, "dpi must be positive and finite");
    const QSize size = size_px(dpi);
    // An opaque face colour needs no alpha channel. Otherwise premultiplied ARGB keeps
    // translucency, and the transparent fill is what shows through a translucent face.
    QImage image(size, facecolor_.alpha() == 255 ? QImage::Format_RGB32
                                                 : QImage::Format_ARGB32_Premultiplied);
    // Dots per metre are stored in the image, for example 100 dpi / 0.0254 rounds to 3937.
    const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, dpi);
    return image;
}

void Figure::call_on_first_draw(std::function<void()> hook)
{
    // An empty std::function is ignored instead of being stored.
    if (hook)
        first_draw_hooks_.push_back(std::move(hook));
}

}  // namespace plot
