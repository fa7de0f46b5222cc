#pragma once
// Answering modal dialogs in tests: a polling timer on the GUI thread hands every modal widget that
// opens to an answer, as a user would answer it, so a box a test did not expect is answered too and
// the test fails instead of hanging.

#include <functional>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace test_support {

// Hands every modal widget that opens to `answer`, from a polling timer on the GUI thread, so a
// box that a test did not expect is answered too and the test fails instead of hanging. Stops
// polling when destroyed.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Marked rather than remembered by address: a new box may reuse an old one's.
            if (modal && !modal->property(answered_mark).toBool()) {
                modal->setProperty(answered_mark, true);
                ++answered_;
                answer_(modal);
            }
        });
        timer_.start();
    }
    int answered() const { return answered_; }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    static constexpr const char* answered_mark = "quorvane_test_answered";
    int answered_ = 0;
};

// Records the title and text of the message boxes that open and dismisses them.
struct MessageBoxSeen {
    QString title;
    QString text;
    ModalAnswerer modal{[this](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            widget->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    }};
    int count() const { return modal.answered(); }
};

}  // namespace test_support
