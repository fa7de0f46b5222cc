#pragma once
// Test support for the exports: a scripted file-name answer that records what it was asked, and
// an answerer for the next modal box, driven from a timer as a user would answer it.

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "export/save_dialog.h"

namespace exporting::testing {

// Answers every save dialog with `answer` and keeps the requests.
struct ScriptedAsk {
    QString answer;
    std::shared_ptr<std::vector<SaveRequest>> requests =
        std::make_shared<std::vector<SaveRequest>>();

    AskFileName function() const
    {
        return [answer = answer, requests = requests](QWidget*, const SaveRequest& request) {
            requests->push_back(request);
            return answer;
        };
    }
};

// Waits, from a polling timer on the GUI thread, for a modal widget to open and hands it to
// `answer`, once. Stops polling when destroyed.
class NextModal {
public:
    explicit NextModal(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                answered_ = true;
                answer_(modal);
            }
        });
        timer_.start();
    }
    bool answered() const { return answered_; }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

// Records the title and text of the next message box and dismisses it.
struct MessageBoxSeen {
    QString title;
    QString text;
    NextModal modal{[this](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            widget->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    }};
};

} // namespace exporting::testing
