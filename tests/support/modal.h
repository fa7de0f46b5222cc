#pragma once
// Answering modal dialogs in tests: a timer looks for the active modal widget while the code under
// test waits in the dialog's own event loop, records what it saw and closes it.

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace test_support {

struct SeenDialog {
    bool seen = false;
    QString title;
    QString text;  // a message box's text
};

// Watches for the next modal widget for as long as `watcher` lives (it is a QTimer), records its
// title and text into `seen`, runs `act` on it (by default: close it).
class ModalWatcher {
public:
    explicit ModalWatcher(SeenDialog& seen, std::function<void(QWidget*)> act = {})
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &seen, act = std::move(act)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            timer_.stop();
            seen.seen = true;
            seen.title = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen.text = box->text();
            if (act)
                act(modal);
            else
                modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

}  // namespace test_support
