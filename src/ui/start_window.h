#pragma once
// StartWindow: the first window of every pass. Shows the five parameters of a run pre-filled from
// the run state; "Calculation" runs get_parameter, which converts and checks them and, if they
// pass, takes them over into the run state and destroys the window. Closing the window through
// the window manager destroys it with the run state unchanged. GUI thread only.

#include <QWidget>

#include "app/run_state.h"

class QButtonGroup;
class QLineEdit;

namespace ui {

class StartWindow final : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(app::RunState& state);

    // Builds a start window and runs its event loop until the window is gone.
    static void run(app::RunState& state);

    // The command of "Calculation". Throws EntryError at the first text that does not convert.
    void get_parameter();

private:
    app::RunState& state_;
    QButtonGroup* selection_d_;
    QLineEdit* step_mean_in_;
    QLineEdit* step_sigma_in_;
    QLineEdit* p_number_in_;
    QLineEdit* s_number_in_;
};

}  // namespace ui
