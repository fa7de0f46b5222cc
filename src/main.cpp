// Quorvane: random walks of many particles, their pictures, animations and mean square
// displacement. Takes no arguments and reads no configuration.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <xcb/xcb.h>

#include "app/main_loop.h"
#include "app/run_state.h"

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool display_available()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;  // another platform plugin was asked for: let Qt judge it
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!display_available()) {
        std::fprintf(stderr, "quorvane: no display available (DISPLAY is %s); start it from a "
                             "desktop session or under Xvfb.\n",
                     qEnvironmentVariableIsEmpty("DISPLAY") ? "not set" : "unreachable");
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // each window runs a loop of its own

    app::RunState state;
    app::run_main_loop(state);
    return EXIT_SUCCESS;
}
