#pragma once
// The one guard every button, close request and timer handler runs through: a failure that
// escapes the handler ends it there, is reported in one line on standard error, and the window
// stays open. No exception ever crosses a Qt frame.

#include <functional>

namespace ui {

// Runs `handler`; on an exception writes "quorvane: <name> failed: <what>" to standard error.
void run_guarded(const char* name, const std::function<void()>& handler) noexcept;

}  // namespace ui
