#!/bin/bash
# End-to-end run as a person would: first start, the worked example typed with the keyboard, close box,
# a restart that types a value and closes without leaving it, and a start from another folder.
#
# Usage: e2e.sh TALLYFOX TFX-EXPORT [SHOT_DIR]
# Starts its own X server (Xvfb) and window manager (openbox), so it needs no display and no stdin.
# Screenshots of every stage go to SHOT_DIR (default: the current directory).
set -euo pipefail

tallyfox=$(realpath "$1")
tfx_export=$(realpath "$2")
shots=$(realpath "${3:-.}")
mkdir -p "$shots"

tag=e2e
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
command -v sqlite3 >/dev/null || fail "sqlite3 is missing (bash scripts/deps.sh installs it)"
start_desktop

# --- An empty directory and an empty settings home: the first start of a new user.
fresh_home
mkdir -p "$work/docs" "$work/elsewhere"
ini="$XDG_CONFIG_HOME/tallyfox/tfx.ini"
# Budgets live in the Tallyfox folder of the documents folder, wherever the program is started.
document="$HOME/Documents/Tallyfox/Newfile.tfx"

# Every figure of the document as "FIELD amount need rate monthly-interest" lines, from tfx-export.
export_figures() {
    "$tfx_export" --csv "$document" | tr -d '\r' \
        | awk -F, 'NR > 1 { print $2, $(NF-3), $(NF-2), $(NF-1), $NF }'
}

# The worked example as tfx-export must show it: the typed values, then every total. $1: the income,
# $2 and $3 what is left after all expenses and after needs.
expected_figures() {
    echo "INCOME $1   "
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
    printf '%s\n' "WANTTOT 450.50   " "NEEDTOT 1289.99   " "EXPENSETOT 1740.49   " "INCOMEEXPTOT $2   " \
        "INCOMENEEDS $3   " "TIMEALL 4   " "TIMENEEDS 3   " "DEBTTOT 6234.56   " "MONTHLYDEBT 95.57   "
}

# $1: the run; $2..$4 as expected_figures takes them.
check_document() {
    local run=$1
    shift
    [ -f "$document" ] || fail "Newfile.tfx was not created in the budget folder $(dirname "$document")"
    local records
    records=$(sqlite3 -readonly "$document" 'SELECT count(*) FROM budget_record') \
        || fail "Newfile.tfx does not open as a document"
    [ "$records" = 1 ] || fail "Newfile.tfx holds $records records after run $run, not 1"
    [ "$(sqlite3 -readonly "$document" 'PRAGMA integrity_check')" = ok ] || fail "Newfile.tfx is damaged"
    [ -f "$ini" ] || fail "tfx.ini was not written to $ini"
    grep -qxF "LedgerbookFile=$document" "$ini" || fail "tfx.ini does not name $document: $(cat "$ini")"
    export_figures >"$work/figures.txt" || fail "tfx-export could not read Newfile.tfx"
    if ! diff -u <(expected_figures "$@") "$work/figures.txt"; then
        fail "the document of run $run does not hold the worked example (diff above: - expected, + found)"
    fi
    step "run $run: one record with the worked example, income $1; tfx.ini names it by its whole path; totals as expected"
}

# The notice would follow the sheet's filling at once; it is given a moment to show on start $1.
no_notice() {
    local deadline=$((SECONDS + 3))
    while [ $SECONDS -lt $deadline ]; do
        [ -z "$(visible_window 'New File Opened')" ] || fail "the first-use notice appeared on $1"
        sleep 0.1
    done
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
start_program "$tallyfox" "$work/docs"
pass_splash 1
sheet=$(visible_window 'Newfile.tfx')
wait_for 20 'the first-use notice "New File Opened"' visible_window '^New File Opened$'
notice=$(visible_window '^New File Opened$')
import -window root "$shots/e2e-1-notice.png"
xdotool windowactivate --sync "$notice"
key Return
wait_for 20 "the first-use notice to close" window_gone '^New File Opened$'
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
check_document 1 3000 1259 1710
[ ! -e "$work/docs/Newfile.tfx" ] || fail "Newfile.tfx was made in the folder the program was started from"

# --- Run 2: the same document reopens with its values, without the first-use notice; a new income is
# typed and the window closed by its close box without leaving the entry: the value is kept.
step "run 2: restart, type, close box"
start_program "$tallyfox" "$work/docs"
pass_splash 2
sheet=$(visible_window 'Newfile.tfx')
no_notice 'the second start'
import -window root "$shots/e2e-2-sheet.png"
xdotool windowactivate --sync "$sheet"
# The focus starts on the income, its text selected.
key ctrl+a
xdotool type --delay 20 3100
sleep 0.3
import -window root "$shots/e2e-2-typed.png"
close_sheet "$sheet"
check_document 2 3100 1359 1810

# --- Run 3: started from another folder, the program opens the same budget.
step "run 3: start from another folder"
start_program "$tallyfox" "$work/elsewhere"
pass_splash 3
sheet=$(visible_window 'Newfile.tfx')
no_notice 'a start from another folder'
import -window root "$shots/e2e-3-sheet.png"
close_sheet "$sheet"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the start from another folder made files there: $(ls -A "$work/elsewhere")"
check_document 3 3100 1359 1810
step "passed"
