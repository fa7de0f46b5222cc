#pragma once
// Looks shared by the artists and axes. Sizes are in points (1/72 inch); colours are opaque unless
// their alpha says otherwise, and a fully transparent colour draws nothing.

#include <QColor>
#include <QString>

namespace plot {

struct TextStyle {
    QString family;  // empty: the library's default family (DejaVu Sans, as in print)
    double size_pt = 10.0;
    bool bold = false;
    QColor color = Qt::black;
};

enum class Marker { none, circle };

struct LineStyle {
    bool draw_line = true;  // false: markers only, no connecting line
    double width_pt = 1.0;
    QColor color = Qt::black;
    Marker marker = Marker::none;
    double marker_diameter_pt = 6.0;
    QColor marker_face = Qt::black;
    QColor marker_edge = Qt::black;
    double marker_edge_width_pt = 1.0;
};

enum class Axis { x, y, z };

}  // namespace plot
