#!/usr/bin/env bash
# Without a display the program says so in one line on standard error and exits with failure,
# instead of crashing inside the toolkit.
set -u
binary=$1
for display in "" ":97"; do
    if [ -z "$display" ]; then
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" 2>&1)
    else
        output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$binary" 2>&1)
    fi
    status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: exit status $status for DISPLAY='$display'"; exit 1; }
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "FAIL: not one line: $output"; exit 1; }
    case "$output" in *"no display available"*) ;; *) echo "FAIL: $output"; exit 1 ;; esac
done
echo "no_display: ok"
