# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# Drives the real program under X as a user would (sourced by the road and the screenshots).
# Expects $app (the program) to be set; makes $work, a private directory removed at exit with
# the program, if still running.
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/.runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/.config" # the directory the program keeps between runs
export XDG_DATA_HOME="$work/.local" # the engine's secret that seals what it derives
export QT_QPA_PLATFORM=xcb

fail() { echo "FAILED: $*" >&2; exit 1; }

# The id of a visible window whose title is exactly $1. The titles are compared here, since
# xdotool's own name search does not match titles outside ASCII (Greek ones).
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
    done
    true
}

# Waits until a visible window's title is exactly $1, makes it active and prints its id. The
# waits here last up to about 30 s, for a loaded machine or a sanitizer build.
window() {
    local id
    for _ in $(seq 600); do
        id=$(find_window "$1")
        if [ -n "$id" ]; then
            xdotool windowactivate --sync "$id" 2>/dev/null || true
            echo "$id"
            return
        fi
        sleep 0.05
    done
    fail "no window \"$1\""
}

gone() {
    for _ in $(seq 600); do
        [ -n "$(find_window "$1")" ] || return 0
        sleep 0.05
    done
    fail "window \"$1\" did not close"
}

# Fails unless the window's frame (title bar included) stands at the point given in twips.
frame_at() { # id left top
    local info x y
    info=$(xwininfo -id "$1")
    x=$(( $(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - $(sed -n 's/.*Relative upper-left X: *//p' <<<"$info") ))
    y=$(( $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - $(sed -n 's/.*Relative upper-left Y: *//p' <<<"$info") ))
    [ "$x,$y" = "$(($2 / 15)),$(($3 / 15))" ] || fail "frame at $x,$y instead of $(($2 / 15)),$(($3 / 15))"
}

# Clicks at a point given in twips from the window's client area.
click() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }
keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 15 "$1"; }

start() { # [arguments of the program...]; the main window's title is $main_title
    (cd "$work" && exec "$app" "$@") &
    pid=$!
    window "${main_title:-Telephone Directory}" >/dev/null
}

finish() {
    keys alt+F4
    for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid" || fail "the program ended with an error"
    pid=""
}

create_book() { # path
    keys alt+f Return
    window "Create New Telephone Directory" >/dev/null
    keys ctrl+a
    type_text "$1"
    keys Return
    gone "Create New Telephone Directory"
    [ -f "$1" ] || fail "no phone book was created"
    window "Telephone Directory" >/dev/null
}

open_book() { # path
    keys alt+f Down Return
    window "Open Telephone Directory" >/dev/null
    type_text "$1"
    keys Return
    gone "Open Telephone Directory"
    window "Telephone Directory" >/dev/null
}

browse() {
    browse_titled "Search Telephone Directory"
}
browse_titled() { # the browser's title
    keys Tab space # from the open button to the search button
    window "$1"
}

add_entry() { # browser last first telephone
    click "$1" 5467 3547 # Insert
    local dlg
    dlg=$(window "Insert New Record")
    type_text "$2"; keys Tab; type_text "$3"; keys Tab; type_text "$4"
    click "$dlg" 4027 3547 # Ok
    gone "Insert New Record"
}
