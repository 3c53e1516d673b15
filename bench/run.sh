#!/bin/bash
# Builds a release build and reports every figure of the program's speed and size in one run.
#
# Usage: bash bench/run.sh [BUILD_DIR]   (default: build-bench)
# See bench/README.md for what each figure means.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$source_dir/build-bench}")
starts=${TFX_BENCH_STARTS:-15}

echo "== Building a release build in $build"
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTFX_BUILD_TESTS=OFF -DTFX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 >/dev/null
for target in tallyfox tfx-export bench_sheet bench_store bench_report bench_record bench_plan bench_export; do
    [ -x "$build/$target" ] || [ -x "$build/bench/$target" ] || { echo "missing $target"; exit 1; }
done
# The offscreen platform's notes on size hints are noise here.
bench() {
    QT_QPA_PLATFORM=offscreen "$build/bench/$1" --benchmark_filter="$2" --benchmark_counters_tabular=true \
        2> >(grep -v 'does not support propagateSizeHints' >&2)
}

echo
echo "== Tab, and Undo/Redo -> recalculated -> durably saved (the sheet with its document; median_us, p99_us)"
bench bench_sheet '^BM_(TypeAndTabOutOfExpenseField|UndoRedo)(WithSave)?(/|$)'
echo
echo "== Tab out of the income without and with the sheet's plan line, and the line alone (median_us, p99_us)"
bench bench_sheet '^BM_(TypeAndTabOutOfIncome(WithPlanLine)?|PlanLineAlone)(/|$)'
echo
echo "== Undo history at its bound of 1,000 steps (held_MB, rss_growth_MB)"
bench bench_record '^BM_UndoHistoryAtItsBound(/|$)'
echo
echo "== One save beside raw SQLite's same transaction and a raw 14 KB write + fdatasync"
bench bench_store '^BM_Interleaved(/|$)'
echo
# Each save ends by deleting its journal; the syncs between two deletions are one save's.
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=fdatasync,fsync,unlink -o "$build/save-syncs.txt" \
    "$build/bench/bench_store" --benchmark_filter='^BM_SaveRecord(/|$)' >/dev/null 2>&1
echo "== fdatasync + fsync calls per save: $(awk '/fdatasync\(|fsync\(/ { n++ }
    /unlink.*-journal"/ { if (seen) print n; seen = 1; n = 0 }' "$build/save-syncs.txt" | sort -n |
    awk '{ v[NR] = $1 } END { printf "median %d, min %d, max %d (%d saves)", v[int((NR + 1) / 2)], v[1], v[NR], NR }')"
echo
echo "== Report to preview shown, and the preview's 10 x 10 grid"
bench bench_report '^(BM_ReportStartToPreviewShown|BM_TenByTenGridBuiltAndFilled)(/|$)'
echo
echo "== Debt-free plan: the orders for ten debts over the longest plan (three; four with links and one-offs);"
echo "   the pay-off-by search; a what-if keystroke to the window redrawn"
bench bench_plan '^(BM_ThreeOrdersTenDebtsLongestPlan|BM_FourOrdersTenDebtsLinkedWithOneOffs|BM_PayOffBySearch|BM_WhatIfKeystrokeRedrawn|BM_WhatIfKeystrokeRedrawnPayingHousehold)(/|$)'
echo
echo "== tfx-export: a call with the 1,200-month plan beside a plain export of the same document; the plan's JSON alone"
bench bench_export '^(BM_ExportCallPlanBesidePlain|BM_PlanJson1200Months)(/|$)'

# --- Measured from outside, under a private X server and window manager, as a user meets the program.
tag=bench
poll=0.005
shots="$build/bench-shots"
mkdir -p "$shots"
source "$source_dir/tests/e2e/desktop.sh"
start_desktop >/dev/null
fresh_home
mkdir -p "$work/docs"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Median and 99th percentile (nearest rank) of the numbers in file $1.
summary() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = v[int((NR + 1) / 2)]; i = int(0.99 * NR + 0.999); if (i < 1) i = 1;
        printf "median %d ms, p99 %d ms, min %d ms, max %d ms (%d starts)\n", m, v[i], v[1], v[NR], NR }'
}

# The first start makes Newfile.tfx and shows the first-use notice; the timed starts reopen it.
start_program "$build/tallyfox" "$work/docs"
pass_splash 0
close_first_use_notice
close_sheet "$(visible_window 'Newfile.tfx')"

: >"$work/first.ms"
: >"$work/floor.ms"
: >"$work/sheet.ms"
gone() { ! kill -0 "$1" 2>/dev/null; }
# The program and the Qt floor start in turn, so that both meet the same machine.
for _ in $(seq 1 "$starts"); do
    read -r ms program < <("$build/bench/first_window" "$work/docs" "$work/tallyfox.log" "$build/tallyfox")
    [ -n "$program" ] || fail "the program showed no window"
    echo "$ms" >>"$work/first.ms"
    wait_for 20 "the splash window" visible_window_of "$program"
    t2=$(now_ms)
    xdotool mousemove --window "$(visible_window_of "$program")" 40 40 click 1
    wait_for 20 "the budget sheet" visible_window 'Newfile.tfx'
    t3=$(now_ms)
    echo $((t3 - t2)) >>"$work/sheet.ms"
    wmctrl -i -c "$(visible_window 'Newfile.tfx')"
    wait_for 20 "the program to end" gone "$program"

    read -r ms floor < <("$build/bench/first_window" "$work" "$work/floor.log" "$build/bench/qt_floor")
    [ -n "$floor" ] || fail "the Qt floor showed no window"
    echo "$ms" >>"$work/floor.ms"
    kill "$floor"
    wait_for 20 "the Qt floor to end" gone "$floor"
done
# Median and 99th percentile (nearest rank) of the decimal numbers in file $1.
summary_decimal() {
    sort -g "$1" | awk '{ v[NR] = $1 } END {
        m = v[int((NR + 1) / 2)]; i = int(0.99 * NR + 0.999); if (i < 1) i = 1;
        printf "median %.1f ms, p99 %.1f ms, min %.1f ms, max %.1f ms (%d starts)\n", m, v[i], v[1], v[NR], NR }'
}
median_of() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo
echo "== Start to first window (the splash): $(summary_decimal "$work/first.ms")"
echo "== Qt floor, start to its window:      $(summary_decimal "$work/floor.ms")"
echo "== Start to first window / Qt floor:   $(awk -v a="$(median_of "$work/first.ms")" -v b="$(median_of "$work/floor.ms")" 'BEGIN { printf "%.2fx (medians)", a / b }')"
echo "   (from the fork to the first window mapped on the X server, taken by bench/first_window)"
echo "== Splash click to sheet ready:        $(summary "$work/sheet.ms")"
echo "   (sheet ready: mapped and titled with its document; polled with xdotool every 5 ms plus the poll's own few ms)"

# Peak resident memory of one whole session: start, one edit, the report and its preview, exit.
(cd "$work/docs" && exec /usr/bin/time -v -o "$work/time.txt" "$build/tallyfox" </dev/null >>"$work/tallyfox.log" 2>&1) &
timer=$!
pids+=("$timer")
wait_for 20 "the program under /usr/bin/time" pgrep -P "$timer"
program=$(pgrep -P "$timer")
wait_for 20 "the splash window" visible_window_of "$program"
xdotool mousemove --window "$(visible_window_of "$program")" 40 40 click 1
wait_for 20 "the budget sheet" visible_window 'Newfile.tfx'
sheet=$(visible_window 'Newfile.tfx')
xdotool windowactivate --sync "$sheet"
xdotool key ctrl+a type 2500
xdotool key Tab
xdotool key --delay 100 alt+r Return
wait_for 30 "the report preview" visible_window '^Report Preview$'
import -window root "$shots/bench-preview.png"
wmctrl -c 'Report Preview'
wait_for 20 "the preview to close" window_gone '^Report Preview$'
wait_for 20 "the sheet after the report" visible_window 'Newfile.tfx'
wmctrl -i -c "$(visible_window 'Newfile.tfx')"
wait "$timer" || fail "the session under /usr/bin/time ended with code $?"
echo "== Peak resident memory, start-edit-report-exit: $(awk -F': ' '/Maximum resident set size/ { print $2 " KB" }' "$work/time.txt")"
