#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# A phone book on a private server, on the real program: made by --create, opened through the
# open dialog by its name, two entries added, one found by a search and edited, the list shown;
# closed and opened again. Then the server stops while the browser shows an edit: the user is
# told, the edit stays on screen, and once the server is back Ok saves it. What was saved is
# read back through the engine. Usage (inside xsession.sh): server-road.sh PROGRAM DUMPBOOK
# PGSERVER
set -eu
app=$(realpath "$1")
dump=$(realpath "$2")
source "$(dirname "$0")/xdrive.sh"

coproc pg { exec "$3"; } # the server goes when this script ends and its input with it
read -r -t 60 book <&"${pg[0]}" || fail "no server"
[[ "$book" == postgresql://* ]] || fail "no server: $book"
server() { # stop|start
    echo "$1" >&"${pg[1]}"
    local answer
    read -r -t 60 answer <&"${pg[0]}" || fail "the server did not $1"
    [ "$answer" = "${1}ped" ] || [ "$answer" = "${1}ed" ] || fail "$answer"
}

# The id of a window whose title matches the pattern $1, other than window $2 if given, once
# there is one: message boxes share one title, and the search dialog has the browser's.
window_like() {
    local id
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$id" != "${2:-}" ] && [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]] &&
                { echo "$id"; return; }
        done
        sleep 0.05
    done
    fail "no window \"$1\""
}

saved_are() { # the entries, one line each, as dumpbook prints them
    [ "$("$dump" "$book")" = "$1" ] || fail "saved entries: $("$dump" "$book")"
}

"$app" --create "$book" || fail "--create refused $book"
saved_are ""

start
open_book "$book"
browser=$(browse)
add_entry "$browser" Papadopoulos Nikos 2101234567
add_entry "$browser" Alexiou Maria 2107654321
click "$browser" 4140 4140 # Search
window_like "Search Telephone Directory" "$browser" >/dev/null
type_text "papa"
keys Return
window "Zelbo's Telephone Directory" >/dev/null # "1 Record Found"
keys Return
gone "Zelbo's Telephone Directory"
xdotool windowactivate --sync "$browser"
click "$browser" 3487 622 # the first-name box of the entry found
keys ctrl+a
type_text "Nikolaos"
click "$browser" 907 4147 # Ok: saved, back to the whole book
sleep 0.5
click "$browser" 907 4147 # Ok: closed
gone "Search Telephone Directory"
main=$(window "Telephone Directory")
keys ctrl+l
window_like "List of Entries - *" >/dev/null
type_text "alex"
sleep 0.3
[ -z "$(find_window "Zelbo's Telephone Directory")" ] || fail "the list's filter was refused"
keys Escape
xdotool windowactivate --sync "$main"
finish

saved_are "Alexiou|Maria|2107654321
Papadopoulos|Nikolaos|2101234567"

# Opened again (from the command line this time); the server stops under an edit.
start "$book"
browser=$(browse)
click "$browser" 3487 622
keys ctrl+a
type_text "Marina"
server stop
click "$browser" 907 4147 # Ok: the save cannot reach the server
told=$(window "Zelbo's Telephone Directory") # "The entry was not saved. The server ..."
keys Return
window_like "Zelbo's Telephone Directory" "$told" >/dev/null # "Close ... and discard them?"
keys Return # No (the default): the edit stays
gone "Zelbo's Telephone Directory"
[ -n "$(find_window "Search Telephone Directory")" ] || fail "the browser closed with its edit"
server start
xdotool windowactivate --sync "$browser"
click "$browser" 907 4147 # Ok again: saved, and the browser closes
gone "Search Telephone Directory"
window "Telephone Directory" >/dev/null
finish

saved_are "Alexiou|Marina|2107654321
Papadopoulos|Nikolaos|2101234567"
echo "server road: passed"
