#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# Takes the README's screenshots of the real program. Usage (inside xsession.sh):
# shots.sh PROGRAM OUTDIR
set -eu
app=$(realpath "$1")
out=$(realpath "$2")
source "$(dirname "$0")/xdrive.sh"
cd "$work" # the dialogs start in the current directory, so a bare name lands here
export XDG_CONFIG_HOME="$work/config" # the list's remembered columns stay here
book=friends.zdx
shot() { sleep 0.3; import -window "$1" "$out/$2.png"; }

start
create_book "$book"
shot "$(window "Telephone Directory")" main-window
browser=$(browse)
add_entry "$browser" Papadopoulos Nikos 2101234567
add_entry "$browser" Alexiou Maria 2107654321
add_entry "$browser" Miller Anna 2310555123
shot "$browser" record-browser
click "$browser" 907 4147 # Ok
gone "Search Telephone Directory"
window "Telephone Directory" >/dev/null
keys ctrl+l
list=$(window "List of Entries - $book")
xdotool windowmove "$list" 20 20 # all of it on the small screen
type_text "pa"
shot "$list" entry-list
keys alt+F4
gone "List of Entries - $book"
window "Telephone Directory" >/dev/null
keys alt+f Down Return
shot "$(window "Open Telephone Directory")" file-chooser
keys Escape
finish

# The same dialog under a dark desktop palette, as qt6ct sets one.
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
    /usr/share/qt6ct/colors/darker.conf >"$work/config/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct start
keys alt+f Down Return
shot "$(window "Open Telephone Directory")" file-chooser-dark
keys Escape
finish

# The record browser on a screen scaled 2x.
QT_SCALE_FACTOR=2 start
open_book "$book"
browser=$(browse)
shot "$browser" record-browser-2x
keys Escape
gone "Search Telephone Directory"
finish
echo "screenshots written to $out"
