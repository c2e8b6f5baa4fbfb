#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# The typical road on the real program, as a user takes it: create a phone book, browse it,
# add two entries, edit one and move on, close with Ok; start again, open the book through
# the open dialog, browse, type and cancel, exit. What was saved is read back through the
# engine. Usage (inside xsession.sh): road.sh PROGRAM DUMPBOOK
set -eu
app=$(realpath "$1")
dump=$(realpath "$2")
source "$(dirname "$0")/xdrive.sh"
book="$work/road.zdx"

start
create_book "$book"
browser=$(browse)
add_entry "$browser" Papadopoulos Nikos 2101234567
add_entry "$browser" Alexiou Maria 2107654321
# The first entry in last-name order is shown; change its first name, then move on.
click "$browser" 3487 622
keys ctrl+a
type_text "Marina"
click "$browser" 4335 3547 # the data control's next button
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"
window "Telephone Directory" >/dev/null
finish

expected="Alexiou|Marina|2107654321
Papadopoulos|Nikos|2101234567"
[ "$("$dump" "$book")" = "$expected" ] || fail "saved entries: $("$dump" "$book")"

start
open_book "$book"
browser=$(browse)
click "$browser" 3487 622
type_text "xyz"
keys Escape
gone "Search Telephone Directory"
window "Telephone Directory" >/dev/null
finish
[ "$("$dump" "$book")" = "$expected" ] || fail "Cancel saved: $("$dump" "$book")"
echo "road: passed"
