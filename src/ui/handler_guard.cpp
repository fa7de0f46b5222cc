/*
 * Runs one handler inside try and turns any exception, standard or not, into a single line on
 * standard error, so nothing propagates to the Qt caller.
 */
#include "ui/handler_guard.h"

#include <cstdio>
#include <exception>

namespace ui {

void run_guarded(const char* name, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvane: %s failed: %s\n", name, error.what());
    } catch (...) {
        std::fprintf(stderr, "quorvane: %s failed: unknown error\n", name);
    }
}

}  // namespace ui
