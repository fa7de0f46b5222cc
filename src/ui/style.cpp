/*
 * Shared widget styling and placement. The fonts, palette and stylesheets are built from the
 * colour constants. Each add_ helper creates a child of the parent, styles it, then calls place,
 * which names it, sizes it to its content and moves it to absolute coordinates. Entries and
 * buttons then get fixed widths counted in character cells of their font.
 */
#include "ui/style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace ui::style {
namespace {

// Width of `chars` average characters, measured as the width of "0" like a character-cell toolkit.
int char_cells(const QFont& font, int chars)
{
    // For example, if "0" is 9 px wide, 7 cells are 63 px.
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars;
}

template <class W>
W* place(W* widget, const QString& name, int x, int y)
{
    widget->setObjectName(name);
    // Callers set the font and stylesheet before calling place, because adjustSize measures the
    // widget with them.
    widget->adjustSize();
    widget->move(x, y);
    return widget;
}

}  // namespace

QFont times_bold(int size_pt)
{
    QFont font(QStringLiteral("Times New Roman"), size_pt, QFont::Bold);
    // The serif hint lets font matching fall back to another serif family when Times New Roman is
    // missing.
    font.setStyleHint(QFont::Serif);
    return font;
}

void setup_window(QWidget* window, const QString& title, int width, int height, int x, int y)
{
    window->setWindowTitle(title);
    window->resize(width, height);
    window->move(x, y);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, window_background);
    window->setPalette(palette);
    // Without auto-fill, the palette's window colour is not painted behind the window.
    window->setAutoFillBackground(true);
}

void apply_label_style(QLabel* label)
{
    label->setFont(times_bold());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The background is set to the window colour so the label blends with its window.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                             .arg(label_text.name(), window_background.name()));
}

QLabel* add_label(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    apply_label_style(label);
    return place(label, name, x, y);
}

QRadioButton* add_radio(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setFont(times_bold());
    radio->setStyleSheet(QStringLiteral("QRadioButton { color: %1; background-color: %2; }")
                             .arg(label_text.name(), window_background.name()));
    return place(radio, name, x, y);
}

QLineEdit* add_entry(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* entry = new QLineEdit(text, parent);
    entry->setFont(times_bold());
    entry->setAlignment(Qt::AlignCenter);
    entry->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: %2; }")
                             .arg(label_text.name(), entry_background.name()));
    place(entry, name, x, y);
    // The fixed width is set after place and overrides the width from adjustSize. With a 9 px "0",
    // the entry is 71 px wide.
    entry->setFixedWidth(char_cells(entry->font(), 7) + 8);  // 7 characters plus the frame
    return entry;
}

QPushButton* add_button(QWidget* parent, const QString& name, const QString& text,
                        int width_chars, int x, int y)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(times_bold());
    // The padding gives the button 2 px above and below its text and none at the sides, where the
    // fixed width decides the size.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background-color: %2; padding: 2px 0px; }")
            .arg(button_text.name(), button_background.name()));
    place(button, name, x, y);
    // A width in characters, like a character-cell toolkit: the neighbours in a row are placed
    // for that width, so a longer text is centred and may be cut at the edges rather than overlap.
    button->setFixedWidth(char_cells(button->font(), width_chars) + 12);
    return button;
}

}  // namespace ui::style
