// TextBox: left-aligned lines of text in a square-cornered filled box, anchored top left in axes
// coordinates.

#include "plot/text_box.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QStringList>

#include "plot/checks.h"
#include "plot/renderer.h"

namespace plot {

// Only the anchor is checked for finiteness here; the style and margin go through the shared
// checks, so draw() takes all five values as given.
TextBox::TextBox(QPointF anchor_axes, QString text, TextStyle style, double pad_em, QColor face)
    : anchor_(anchor_axes), text_(std::move(text)), style_(std::move(style)), pad_em_(pad_em),
      face_(face)
{
    require(std::isfinite(anchor_.x()) && std::isfinite(anchor_.y()),
            "text box anchor must be finite");
    require_style(style_);
    require_size(pad_em, "text box margin");
}

void TextBox::draw(Renderer& renderer) const
{
    QPainter& painter = renderer.painter();
    // Measuring against the painter's device gives widths and heights in that device's pixels, the
    // same units as the box drawn around them.
    const QFontMetricsF fm(renderer.font(style_), painter.device());
    const QStringList lines = text_.split(QLatin1Char('\n'));
    double width = 0.0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    // For three lines with spacing 15, ascent 11 and descent 3, the height is 2 × 15 + 11 + 3 = 44
    // pixels.
    const double line_px = fm.lineSpacing();
    const double height =
        (static_cast<double>(lines.size()) - 1.0) * line_px + fm.ascent() + fm.descent();

    const QPointF top_left = renderer.axes_to_device(anchor_);
    // The margin scales with the font: 0.5 em of a 10 pt font is 5 pt, converted to pixels by the
    // renderer.
    const double pad_px = pad_em_ * renderer.points_to_pixels(style_.size_pt);
    const QRectF box =
        QRectF(top_left, QSizeF(width, height)).adjusted(-pad_px, -pad_px, pad_px, pad_px);
    // A fully transparent face skips the fill, so the text is drawn over the data with no box.
    if (face_.alpha() > 0)
        painter.fillRect(box, face_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line i starts i line spacings below the anchor, and draw_text aligns its top-left corner
        // there.
        const QPointF baseline(top_left.x(), top_left.y() + static_cast<double>(i) * line_px);
        renderer.draw_text(baseline, lines[i], style_, HAlign::left, VAlign::top);
    }
}

}  // namespace plot
