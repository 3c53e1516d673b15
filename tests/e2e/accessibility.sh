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

# The accessibility bus is started from a session bus; this run gets one of its own.
if [ -z "${TFX_A11Y_SESSION:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "a11y: dbus-run-session is missing (bash scripts/deps.sh)"; exit 1; }
    # A runtime folder of its own too: the accessibility bus keeps its socket there, and two runs
    # sharing one (as root without a login session) took each other's bus away.
    runtime=$(mktemp -d /tmp/tallyfox-a11y-runtime.XXXXXX)
    status=0
    XDG_RUNTIME_DIR=$runtime TFX_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

tag=a11y
source "$here/desktop.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (bash scripts/deps.sh installs it)"
start_desktop
fresh_home
mkdir -p "$work/docs"

# The bus launcher starts the accessibility bus and its registry; Qt joins it when asked to.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
    || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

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

# Each window the sheet opens, by the keys a person would use, then closed again with Escape.
open_and_walk() {
    local title=$1 minimum=$2
    shift 2
    local keys=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do keys+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
    wait_for 20 "the sheet to have the keyboard" bash -c "[ \"\$(xdotool getactivewindow)\" = $sheet ]"
    xdotool key --delay 150 "${keys[@]}"
    wait_for 20 "the window '$title'" visible_window "$title"
    walk "$title" "$minimum" "$@"
    import -window root "$shots/$tag-$(echo "$title" | tr -c 'A-Za-z0-9\n' '-').png"
    xdotool key Escape
    wait_for 20 "the window '$title' to close" window_gone "$title"
}

open_and_walk "Set Field Names" 33 alt+c Return -- "Custom name for Rent"
open_and_walk "Set Field Names" 13 alt+c Down Return -- "Custom name for Car 1"
open_and_walk "Currency and Number Format" 3 alt+c Down Down Return -- OK Cancel
# The report of a budget with an income typed into the focused income entry.
open_and_walk "Report Preview" 6 ctrl+a 3 0 0 0 Tab ctrl+p -- "Print this report" "Report page"
open_and_walk "Debt-Free Plan" 3 ctrl+l

close_sheet "$sheet"
step "passed"
