/*
 * Builds the last window of a pass from the shared RunState: parameter labels, on/off radio groups
 * whose ids are the flag values, two entries, and buttons whose clicks each run through
 * run_guarded. Views are given the shared state and this window as their host. Through
 * take_view_settings they copy the radio choices and entries into the state; through show_figure
 * they stack a new canvas over the plot area. resizeEvent keeps every stacked canvas on that area.
 * ReTry runs the retry handler, and QUIT and the close request both run the end handler; none of
 * them does anything until its handler is set.
 */
#include "ui/graph_window.h"

#include <cmath>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "export/save_ani.h"
#include "export/save_fig.h"
#include "plot/figure_canvas.h"
#include "ui/entry_text.h"
#include "ui/error_dialog.h"
#include "ui/handler_guard.h"
#include "ui/number_text.h"
#include "ui/style.h"
#include "views/anim.h"
#include "views/freeze_frame.h"
#include "views/msqd.h"

namespace ui {
namespace {

constexpr const char* canvas_name = "figure_canvas";

// Two radio buttons in one exclusive group, with id 1 for On and 0 for Off, so checkedId reads
// back directly as the flag.
QButtonGroup* add_on_off(QWidget* parent, const char* on_name, const char* off_name, int on_x,
                         int off_x, int y, int preset)
{
    auto* group = new QButtonGroup(parent);
    group->addButton(style::add_radio(parent, on_name, QStringLiteral("On"), on_x, y), 1);
    group->addButton(style::add_radio(parent, off_name, QStringLiteral("Off"), off_x, y), 0);
    // A preset other than 0 or 1 matches no button, so neither is checked and checkedId later
    // gives -1.
    if (QAbstractButton* button = group->button(preset))
        button->setChecked(true);
    return group;
}

}  // namespace

GraphWindow::GraphWindow(app::RunState& state) : state_(state)
{
    style::setup_window(this, QStringLiteral("Quorvane"), 600, 750, 50, 20);

    // Resets the state's figure and animation before any widget or view of this window exists.
    state_.current_fig.reset();
    state_.ani.reset();

    build_widgets();
}

void GraphWindow::build_widgets()
{
    using style::add_label;
    add_label(this, "dimension_out", QStringLiteral("Dimension = %1D").arg(state_.dimension), 50, 5);
    add_label(this, "step_length_out",
              QStringLiteral("Step Length  :    Mean = %1,   σ = %2")
                  .arg(number_text(state_.step_mean), number_text(state_.step_sigma)),
              270, 5);
    add_label(this, "p_number_out",
              QStringLiteral("Number of Particles = %1").arg(number_text(state_.p_number)), 50, 27);
    add_label(this, "s_number_out",
              QStringLiteral("Number of Time-Steps = %1").arg(number_text(state_.s_number)), 270, 27);

    add_label(this, "radiobuttonG_label", QStringLiteral("Grid Line :"), 50, 49);
    selection_g_ = add_on_off(this, "type_buttonG1", "type_buttonG2", 120, 170, 49, state_.grid_flag);
    // In 1D there is no trace choice, so selection_t_ stays null and take_view_settings leaves
    // trace_flag unchanged.
    if (state_.dimension != 1) {
        add_label(this, "radiobuttonT_label", QStringLiteral("Trace :"), 270, 49);
        selection_t_ =
            add_on_off(this, "type_buttonT1", "type_buttonT2", 323, 373, 49, state_.trace_flag);
    }

    add_label(this, "frame_number_label", QStringLiteral("Last Time-Step ="), 50, 77);
    // Entries open with the values last taken, so a new window shows the user's previous choices.
    frame_number_in_ = style::add_entry(this, "frame_number_in",
                                        number_text(state_.frame_number_last), 210, 75);
    add_label(this, "frame_number_unit_label",
              QStringLiteral("(1 - %1)").arg(number_text(state_.s_number)), 270, 77);
    add_label(this, "frame_interval_label", QStringLiteral("Animation Frame Interval ="), 50, 102);
    frame_interval_in_ = style::add_entry(this, "frame_interval_in",
                                          number_text(state_.frame_interval_last), 210, 100);
    add_label(this, "frame_interval_unit_label", QStringLiteral("(msec)"), 270, 102);

    style::add_button(this, "frame_button", QStringLiteral("Freeze-Frame"), 12, 50, 131);
    style::add_button(this, "anim_button", QStringLiteral("Animation"), 12, 165, 131);
    style::add_button(this, "msqd_button", QStringLiteral("Mean Square Displacement"), 22, 279, 131);
    style::add_button(this, "save_ani_button", QStringLiteral("Save Animation"), 12, 220, 712);
    style::add_button(this, "save_fig_button", QStringLiteral("Save Fig"), 8, 335, 712);
    style::add_button(this, "retry_button", QStringLiteral("ReTry"), 5, 425, 712);
    style::add_button(this, "quit_button", QStringLiteral("QUIT"), 5, 497, 712);

    connect_button("frame_button", "freeze_frame", [this] { views::freeze_frame(state_, *this); });
    connect_button("anim_button", "anim", [this] { views::anim(state_, *this); });
    connect_button("msqd_button", "msqd", [this] { views::msqd(state_, *this); });
    connect_button("save_ani_button", "save_ani", [this] { exporting::save_ani(state_, this); });
    connect_button("save_fig_button", "save_fig", [this] { exporting::save_fig(state_, this); });
    // retry_ and end_ may still be empty; a click before they are set does nothing.
    connect_button("retry_button", "retry", [this] {
        if (retry_)
            retry_();
    });
    connect_button("quit_button", "end", [this] {
        if (end_)
            end_();
    });
}

void GraphWindow::connect_button(const char* object_name, const char* handler_name,
                                 std::function<void()> handler)
{
    // Finds the button by object name, so a button with that name must already exist among the
    // window's children.
    auto* button = findChild<QPushButton*>(QString::fromLatin1(object_name));
    // The handler is moved into the slot, and each click runs it under run_guarded, so an
    // exception is logged with handler_name and the window stays open.
    connect(button, &QPushButton::clicked, this,
            [handler_name, handler = std::move(handler)] { run_guarded(handler_name, handler); });
}

bool GraphWindow::take_view_settings(bool with_frame_interval)
{
    // The radio choices are stored before the entries are parsed; if entry_to_integer throws, the
    // flags are already updated but frame_number is not.
    if (selection_t_)
        state_.trace_flag = selection_t_->checkedId();
    state_.grid_flag = selection_g_->checkedId();
    state_.frame_number = entry_to_integer(frame_number_in_->text());
    // The last values are stored before the range check. Example: with s_number 100, an entry of
    // 150 is kept as frame_number and frame_number_last, then the error box shows and false is
    // returned.
    state_.frame_number_last = state_.frame_number;
    // The interval entry is parsed only when the caller asks for it, so bad text there does not
    // stop a view that does not use it.
    if (with_frame_interval) {
        state_.frame_interval = entry_to_integer(frame_interval_in_->text());
        state_.frame_interval_last = state_.frame_interval;
    }
    // Accepted range is 0 to s_number inclusive.
    if (state_.frame_number < 0 || state_.frame_number > state_.s_number) {
        show_error(this, out_of_range_message);
        return false;
    }
    return true;
}

// Example: a 600 by 750 window gives left 30, top 165, right 570 and bottom 705, so the rectangle
// is 540 by 540 at (30, 165).
QRect GraphWindow::plot_area(QSize size)
{
    const double left = 0.05 * size.width();
    const double top = 0.22 * size.height();
    const double right = left + 0.9 * size.width();
    const double bottom = top + 0.72 * size.height();
    // The edges are rounded rather than the sizes, so width and height are differences of rounded
    // edges.
    const int l = static_cast<int>(std::lround(left));
    const int t = static_cast<int>(std::lround(top));
    return {l, t, static_cast<int>(std::lround(right)) - l,
            static_cast<int>(std::lround(bottom)) - t};
}

void GraphWindow::show_figure(std::shared_ptr<plot::Figure> figure)
{
    // The canvas is a child of the window and is deleted with it; earlier canvases stay in place
    // underneath.
    auto* canvas = new plot::FigureCanvas(std::move(figure), this);
    // This name is what resizeEvent searches for.
    canvas->setObjectName(canvas_name);
    canvas->setGeometry(plot_area(size()));
    canvas->raise();
    canvas->show();
}

void GraphWindow::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, so size() already holds the new size.
    QWidget::resizeEvent(event);
    const QRect area = plot_area(size());
    // Only direct children with that name are moved, all to the same rectangle, so stacked
    // canvases stay aligned.
    for (auto* canvas : findChildren<plot::FigureCanvas*>(canvas_name, Qt::FindDirectChildrenOnly))
        canvas->setGeometry(area);
}

void GraphWindow::closeEvent(QCloseEvent* event)
{
    // The close request runs end, which destroys the window itself.
    event->ignore();
    // With no end handler the ignored close request leaves the window open.
    run_guarded("end", [this] {
        if (end_)
            end_();
    });
}

}  // namespace ui
