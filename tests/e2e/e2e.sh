#!/bin/bash
# End-to-end run as a person would: first start, the worked example typed with the keyboard, close box, restart.
#
# Usage: e2e.sh TALLYFOX TFX-EXPORT [SHOT_DIR]
# Starts its own X server (Xvfb) and window manager (openbox), so it needs no display and no stdin.
# Screenshots of every stage go to SHOT_DIR (default: the current directory).
set -euo pipefail

tallyfox=$(realpath "$1")
tfx_export=$(realpath "$2")
shots=$(realpath "${3:-.}")
mkdir -p "$shots"

for tool in Xvfb openbox xdotool wmctrl xprop import sqlite3; do
    command -v "$tool" >/dev/null || { echo "e2e: '$tool' is missing (bash scripts/deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d /tmp/tallyfox-e2e.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e: FAILED: $*"
    import -window root "$shots/e2e-failure.png" 2>/dev/null || true
    echo "e2e: screen at the failure: $shots/e2e-failure.png"
    [ -f "$work/tallyfox.log" ] && { echo "--- program output"; cat "$work/tallyfox.log"; }
    echo "--- windows"; wmctrl -lG 2>&1 || true
    echo "--- window manager output"; cat "$work/openbox.log" 2>/dev/null || true
    exit 1
}
step() { echo "e2e: $*"; }

# Polls a command until it succeeds; gives up after the given seconds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.05
    done
}

# The visible window of the program whose title matches, printed as its X id.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .; }
# The visible window of process $1 (the splash has no title).
visible_window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 | grep .; }
running() { kill -0 "$1" 2>/dev/null; }

# --- An X server on a free display, and a window manager that gives the windows real frames.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u "$displayfd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
exec {displayfd}<&-
export DISPLAY=":$display"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 "the window manager" wmctrl -m
step "X server $DISPLAY with $(wmctrl -m | head -n1)"

# --- An empty directory and an empty settings home: the first start of a new user.
mkdir -p "$work/docs" "$work/config" "$work/home"
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
unset QT_QPA_PLATFORM
ini="$XDG_CONFIG_HOME/tallyfox/tfx.ini"
document="$work/docs/Newfile.tfx"

program=
start_program() {
    (cd "$work/docs" && exec "$tallyfox" </dev/null >>"$work/tallyfox.log" 2>&1) &
    program=$!
    pids+=("$program")
}

# Waits for the splash, shoots it and closes it with a left click; prints the sheet's window id.
pass_splash() {
    local run=$1 splash sheet
    wait_for 20 "the splash window" visible_window_of "$program"
    splash=$(visible_window_of "$program")
    import -window root "$shots/e2e-$run-splash.png"
    [ -z "$(visible_window 'Newfile.tfx')" ] || fail "the sheet is shown before the splash has closed"
    xdotool mousemove --window "$splash" 40 40 click 1
    wait_for 20 "the budget sheet titled Newfile.tfx" visible_window 'Newfile.tfx'
}

# The sheet is maximized inside a frame of the window manager, whose title bar carries the close box.
check_frame() {
    local state extents
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] \
        || fail "the sheet is not maximized: $state"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $extents =~ =\ [0-9]+,\ [0-9]+,\ ([0-9]+), && ${BASH_REMATCH[1]} -gt 0 ]] \
        || fail "the sheet has no title bar from the window manager: $extents"
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE || fail "the sheet cannot be closed"
}

close_sheet() {
    local sheet=$1
    # What the close box does: the window manager asks the window to close.
    wmctrl -i -c "$sheet"
    local deadline=$((SECONDS + 20))
    while running "$program"; do
        [ $SECONDS -lt $deadline ] || fail "the program did not end after its window was closed"
        sleep 0.05
    done
    wait "$program" || fail "the program ended with code $?"
}

# Every figure of the document as "FIELD amount need rate monthly-interest" lines, from tfx-export.
export_figures() {
    "$tfx_export" --csv "$document" | tr -d '\r' \
        | awk -F, 'NR > 1 { print $2, $(NF-3), $(NF-2), $(NF-1), $NF }'
}

# The worked example as tfx-export must show it: the typed values, then every total.
expected_figures() {
    echo "INCOME 3000   "
    for column in "" 2; do
        for line in $(seq 1 15); do
            field="E$column$line" amount=0.00 need=want
            case $field in
            E1) amount=1200.00 need=need ;;
            E2) amount=450.50 ;;
            E21) amount=89.99 need=need ;;
            esac
            echo "$field $amount $need  "
        done
    done
    for debt in $(seq 1 10); do
        case $debt in
        1) echo "DT1 5000.00  18.00 75.00" ;;
        2) echo "DT2 1234.56  19.99 20.57" ;;
        *) echo "DT$debt 0.00  0.00 0.00" ;;
        esac
    done
    printf '%s\n' "WANTTOT 450.50   " "NEEDTOT 1289.99   " "EXPENSETOT 1740.49   " "INCOMEEXPTOT 1259   " \
        "INCOMENEEDS 1710   " "TIMEALL 4   " "TIMENEEDS 3   " "DEBTTOT 6234.56   " "MONTHLYDEBT 95.57   "
}

check_document() {
    local run=$1
    [ -f "$document" ] || fail "Newfile.tfx was not created in the program's directory"
    local records
    records=$(sqlite3 -readonly "$document" 'SELECT count(*) FROM budget_record') \
        || fail "Newfile.tfx does not open as a document"
    [ "$records" = 1 ] || fail "Newfile.tfx holds $records records after run $run, not 1"
    [ "$(sqlite3 -readonly "$document" 'PRAGMA integrity_check')" = ok ] || fail "Newfile.tfx is damaged"
    [ -f "$ini" ] || fail "tfx.ini was not written to $ini"
    grep -qx 'LedgerbookFile=Newfile.tfx' "$ini" || fail "tfx.ini does not name Newfile.tfx: $(cat "$ini")"
    export_figures >"$work/figures.txt" || fail "tfx-export could not read Newfile.tfx"
    if ! diff -u <(expected_figures) "$work/figures.txt"; then
        fail "the document of run $run does not hold the worked example (diff above: - expected, + found)"
    fi
    step "run $run: one record with the worked example; tfx.ini names Newfile.tfx; totals as expected"
}

key() { xdotool key --delay 20 "$@"; }
# Replaces the focused entry's text by the value, leaving the entry with Tab.
enter() {
    key ctrl+a
    xdotool type --delay 20 "$1"
    key Tab
}
tabs() { for _ in $(seq 1 "$1"); do key Tab; done; }

# --- Run 1: first start, the first-use notice, the worked example typed in, closed by the close box.
step "run 1: first start"
start_program
pass_splash 1
sheet=$(visible_window 'Newfile.tfx')
wait_for 20 'the first-use notice "New File Opened"' visible_window '^New File Opened$'
notice=$(visible_window '^New File Opened$')
import -window root "$shots/e2e-1-notice.png"
xdotool windowactivate --sync "$notice"
key Return
wait_for 20 "the first-use notice to close" bash -c "! xdotool search --onlyvisible --name '^New File Opened$'"
title=$(xdotool getwindowname "$sheet")
[[ $title == "'Tallyfox'"*" (Newfile.tfx)" ]] || fail "unexpected sheet title: '$title'"
check_frame "$sheet"
import -window root "$shots/e2e-1-sheet-empty.png"

xdotool windowactivate --sync "$sheet"
# The focus starts on the income. The Tab order: income, balances 1-10, rates 1-10, then the expense
# amounts and need boxes in window order: E1, C1, E2, C15, E3, C2, ... ; E21 is the 16th amount.
enter 3000                # -> DT1
enter 5000                # -> DT2
enter 1234.56             # -> DT3
tabs 8                    # -> DR1
enter 18                  # -> DR2
enter 19.99               # -> DR3
tabs 8                    # -> E1
enter 1200                # -> C1
key space                 # C1 ticked
key Tab                   # -> E2
enter 450.50              # -> C15
tabs 27                   # -> E21
enter 89.99               # -> C21
key space                 # C21 ticked
key Tab                   # -> E22: recalculates and saves with the tick
# The sheet shows the totals once the last recalculation has redrawn it.
sleep 0.5
import -window root "$shots/e2e-1-sheet-filled.png"
close_sheet "$sheet"
check_document 1

# --- Run 2: the same document reopens with its values, without the first-use notice.
step "run 2: restart"
start_program
pass_splash 2
sheet=$(visible_window 'Newfile.tfx')
# The notice would follow the sheet's filling at once; give it a moment to show.
deadline=$((SECONDS + 3))
while [ $SECONDS -lt $deadline ]; do
    [ -z "$(visible_window 'New File Opened')" ] || fail 'the first-use notice appeared on the second start'
    sleep 0.1
done
import -window root "$shots/e2e-2-sheet.png"
close_sheet "$sheet"
# Closing saves the sheet's snapshot: the document keeps the example only if the sheet showed it.
check_document 2
step "passed"
