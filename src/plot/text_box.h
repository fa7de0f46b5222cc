#pragma once
// TextBox: text placed in axes coordinates ((0, 0) lower left, (1, 1) upper right), its top-left
// corner at the anchor, lines aligned left, in a square-cornered box with a face colour and no
// edge. The margin around the text is given in units of the font size. Drawn over the data.

#include <QColor>
#include <QPointF>
#include <QString>

#include "plot/artist.h"
#include "plot/style.h"

namespace plot {

class TextBox final : public Artist {
public:
    TextBox(QPointF anchor_axes, QString text, TextStyle style, double pad_em, QColor face);

    const QString& text() const { return text_; }
    QPointF anchor_axes() const { return anchor_; }
    const TextStyle& style() const { return style_; }
    double pad_em() const { return pad_em_; }
    QColor face() const { return face_; }

    void draw(Renderer& renderer) const override;

private:
    QPointF anchor_;
    QString text_;
    TextStyle style_;
    double pad_em_;
    QColor face_;
};

}  // namespace plot
