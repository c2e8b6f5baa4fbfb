#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# The program among the desktop's other programs: the file chooser without a mouse; Escape
# ends nothing; a second start given a
# phone book hands it to the running program, which comes to the front and opens it, or, with
# a dialog open, says so and opens it once the user is back in the main window; Qt's own
# options are taken; files dropped from another program open or are imported.
# Usage (inside xsession.sh): desktop.sh PROGRAM DRAGSOURCE FIXTURES
set -eu
app=$(realpath "$1")
dragsource=$(realpath "$2")
fixtures=$(realpath "$3")
source "$(dirname "$0")/xdrive.sh"
settings="$XDG_CONFIG_HOME/zelbo-directory/zelbo-directory.conf"

# Waits until the phone book last opened, first among the recent ones, is $1.
opened() {
    for _ in $(seq 600); do
        grep -q "^RecentPhoneBooks=$1" "$settings" 2>/dev/null && return
        sleep 0.05
    done
    fail "$1 was not opened (settings: $(cat "$settings" 2>/dev/null))"
}

mkdir "$work/sub"
start -reverse -style Fusion
main=$(window "Telephone Directory")
create_book "$work/sub/c.zdx"
create_book "$work/a.zdx"
create_book "$work/b.zdx"
opened "$work/b.zdx"

# The chooser from the keyboard alone: Space opens the folder, Down picks its only book, Enter
# is Ok.
keys alt+f Down Return
window "Open Telephone Directory" >/dev/null
keys Tab Tab Tab Tab Down space Tab Down Return
gone "Open Telephone Directory"
opened "$work/sub/c.zdx"

# Escape on the main window ends nothing: the About box still answers Alt+A.
keys Escape Escape
keys alt+a
window "About" >/dev/null
keys Escape
gone "About"

# Minimized, the running program comes back to the front with the book handed to it.
xdotool windowminimize --sync "$main"
"$app" "$work/a.zdx" || fail "the second start did not hand its file over"
opened "$work/a.zdx"
for _ in $(seq 600); do [ "$(xdotool getactivewindow)" = "$main" ] && break; sleep 0.05; done
[ "$(xdotool getactivewindow)" = "$main" ] || fail "the main window did not come to the front"

# With the About box open, the running program says so and opens the book after it closes.
window "Telephone Directory" >/dev/null
keys alt+a
window "About" >/dev/null
"$app" "$work/b.zdx" || fail "the second start did not hand its file over"
window "Zelbo's Telephone Directory" >/dev/null
keys Return
gone "Zelbo's Telephone Directory"
grep -q "^RecentPhoneBooks=$work/a.zdx" "$settings" || fail "opened before the dialog closed"
window "About" >/dev/null
keys Escape
gone "About"
opened "$work/b.zdx"

# Dragged from another program and dropped on the main window: a phone book opens, a vCard
# is imported into the current one, with its summary, also when dropped on the list. The
# program the file comes from stays (the data is read from it after the drop) until the next
# drag.
source_pid=""
drop_on() { # window file
    [ -n "$source_pid" ] && kill "$source_pid"
    "$dragsource" "$2" &
    source_pid=$!
    local source_window
    source_window=$(window "Drag source")
    xdotool mousemove --sync --window "$source_window" 60 40 mousedown 1
    for x in 80 100 120 140 160 180 200; do xdotool mousemove --sync --window "$1" "$x" 150; done
    xdotool mouseup 1
}
window "Telephone Directory" >/dev/null
drop_on "$main" "$work/a.zdx"
opened "$work/a.zdx"
drop_on "$main" "$fixtures/contact-4.0.vcf"
window "Zelbo's Telephone Directory" >/dev/null # the summary
keys Return
gone "Zelbo's Telephone Directory"
# On the list too, which shows what came in.
keys ctrl+l
list=$(window "List of Entries - a.zdx")
drop_on "$list" "$fixtures/phone-2.1-greek.vcf"
window "Zelbo's Telephone Directory" >/dev/null
keys Return
gone "Zelbo's Telephone Directory"
window "List of Entries - a.zdx" >/dev/null
keys alt+F4
gone "List of Entries - a.zdx"
kill "$source_pid"

# A second start without a file shows nothing and leaves the first alone.
"$app" || fail "a second start without a file failed"
window "Telephone Directory" >/dev/null
finish
echo "desktop: passed"
