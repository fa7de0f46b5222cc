# Helpers for the end-to-end scripts: find windows by title and size, click at window-relative
# pixels, type into entries. Sourced, not run.

fail() { echo "FAIL: $*" >&2; command -v import >/dev/null && import -window root /tmp/e2e_fail.png; [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; exit 1; }

# Waits up to $3 seconds (default 20) for a visible window titled $1 whose size is $2 ("WxH", or
# "any"); prints its id.
wait_window() {
    local title=$1 size=$2 limit=${3:-20} id geometry
    local deadline=$((SECONDS + limit))
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p')
            if [ "$size" = any ] || [ "$geometry" = "$size" ]; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

# Waits until no visible window titled $1 of size $2 is left.
wait_gone() {
    local deadline=$((SECONDS + ${3:-60}))
    while [ $SECONDS -lt $deadline ]; do
        wait_window "$1" "$2" 0 >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }

# Replaces the text of the entry at ($2, $3) of window $1 with $4.
type_into() {
    click "$1" "$2" "$3"
    xdotool key --window "$1" ctrl+a BackSpace
    xdotool type --window "$1" --delay 20 "$4"
}

# Types $2 as the file name into the save dialog $1 (its name field has the focus) and accepts.
answer_dialog() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
    xdotool key ctrl+a BackSpace
    xdotool type --delay 10 "$2"
    sleep 0.2
    xdotool key Return
}

# Starts the program in $workdir, so that a save dialog's default folder is a scratch one.
start_app() {
    local binary
    binary=$(realpath "$1")
    (cd "$workdir" && exec "$binary" 2>"$workdir/stderr") &
    app_pid=$!
}

# Waits up to 30 seconds for file $1 to exist and stop growing.
wait_file() {
    local deadline=$((SECONDS + 30)) last=-1 size
    while [ $SECONDS -lt $deadline ]; do
        if [ -f "$1" ]; then
            size=$(stat -c %s "$1")
            [ "$size" -gt 0 ] && [ "$size" -eq "$last" ] && return 0
            last=$size
        fi
        sleep 0.3
    done
    return 1
}
