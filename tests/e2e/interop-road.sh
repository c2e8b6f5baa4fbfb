#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
# SPDX-License-Identifier: MIT
# Import and export on the real program, as a user takes them: create a phone book, import a
# phone's vCard and a 4.0 card through File › Import..., and a short Greek spreadsheet CSV whose
# encoding the program is unsure of through its preview, read the summary, export through
# File › Export... as vCard, copy the book through File › Copy Phone Book... (a name that
# exists refused first); then, with the window still open, import a CSV file on the command
# line. What was saved is read back through the engine.
# Usage (inside xsession.sh): interop-road.sh PROGRAM DUMPBOOK FIXTURES
set -eu
app=$(realpath "$1")
dump=$(realpath "$2")
fixtures=$(realpath "$3")
source "$(dirname "$0")/xdrive.sh"
book="$work/contacts.zdx"

import_file() { # path [preview]
    keys alt+f Down Down Down Return # past New Directory, Open Directory, List of Entries...
    window "Import" >/dev/null
    type_text "$1"
    keys Return
    gone "Import"
    if [ $# -gt 1 ]; then
        window "Import CSV" >/dev/null # the preview, with its guess chosen
        keys Return
        gone "Import CSV"
    fi
    window "Zelbo's Telephone Directory" >/dev/null # the summary
    keys Return
    gone "Zelbo's Telephone Directory"
}

start
create_book "$book"
import_file "$fixtures/phone-2.1-greek.vcf"
import_file "$fixtures/contact-4.0.vcf"
printf 'Last Name;Mobile Phone\n\xD0\xE1\xF0\xDC\xF2;6971\n' >"$work/short.csv" # Παπάς, Windows-1253
import_file "$work/short.csv" preview
keys alt+f Down Down Down Down Return
window "Export" >/dev/null
type_text "$work/out" # the extension of the file type chosen, vCard 3.0, is added
keys Return
gone "Export"
window "Zelbo's Telephone Directory" >/dev/null
keys Return
gone "Zelbo's Telephone Directory"

expected="Ιωάννου|Άννα|+30-697-000-1111
Κωνσταντίνου|Ελένη|6971112233
Παπαδόπουλος|Γιώργος|+30 694 123 4567
Παπάς| |6971"
[ "$("$dump" "$book")" = "$expected" ] || fail "imported entries: $("$dump" "$book")"
[ "$(grep -c '^VERSION:3.0' "$work/out.vcf")" = 4 ] || fail "exported: $(cat "$work/out.vcf")"

keys alt+f Down Down Down Down Down Return # Copy Phone Book..., after Export...
window "Copy Phone Book" >/dev/null
keys ctrl+a
type_text "$work/out.vcf"
keys Return
window "Zelbo's Telephone Directory" >/dev/null # it exists: refused, the chooser stays
keys Return
gone "Zelbo's Telephone Directory"
window "Copy Phone Book" >/dev/null
keys ctrl+a
type_text "$work/copy.zdx"
keys Return
window "Zelbo's Telephone Directory" >/dev/null # how many were copied
keys Return
gone "Copy Phone Book"
[ "$("$dump" "$work/copy.zdx")" = "$expected" ] || fail "copied entries: $("$dump" "$work/copy.zdx")"
[ "$(grep -c '^VERSION:3.0' "$work/out.vcf")" = 4 ] || fail "the refused name was written"

printf 'LastName,FirstName,Telephone\nZorba,Alexis,555\n' >"$work/more.csv"
(cd "$work" && "$app" --import "$book" more.csv) 2>"$work/summary" ||
    fail "command line: $(cat "$work/summary")"
grep -q "Entries added: 1." "$work/summary" || fail "summary: $(cat "$work/summary")"
window "Telephone Directory" >/dev/null
finish
"$dump" "$book" | grep -q '^Zorba|Alexis|555$' || fail "after the command line: $("$dump" "$book")"
echo "interop road: passed"
