#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# The program among the desktop's other programs: the file chooser without a mouse; Escape
# ends nothing; a second start given a
# phone book hands it to the running program, which comes to the front and opens it, or, with
# a dialog open, says so and opens it once the user is back in the main window; Qt's own
# options are taken. Usage (inside xsession.sh): desktop.sh PROGRAM
set -eu
app=$(realpath "$1")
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

# A second start without a file shows nothing and leaves the first alone.
"$app" || fail "a second start without a file failed"
window "Telephone Directory" >/dev/null
finish
echo "desktop: passed"
