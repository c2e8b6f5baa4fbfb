#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# The typical road on the real program, as a user takes it: create a phone book, browse it,
# add two entries, edit one and move on (by button and by key), close with Ok; start again,
# open the book through the open dialog, browse, type and cancel, exit; start in Greek with
# the book named on the command line and browse it. What was saved is read back through the
# engine. Usage (inside xsession.sh): road.sh PROGRAM DUMPBOOK
set -eu
app=$(realpath "$1")
dump=$(realpath "$2")
source "$(dirname "$0")/xdrive.sh"
book="$work/road.zdx"

start
# Every window stands where its layout puts its frame.
frame_at "$(window "Telephone Directory")" 3510 2925
keys alt+f Return
frame_at "$(window "Create New Telephone Directory")" 1995 3225
# The name box starts as ".zdx" with the caret before it: a name typed at once gets it.
type_text "$work/caret"
keys Return
gone "Create New Telephone Directory"
[ -f "$work/caret.zdx" ] || fail "typing a name did not give caret.zdx"
window "Telephone Directory" >/dev/null
create_book "$book"
browser=$(browse)
frame_at "$browser" 2415 2745
add_entry "$browser" Papadopoulos Nikos 2101234567
add_entry "$browser" Alexiou Maria 2107654321
# The first entry in last-name order is shown; change its first name, then move on, by the
# data control's next button and by the keys.
click "$browser" 3487 622
keys ctrl+a
type_text "Marina"
click "$browser" 4335 3547 # the data control's next button
keys ctrl+Home ctrl+a
type_text "Marianna"
keys Next # Page Down
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"
window "Telephone Directory" >/dev/null
finish

expected="Alexiou|Marianna|2107654321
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

# A Greek user opens the book from the file manager (its name on the command line): it is
# current at once, so the search button opens it in the browser, in Greek.
(
    # (bash itself has no Greek locale to switch to and would say so; the program needs none)
    { export LANG=el_GR.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=; } 2>/dev/null
    main_title="Τηλεφωνικός κατάλογος" start "$book"
    browser=$(browse_titled "Αναζήτηση στον τηλεφωνικό κατάλογο")
    keys Escape
    gone "Αναζήτηση στον τηλεφωνικό κατάλογο"
    window "Τηλεφωνικός κατάλογος" >/dev/null
    finish
)
echo "road: passed"
