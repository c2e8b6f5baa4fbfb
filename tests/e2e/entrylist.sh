#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# The list of entries on the real program: open it with Ctrl+L on a phone book, filter as a
# user types, Enter to the record browser on the entry found, edit it there and close; the
# list is refreshed and Enter opens the browser on the same entry again. What was saved is
# read back through the engine. Usage (inside xsession.sh): entrylist.sh PROGRAM DUMPBOOK
set -eu
app=$(realpath "$1")
dump=$(realpath "$2")
source "$(dirname "$0")/xdrive.sh"
export XDG_CONFIG_HOME="$work/.config"
book="$work/list.zdx"

start
create_book "$book"
browser=$(browse)
add_entry "$browser" Brown Bob 2102
add_entry "$browser" Alexiou Maria 2101
add_entry "$browser" Adams Ann 2100
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"
main=$(window "Telephone Directory")

keys ctrl+l
list=$(window "List of Entries - list.zdx")
type_text "alex"
sleep 0.3
keys Return
browser=$(window "Search Telephone Directory")
click "$browser" 3487 622 # the first-name box
keys ctrl+a
type_text "Marina"
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"

# Back in the list, refreshed: its entry is still the current one.
list=$(window "List of Entries - list.zdx")
keys Return
browser=$(window "Search Telephone Directory")
click "$browser" 4755 622 # the telephone box
keys ctrl+a
type_text "2199"
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"
window "List of Entries - list.zdx" >/dev/null
keys Escape # clears the filter; the list stays open
window "List of Entries - list.zdx" >/dev/null
xdotool windowactivate --sync "$main"
finish

expected="Adams|Ann|2100
Alexiou|Marina|2199
Brown|Bob|2102"
[ "$("$dump" "$book")" = "$expected" ] || fail "saved entries: $("$dump" "$book")"
echo "entry list: passed"
