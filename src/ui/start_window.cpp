/*
 * Builds the start window from the run state's last values and wires "Calculation" to
 * get_parameter through run_guarded. get_parameter converts the dimension and the four entries. It
 * shows an error dialog when a value is out of range or the positions array would not fit in
 * available memory. Otherwise it writes each value and its _last copy into the run state, then
 * destroys the window, which ends the loop that run started.
 */
#include "ui/start_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "sim/positions.h"
#include "ui/entry_text.h"
#include "ui/error_dialog.h"
#include "ui/handler_guard.h"
#include "ui/memory.h"
#include "ui/number_text.h"
#include "ui/style.h"
#include "ui/window_loop.h"

namespace ui {
namespace {

// The positions array must fit in what the machine can give now; returns the refusal, if any.
QString memory_refusal(int dimension, std::int64_t particles, std::int64_t steps)
{
    // An empty needed means the size cannot be represented. That case is always refused, with the
    // text "more than" the largest byte count.
    const auto needed = sim::Positions::bytes_needed(dimension, particles, steps);
    const auto available = available_memory_bytes();
    // An unknown amount of available memory does not refuse a run; only a known shortage does.
    if (needed && (!available || *needed <= *available))
        return {};
    const QString needed_text =
        needed ? byte_text(*needed) : QStringLiteral("more than %1").arg(byte_text(UINT64_MAX));
    const QString available_text =
        available ? byte_text(*available) : QStringLiteral("an unknown amount");
    return QStringLiteral("This run needs %1 of memory for its walks, but only %2 is available.\n"
                          "Choose fewer particles or time steps.")
        .arg(needed_text, available_text);
}

}  // namespace

StartWindow::StartWindow(app::RunState& state) : state_(state)
{
    style::setup_window(this, QStringLiteral("Quorvane"), 450, 350, 50, 20);

    QLabel* title = style::add_label(this, "Title_label", QStringLiteral("Quorvane"), 125, 10);
    QFont title_font = style::times_bold(18);
    title_font.setUnderline(true);
    title->setFont(title_font);
    title->adjustSize();

    style::add_label(this, "radiobuttonD_label", QStringLiteral("Dimension :"), 40, 60);
    selection_d_ = new QButtonGroup(this);
    selection_d_->addButton(style::add_radio(this, "type_buttonD1", QStringLiteral("1D"), 140, 60), 1);
    selection_d_->addButton(style::add_radio(this, "type_buttonD2", QStringLiteral("2D"), 220, 60), 2);
    selection_d_->addButton(style::add_radio(this, "type_buttonD3", QStringLiteral("3D"), 300, 60), 3);
    // button gives null for an id with no button, so a dimension outside 1..3 leaves no radio
    // checked.
    if (QAbstractButton* preset = selection_d_->button(state_.dimension))
        preset->setChecked(true);

    style::add_label(this, "step_label", QStringLiteral("Step Length (Gaussian Distribution)"), 40, 100);
    style::add_label(this, "step_mean_label", QStringLiteral("Mean = "), 60, 132);
    step_mean_in_ = style::add_entry(this, "step_mean_in", number_text(state_.step_mean_last), 110, 130);
    style::add_label(this, "step_sigma_label", QStringLiteral("σ = "), 200, 132);
    step_sigma_in_ = style::add_entry(this, "step_sigma_in", number_text(state_.step_sigma_last), 226, 130);
    style::add_label(this, "step_sigma_com", QStringLiteral("( σ = 0 → Constant Step Length )"), 210, 155);
    style::add_label(this, "p_number_label", QStringLiteral("Number of Particles = "), 40, 202);
    p_number_in_ = style::add_entry(this, "p_number_in", number_text(state_.p_number_last), 210, 200);
    style::add_label(this, "s_number_label", QStringLiteral("Number of Time-Steps = "), 40, 242);
    s_number_in_ = style::add_entry(this, "s_number_in", number_text(state_.s_number_last), 210, 240);

    QPushButton* calculation =
        style::add_button(this, "calculation_button", QStringLiteral("Calculation"), 12, 50, 300);
    connect(calculation, &QPushButton::clicked, this,
            [this] { run_guarded("get_parameter", [this] { get_parameter(); }); });
}

void StartWindow::run(app::RunState& state)
{
    auto* window = new StartWindow(state);
    window->setAttribute(Qt::WA_DeleteOnClose);  // the close request has no handler of its own
    run_window_loop(window);
}

void StartWindow::get_parameter()
{
    // checkedId is -1 when no radio button is checked.
    const int dimension = selection_d_->checkedId();
    // The entries convert in screen order before any check, so a bad mean is reported before a bad
    // count.
    const double mean = entry_to_real(step_mean_in_->text());
    const double sigma = entry_to_real(step_sigma_in_->text());
    const std::int64_t particles = entry_to_integer(p_number_in_->text());
    const std::int64_t steps = entry_to_integer(s_number_in_->text());

    // Sigma may be 0, which gives a constant step length. The mean and both counts must be at
    // least positive.
    if (mean <= 0 || sigma < 0 || particles <= 0 || steps <= 0) {
        show_error(this, out_of_range_message);
        return;
    }
    if (const QString refusal = memory_refusal(dimension, particles, steps); !refusal.isEmpty()) {
        show_error(this, refusal);
        return;
    }

    // The run state is written only after both checks pass, so a refused input leaves it
    // untouched. Each value is written together with its _last copy, which pre-fills the next
    // start window.
    state_.dimension = dimension;
    state_.step_mean = mean;
    state_.step_mean_last = state_.step_mean;
    state_.step_sigma = sigma;
    state_.step_sigma_last = state_.step_sigma;
    state_.p_number = particles;
    state_.p_number_last = state_.p_number;
    state_.s_number = steps;
    state_.s_number_last = state_.s_number;
    // The frame to show starts at the last time step.
    state_.frame_number = steps;
    state_.frame_number_last = state_.frame_number;

    // Deletion is deferred, so this is allowed inside the button's own handler; the window's
    // deletion then ends run_window_loop.
    destroy_window(this);
}

}  // namespace ui
