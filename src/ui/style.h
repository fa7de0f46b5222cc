#pragma once
// The looks every window shares (window background, label, entry and button styles) and helpers
// that place a styled widget at an absolute pixel position, sized by its content.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui::style {

inline const QColor window_background{"#dafaee"};
inline const QColor label_text{"#0738db"};
inline const QColor entry_background{"#ffcccc"};
inline const QColor button_text{"#ff0335"};
inline const QColor button_background{"#8cffa5"};

// "Times New Roman" at `size_pt`, bold; fontconfig substitutes Liberation Serif where needed.
QFont times_bold(int size_pt = 12);

// Sets up a top-level window: title, client size and screen position of its top-left corner,
// filled with the window background.
void setup_window(QWidget* window, const QString& title, int width, int height, int x, int y);

// The label style: Times New Roman 12 bold, label colour on the window background, anchored west.
void apply_label_style(QLabel* label);

// Each makes a child of `parent` named `name`, places its top-left corner at (x, y) and sizes it
// by its content (entries 7 characters wide, buttons `width_chars` wide).
QLabel* add_label(QWidget* parent, const QString& name, const QString& text, int x, int y);
QRadioButton* add_radio(QWidget* parent, const QString& name, const QString& text, int x, int y);
QLineEdit* add_entry(QWidget* parent, const QString& name, const QString& text, int x, int y);
QPushButton* add_button(QWidget* parent, const QString& name, const QString& text,
                        int width_chars, int x, int y);

}  // namespace ui::style
