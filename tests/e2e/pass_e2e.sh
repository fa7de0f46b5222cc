#!/usr/bin/env bash
# A whole pass as a person runs it: the start window, "Calculation" with many steps so that the
# progress window is seen counting, the graph window, "ReTry" back to the start window with the
# last values, then "QUIT": the program ends with status 0.
set -u
binary=$1
workdir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

start_app "$binary"
start=$(wait_window Quorvane 450x350) || fail "no start window titled Quorvane"

type_into "$start" 235 250 200000          # Number of Time-Steps: 50 x 200000 steps
click "$start" 90 312                       # Calculation
wait_window Progress 400x100 20 >/dev/null || fail "no progress window"
graph=$(wait_window Quorvane 600x750 120) || fail "the pass did not reach the graph window"
wait_gone Progress 400x100 5 || fail "the progress window is still there"

click "$graph" 450 724                      # ReTry
start=$(wait_window Quorvane 450x350) || fail "ReTry did not open a start window"
click "$start" 90 312                       # Calculation with the last values
graph=$(wait_window Quorvane 600x750 120) || fail "the second pass did not reach the graph window"

click "$graph" 515 724                      # QUIT
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "QUIT did not end the program"
wait "$app_pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
[ -s "$workdir/stderr" ] && { echo "stderr:"; cat "$workdir/stderr"; }
echo "pass_e2e: ok"
