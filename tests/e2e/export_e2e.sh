#!/usr/bin/env bash
# The two exports as a person uses them: "Freeze-Frame", then "Save Fig" with a name typed
# without extension gives a PNG at 400 dpi; "Animation", then "Save Animation" gives a GIF.
set -u
binary=$1
workdir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

start_app "$binary"
start=$(wait_window Quorvane 450x350) || fail "no start window"
click "$start" 90 312                                   # Calculation with the defaults
graph=$(wait_window Quorvane 600x750 60) || fail "no graph window"

click "$graph" 90 143                                   # Freeze-Frame
click "$graph" 370 724                                  # Save Fig
dialog=$(wait_window "Save Fig" any) || fail "no Save Fig dialog"
answer_dialog "$dialog" "$workdir/picture"
wait_file "$workdir/picture.png" || fail "no picture.png"
[ "$(head -c 8 "$workdir/picture.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "picture.png is no PNG"
# The pHYs chunk holds pixels per metre: 400 dpi is 15748 (0x3d84) on both axes, unit metre.
phys=$(od -An -tx1 -v "$workdir/picture.png" | tr -d ' \n' | grep -o '70485973.\{18\}' | head -1)
[ "$phys" = "7048597300003d8400003d8401" ] || fail "picture.png is not at 400 dpi: $phys"

click "$graph" 215 143                                  # Animation
click "$graph" 270 724                                  # Save Animation
dialog=$(wait_window "Save Animation" any) || fail "no Save Animation dialog"
answer_dialog "$dialog" "$workdir/movie"
wait_file "$workdir/movie.gif" || fail "no movie.gif"
[ "$(head -c 6 "$workdir/movie.gif")" = GIF89a ] || fail "movie.gif is no GIF"

click "$graph" 515 724                                  # QUIT
wait "$app_pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
rm -rf "$workdir"
echo "export_e2e: ok"
