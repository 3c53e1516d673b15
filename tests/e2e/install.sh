#!/bin/bash
# Installs the build into a temporary prefix, checks the layout and starts the installed program.
#
# Usage: install.sh CMAKE BUILD_DIR [SHOT_DIR]
# The installed program is started under a private X server; it must open the help file of its prefix.
set -euo pipefail

cmake=$1
build=$(realpath "$2")
shots=$(realpath "${3:-.}")
mkdir -p "$shots"

tag=install
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
for tool in inotifywait desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (bash scripts/deps.sh installs it)"
done

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"

# Every installed file in its standard place.
for file in bin/tallyfox bin/tfx-export; do
    [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
for file in share/tallyfox/tfx.hlp share/applications/tallyfox.desktop \
    share/icons/hicolor/scalable/apps/tallyfox.svg; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
desktop="$prefix/share/applications/tallyfox.desktop"
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
grep -qx 'Exec=tallyfox' "$desktop" || fail "the desktop file does not start tallyfox"
grep -qx 'Icon=tallyfox' "$desktop" || fail "the desktop file does not name the icon tallyfox"
cmp -s "$prefix/share/tallyfox/tfx.hlp" "$(dirname "${BASH_SOURCE[0]}")/../../help/tfx.hlp" \
    || fail "the installed help file differs from the guide"
"$prefix/bin/tfx-export" --help | grep -q '^usage: tfx-export' || fail "the installed tfx-export does not run"
step "layout complete under $prefix"

# The installed program starts, and its Help menu opens the help file of the prefix (watched with
# inotify, so a copy found anywhere else does not count).
start_desktop
fresh_home
mkdir -p "$work/docs"
inotifywait -m -e open --format '%f' "$prefix/share/tallyfox" >"$work/opened.log" 2>"$work/inotify.log" &
pids+=($!)
wait_for 20 "the watch on the installed help" grep -q 'Watches established' "$work/inotify.log"

start_program "$prefix/bin/tallyfox" "$work/docs"
pass_splash 1
sheet=$(visible_window 'Newfile.tfx')
wait_for 20 'the first-use notice "New File Opened"' visible_window '^New File Opened$'
xdotool windowactivate --sync "$(visible_window '^New File Opened$')"
xdotool key Return
wait_for 20 "the first-use notice to close" bash -c "! xdotool search --onlyvisible --name '^New File Opened$'"
[ ! -s "$work/opened.log" ] || fail "the help file was opened before help was asked for"

# Help > "How to Use Tallyfox ..." with the keyboard: the first item of the Help menu.
xdotool windowactivate --sync "$sheet"
xdotool key --delay 100 alt+h Return
wait_for 20 'the help window "Tallyfox Help"' visible_window '^Tallyfox Help$'
import -window root "$shots/install-help.png"
wait_for 20 "the installed help file to be opened" grep -qx 'tfx.hlp' "$work/opened.log"
step "the installed program opened $prefix/share/tallyfox/tfx.hlp"

close_sheet "$sheet"
"$prefix/bin/tfx-export" --csv "$work/docs/Newfile.tfx" | grep -q '^total,WANTTOT,' \
    || fail "the installed tfx-export cannot read the document the installed program made"
step "passed"
