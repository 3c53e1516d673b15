#!/bin/bash
# The real program on a German desktop: started under LANG=de_DE.UTF-8, its sheet, the first-use notice,
# a label editor, the number format window and the plan show German, read through the accessibility bus
# (AT-SPI) by a real client, and a tfx.ini that chooses English is obeyed.
#
# Usage: german.sh TALLYFOX [SHOT_DIR]
# Runs on a session bus, an X server and a window manager of its own.
set -euo pipefail

tallyfox=$(realpath "$1")
shots=$(realpath "${2:-.}")
mkdir -p "$shots"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

source "$here/atspi.sh"
on_own_session_bus german TFX_GERMAN_SESSION "$@"

tag=german
source "$here/desktop.sh"
start_desktop
fresh_home
mkdir -p "$work/docs"
start_accessibility
# A German desktop, as the C library reads it; nothing else names a language.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8

walk() {
    step "walking '$1'"
    /usr/bin/python3 "$here/atspi_walk.py" "$@" || fail "the window '$1' does not show the German expected"
}

start_program "$tallyfox" "$work/docs"
pass_splash first
wait_for 20 'the first-use notice "Neue Datei geöffnet"' visible_window '^Neue Datei'
walk "Neue Datei geöffnet" 1 "OK"
import -window root "$shots/$tag-notice.png"
xdotool key Return
wait_for 20 "the first-use notice to close" window_gone '^Neue Datei'
sheet=$(visible_window 'Newfile.tfx')
xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
# The sheet's entries and need boxes, named after their lines in German, the default names German too.
walk "Newfile.tfx" 81 "Monatliches Einkommen" "Miete, monatlicher Betrag" "Miete ist notwendig" \
    "Auto 1, Restschuld" "Auto 1, Jahreszinssatz" "Wünsche im Monat gesamt" "Hypothek, monatliche Zinsen" \
    "Monatliche Ausgaben" "Schulden" "Gesamtschuld:"
import -window root "$shots/$tag-sheet.png"

# "&Namen anpassen" is the German menu's key.
open_and_walk "Namen festlegen" 33 alt+n Return -- "Eigener Name für Miete" "Abbrechen" "Zurücksetzen"
open_and_walk "Währung und Zahlenformat" 3 alt+n Down Down Return -- "OK" "Abbrechen"
open_and_walk "Schuldenfrei-Plan" 3 ctrl+l -- "Monatlich zu zahlender Betrag" "Die drei Reihenfolgen"
close_sheet "$sheet"

# tfx.ini may choose English on the German desktop.
printf '[Language]\nLanguage=en\n' >>"$XDG_CONFIG_HOME/tallyfox/tfx.ini"
start_program "$tallyfox" "$work/docs"
wait_for 20 "the splash window" visible_window_of "$program"
xdotool mousemove --window "$(visible_window_of "$program")" 40 40 click 1
wait_for 20 "the budget sheet titled Newfile.tfx" visible_window 'Newfile.tfx'
sheet=$(visible_window 'Newfile.tfx')
walk "Newfile.tfx" 81 "Monthly income" "Rent, monthly amount" "Monthly Expense Section"
close_sheet "$sheet"
step "passed"
