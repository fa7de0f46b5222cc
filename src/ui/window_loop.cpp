#include "ui/window_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* loop_property = "quorvane_window_loop";

}  // namespace

void run_window_loop(QWidget* window)
{
    QPointer<QWidget> alive(window);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setProperty(loop_property, QVariant::fromValue(static_cast<QObject*>(&loop)));
    window->show();
    loop.exec();
    // A loop asked to end before the window went leaves the deletion pending: finish it here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete alive.data();
}

void end_window_loop(QWidget* window)
{
    if (auto* loop = qobject_cast<QEventLoop*>(window->property(loop_property).value<QObject*>()))
        loop->quit();
}

void destroy_window(QWidget* window)
{
    window->hide();
    window->deleteLater();
}

}  // namespace ui
