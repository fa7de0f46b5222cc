#pragma once
// GraphWindow: the last window of every pass. Shows the run's parameters, holds the view settings
// (grid lines, traces, last time step, frame interval), runs the views and exports, and holds the
// plot area, where every figure shown gets a drawing surface of its own on top of the earlier
// ones. "ReTry", "QUIT" and the close request run the handlers the main loop gives it.
// GUI thread only; destroys itself through destroy_window.

#include <functional>
#include <memory>

#include <QRect>
#include <QWidget>

#include "app/run_state.h"
#include "views/view_host.h"

class QButtonGroup;
class QLineEdit;

namespace ui {

class GraphWindow final : public QWidget, public views::ViewHost {
    Q_OBJECT

public:
    explicit GraphWindow(app::RunState& state);

    void set_retry_handler(std::function<void()> handler) { retry_ = std::move(handler); }
    void set_end_handler(std::function<void()> handler) { end_ = std::move(handler); }

    bool take_view_settings(bool with_frame_interval) override;
    void show_figure(std::shared_ptr<plot::Figure> figure) override;

    // The plot area for a window of `size`: each edge at its fraction of the size, rounded.
    static QRect plot_area(QSize size);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_widgets();
    void connect_button(const char* object_name, const char* handler_name,
                        std::function<void()> handler);

    app::RunState& state_;
    QButtonGroup* selection_g_ = nullptr;
    QButtonGroup* selection_t_ = nullptr;  // only in 2D and 3D
    QLineEdit* frame_number_in_ = nullptr;
    QLineEdit* frame_interval_in_ = nullptr;
    std::function<void()> retry_;
    std::function<void()> end_;
};

}  // namespace ui
