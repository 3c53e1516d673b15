#!/bin/bash
# What a screen reader finds: every focusable control of the sheet and of the windows it opens has a
# name in the user's words, read through the real accessibility bus (AT-SPI) by a real client.
#
# Usage: accessibility.sh TALLYFOX [SHOT_DIR]
# Runs on a session bus, an X server and a window manager of its own.
set -euo pipefail

tallyfox=$(realpath "$1")
shots=$(realpath "${2:-.}")
mkdir -p "$shots"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

source "$here/atspi.sh"
on_own_session_bus a11y TFX_A11Y_SESSION "$@"

tag=a11y
source "$here/desktop.sh"
start_desktop
fresh_home
mkdir -p "$work/docs"
start_accessibility

walk() {
    step "walking '$1'"
    /usr/bin/python3 "$here/atspi_walk.py" "$@" || fail "the window '$1' is not fit for a screen reader"
}

start_program "$tallyfox" "$work/docs"
pass_splash first
walk "New File Opened" 1
xdotool key Return
wait_for 20 "the first-use notice to close" window_gone 'New File Opened'
sheet=$(visible_window 'Newfile.tfx')
xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
# Every entry and need box of the sheet (81), each named after its line.
walk "Newfile.tfx" 81 "Monthly income" "Rent, monthly amount" "Rent is a need" "Car 1, balance" \
    "Car 1, yearly rate" "Total monthly wants" "Mortgage, monthly interest"
import -window root "$shots/$tag-sheet.png"

open_and_walk "Set Field Names" 33 alt+c Return -- "Custom name for Rent"
open_and_walk "Set Field Names" 13 alt+c Down Return -- "Custom name for Car 1"
open_and_walk "Currency and Number Format" 3 alt+c Down Down Return -- OK Cancel
# The report of a budget with an income typed into the focused income entry.
open_and_walk "Report Preview" 6 ctrl+a 3 0 0 0 Tab ctrl+p -- "Print this report" "Report page"
open_and_walk "Debt-Free Plan" 3 ctrl+l

close_sheet "$sheet"
step "passed"
