/*
 * Checks the graph window built from app::RunState: its fixed layout and texts, the missing trace
 * row in 1D, and controls preset from the state. Also checks how take_view_settings writes grid,
 * trace, frame number and interval into the state and reports range errors, how those settings
 * carry into the next window, and how figure canvases follow the plot area on resize. Each test
 * builds the window from state_, and building again replaces the previous window.
 */
#include "ui/graph_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/run_state.h"
#include "plot/figure.h"
#include "plot/figure_canvas.h"
#include "support/modal.h"
#include "ui/start_window.h"

namespace {

class GraphWindowTest : public ::testing::Test {
protected:
    void build(int dimension)
    {
        state_.dimension = dimension;
        // make_unique replaces and destroys any earlier window, so building again starts from
        // whatever state_ holds at that moment.
        window_ = std::make_unique<ui::GraphWindow>(state_);
    }
    template <class W = QWidget>
    W* child(const char* name)
    {
        // Returns null when no child has that object name, which the 1D test relies on to prove
        // the trace row is absent.
        return window_->findChild<W*>(name);
    }

    app::RunState state_;
    std::unique_ptr<ui::GraphWindow> window_;
};

TEST_F(GraphWindowTest, LayoutAtTheDefaults)
{
    build(3);
    EXPECT_EQ(window_->windowTitle(), "Quorvane");
    EXPECT_EQ(window_->size(), QSize(600, 750));
    const struct {
        const char* name;
        int x, y;
        const char* text;
    } cases[] = {
        {"dimension_out", 50, 5, "Dimension = 3D"},
        {"step_length_out", 270, 5, "Step Length  :    Mean = 1,   σ = 0.2"},
        {"p_number_out", 50, 27, "Number of Particles = 50"},
        {"s_number_out", 270, 27, "Number of Time-Steps = 50"},
        {"radiobuttonG_label", 50, 49, "Grid Line :"},
        {"type_buttonG1", 120, 49, "On"},
        {"type_buttonG2", 170, 49, "Off"},
        {"radiobuttonT_label", 270, 49, "Trace :"},
        {"type_buttonT1", 323, 49, "On"},
        {"type_buttonT2", 373, 49, "Off"},
        {"frame_number_label", 50, 77, "Last Time-Step ="},
        {"frame_number_in", 210, 75, "50"},
        {"frame_number_unit_label", 270, 77, "(1 - 50)"},
        {"frame_interval_label", 50, 102, "Animation Frame Interval ="},
        {"frame_interval_in", 210, 100, "100"},
        {"frame_interval_unit_label", 270, 102, "(msec)"},
        {"frame_button", 50, 131, "Freeze-Frame"},
        {"anim_button", 165, 131, "Animation"},
        {"msqd_button", 279, 131, "Mean Square Displacement"},
        {"save_ani_button", 220, 712, "Save Animation"},
        {"save_fig_button", 335, 712, "Save Fig"},
        {"retry_button", 425, 712, "ReTry"},
        {"quit_button", 497, 712, "QUIT"},
    };
    // Labels, buttons and line edits keep their text behind different getters, so the widget is
    // cast until one kind matches. A widget of any other kind yields empty text and fails the
    // comparison.
    for (const auto& c : cases) {
        QWidget* widget = child(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->pos(), QPoint(c.x, c.y)) << c.name;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* entry = qobject_cast<QLineEdit*>(widget))
            text = entry->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_TRUE(child<QRadioButton>("type_buttonG1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("type_buttonT1")->isChecked());
}

TEST_F(GraphWindowTest, OneDimensionHasNoTraceRowAndKeepsTraceFlag)
{
    state_.trace_flag = 0;
    build(1);
    for (const char* name : {"radiobuttonT_label", "type_buttonT1", "type_buttonT2"})
        EXPECT_EQ(child(name), nullptr) << name;
    child<QLineEdit>("frame_number_in")->setText("3");
    // With no trace buttons to read, take_view_settings leaves the preset trace_flag of 0 in
    // place; 3 is an accepted frame number, so the call succeeds.
    EXPECT_TRUE(window_->take_view_settings(false));
    EXPECT_EQ(state_.trace_flag, 0);
}

TEST_F(GraphWindowTest, BuildingEmptiesCurrentFigureAndAnimation)
{
    // A figure left from an earlier window must not survive the building of a new one.
    state_.current_fig = std::make_shared<plot::Figure>();
    build(2);
    EXPECT_EQ(state_.current_fig, nullptr);
    EXPECT_EQ(state_.ani, nullptr);
}

TEST_F(GraphWindowTest, ControlsArePresetFromTheRunState)
{
    state_.grid_flag = 0;
    state_.trace_flag = 0;
    state_.frame_number_last = 7;
    state_.frame_interval_last = 250;
    build(2);
    EXPECT_TRUE(child<QRadioButton>("type_buttonG2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("type_buttonT2")->isChecked());
    EXPECT_EQ(child<QLineEdit>("frame_number_in")->text(), "7");
    EXPECT_EQ(child<QLineEdit>("frame_interval_in")->text(), "250");
}

enum Outcome { go_on, out_of_range, no_conversion };

TEST_F(GraphWindowTest, TakingTheViewSettings)
{
    const struct {
        const char* frame_number;
        const char* frame_interval;
        bool with_interval;
        Outcome outcome;
        std::int64_t frame_number_after;
        std::int64_t frame_interval_after;
    } cases[] = {
        {"0", "100", false, go_on, 0, 100},
        {"50", "100", false, go_on, 50, 100},
        {"+7", "100", false, go_on, 7, 100},
        {" 7 ", "20", true, go_on, 7, 20},
        {"-1", "100", false, out_of_range, -1, 100},
        {"51", "30", true, out_of_range, 51, 30},
        {"7.0", "100", false, no_conversion, 50, 100},
        {"", "100", false, no_conversion, 50, 100},
        {"9", "1.5", true, no_conversion, 9, 100},
        {"9", "0", true, go_on, 9, 0},
    };
    // Frame numbers 0 to 50 (the default step count) are accepted, while -1 and 51 raise the Out
    // of Range box and the call returns false; text that does not convert throws. The
    // after-columns show the order: the frame number is written before the interval is read, so 9
    // stays when 1.5 fails, and out-of-range values are still written.
    for (const auto& c : cases) {
        // State is reset and the window rebuilt so each case starts from the defaults, frame
        // number 50 and interval 100.
        state_ = app::RunState{};
        build(3);
        child<QRadioButton>("type_buttonG2")->setChecked(true);
        child<QRadioButton>("type_buttonT2")->setChecked(true);
        child<QLineEdit>("frame_number_in")->setText(c.frame_number);
        child<QLineEdit>("frame_interval_in")->setText(c.frame_interval);
        // Created after the build so only boxes raised by take_view_settings are counted; a box
        // nobody expected is answered instead of blocking the test.
        test_support::MessageBoxSeen seen;
        if (c.outcome == no_conversion) {
            EXPECT_ANY_THROW(window_->take_view_settings(c.with_interval)) << c.frame_number;
        } else {
            EXPECT_EQ(window_->take_view_settings(c.with_interval), c.outcome == go_on)
                << c.frame_number;
        }
        EXPECT_EQ((seen.count() > 0), c.outcome == out_of_range) << c.frame_number;
        if ((seen.count() > 0)) {
            EXPECT_EQ(seen.text, "Out of Range");
        }
        // Values read before the failing one stay written.
        EXPECT_EQ(state_.grid_flag, 0);
        EXPECT_EQ(state_.trace_flag, 0);
        EXPECT_EQ(state_.frame_number, c.frame_number_after) << c.frame_number;
        EXPECT_EQ(state_.frame_number_last, c.frame_number_after);
        EXPECT_EQ(state_.frame_interval, c.frame_interval_after) << c.frame_interval;
        EXPECT_EQ(state_.frame_interval_last, c.frame_interval_after);
    }
}

TEST_F(GraphWindowTest, SettingsAViewTookComeBackInTheNextWindowOthersAreLost)
{
    build(3);
    child<QRadioButton>("type_buttonG2")->setChecked(true);
    child<QRadioButton>("type_buttonT2")->setChecked(true);
    child<QLineEdit>("frame_number_in")->setText("12");
    child<QLineEdit>("frame_interval_in")->setText("40");
    ASSERT_TRUE(window_->take_view_settings(true));
    // These edits come after the take, so the next window must not show them.
    child<QRadioButton>("type_buttonG1")->setChecked(true);  // changed, but no view takes it
    child<QLineEdit>("frame_number_in")->setText("3");

    build(3);
    EXPECT_TRUE(child<QRadioButton>("type_buttonG2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("type_buttonT2")->isChecked());
    EXPECT_EQ(child<QLineEdit>("frame_number_in")->text(), "12");
    EXPECT_EQ(child<QLineEdit>("frame_interval_in")->text(), "40");

    // A successful Calculation sets the Last Time-Step to the new N whatever a view took.
    ui::StartWindow* start = new ui::StartWindow(state_);
    start->findChild<QLineEdit*>("s_number_in")->setText("20");
    start->get_parameter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    build(3);
    // N was set to 20, while the interval of 40 taken earlier is kept.
    EXPECT_EQ(child<QLineEdit>("frame_number_in")->text(), "20");
    EXPECT_EQ(child<QLineEdit>("frame_interval_in")->text(), "40");
}

TEST_F(GraphWindowTest, PlotAreaFollowsTheWindowAndFiguresStackOnTop)
{
    // Both expected rects match x and side at 5% and 90% of the width and y at 22% of the height,
    // rounded: a width of 801 gives 40.05 and 720.9, and a height of 1001 gives 220.22.
    EXPECT_EQ(ui::GraphWindow::plot_area({600, 750}), QRect(30, 165, 540, 540));
    EXPECT_EQ(ui::GraphWindow::plot_area({801, 1001}), QRect(40, 220, 721, 721));

    build(2);
    // childAt finds only visible children, so the window is shown before the canvases are stacked
    // and probed.
    window_->show();
    window_->show_figure(std::make_shared<plot::Figure>());
    window_->show_figure(std::make_shared<plot::Figure>());
    auto canvases = window_->findChildren<plot::FigureCanvas*>();
    ASSERT_EQ(canvases.size(), 2);
    EXPECT_EQ(canvases[0]->geometry(), QRect(30, 165, 540, 540));
    EXPECT_EQ(window_->childAt(300, 400), canvases[1]) << "the newest surface lies on top";

    const QPoint quit_pos = child("quit_button")->pos();
    // Only the canvases follow the new size; the quit button's position is taken before the resize
    // and compared after it.
    window_->resize(801, 1001);
    EXPECT_EQ(canvases[0]->geometry(), QRect(40, 220, 721, 721));
    EXPECT_EQ(canvases[1]->geometry(), QRect(40, 220, 721, 721));
    EXPECT_EQ(child("quit_button")->pos(), quit_pos) << "other widgets stay put";
}

}  // namespace
