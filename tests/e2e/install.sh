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
for tool in inotifywait desktop-file-validate update-mime-database update-desktop-database gio sqlite3 \
    appstreamcli; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (bash scripts/deps.sh installs it)"
done

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"

# Every installed file in its standard place.
for file in bin/tallyfox bin/tfx-export; do
    [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
for file in share/tallyfox/tfx.hlp share/tallyfox/tfx_de.hlp share/tallyfox/Example.tfx share/applications/tallyfox.desktop \
    share/icons/hicolor/scalable/apps/tallyfox.svg share/mime/packages/tallyfox.xml \
    share/icons/hicolor/scalable/mimetypes/application-x-tallyfox.svg \
    share/metainfo/org.example.tallyfox.metainfo.xml share/doc/tallyfox/copyright share/doc/tallyfox/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
desktop="$prefix/share/applications/tallyfox.desktop"
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
# Offline: the screenshot's address is the home page's, which a test machine need not reach.
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.tallyfox.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || fail "appstreamcli does not accept the metainfo file: $(cat "$work/appstream.log")"
grep -qx 'Exec=tallyfox %f' "$desktop" || fail "the desktop file does not start tallyfox with the file opened"
grep -qx 'MimeType=application/x-tallyfox;' "$desktop" || fail "the desktop file does not open budget documents"
grep -qx 'Icon=tallyfox' "$desktop" || fail "the desktop file does not name the icon tallyfox"
cmp -s "$prefix/share/tallyfox/Example.tfx" "$build/Example.tfx" || fail "the installed example is not the one built"
cmp -s "$prefix/share/tallyfox/tfx.hlp" "$(dirname "${BASH_SOURCE[0]}")/../../help/tfx.hlp" \
    || fail "the installed help file differs from the guide"
cmp -s "$prefix/share/tallyfox/tfx_de.hlp" "$(dirname "${BASH_SOURCE[0]}")/../../help/tfx_de.hlp" \
    || fail "the installed German help file differs from the German guide"
"$prefix/bin/tfx-export" --help | grep -q '^usage: tfx-export' || fail "the installed tfx-export does not run"
step "layout complete under $prefix"

# The document type, as a desktop installs it: the type database and the handler list of the menu entries.
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/data-home"
update-mime-database "$prefix/share/mime" 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
[ ! -s "$work/mime.log" ] || fail "update-mime-database complains: $(cat "$work/mime.log")"
[ -s "$prefix/share/mime/application/x-tallyfox.xml" ] || fail "update-mime-database did not take the type"
update-desktop-database "$prefix/share/applications" 2>"$work/desktop-db.log" \
    || fail "update-desktop-database: $(cat "$work/desktop-db.log")"
mkdir -p "$work/types"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
# By its extension, and by the application id in its header under any other name; other SQLite files
# are not taken for budgets.
cp "$prefix/share/tallyfox/Example.tfx" "$work/types/Budget.tfx"
cp "$prefix/share/tallyfox/Example.tfx" "$work/types/budget-backup"
sqlite3 "$work/types/other.db" 'CREATE TABLE t(x);'
for pair in Budget.tfx:application/x-tallyfox budget-backup:application/x-tallyfox other.db:application/vnd.sqlite3; do
    file=${pair%%:*} expected=${pair#*:}
    type=$(content_type "$work/types/$file")
    [ "$type" = "$expected" ] || fail "$file is taken for '$type', not $expected"
done
handler=$(PATH="$prefix/bin:$PATH" gio mime application/x-tallyfox)
[[ $handler == *"Default application for"*": tallyfox.desktop"* ]] \
    || fail "Tallyfox is not the application for budget documents: $handler"
step "budget documents are application/x-tallyfox, opened by tallyfox.desktop"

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
close_first_use_notice
[ ! -s "$work/opened.log" ] || fail "the help file was opened before help was asked for"

# Help > "How to Use Tallyfox ..." with the keyboard: the first item of the Help menu.
xdotool windowactivate --sync "$sheet"
xdotool key --delay 100 alt+h Return
wait_for 20 'the help window "Tallyfox Help"' visible_window '^Tallyfox Help$'
import -window root "$shots/install-help.png"
wait_for 20 "the installed help file to be opened" grep -qx 'tfx.hlp' "$work/opened.log"
step "the installed program opened $prefix/share/tallyfox/tfx.hlp"

close_sheet "$sheet"
"$prefix/bin/tfx-export" --csv "$HOME/Documents/Tallyfox/Newfile.tfx" | grep -q '^total,WANTTOT,' \
    || fail "the installed tfx-export cannot read the document the installed program made"

# A budget opened as a file manager opens it: gio starts the menu entry's command with the file.
budget="$work/docs/Household.tfx"
cp "$prefix/share/tallyfox/Example.tfx" "$budget"
(cd "$work/docs" && PATH="$prefix/bin:$PATH" exec gio open "$budget" >>"$work/tallyfox.log" 2>&1)
# The splash closes by itself after five seconds; then the sheet shows the budget.
wait_for 30 "the budget sheet titled $budget" visible_window 'Household\.tfx'
sheet=$(visible_window 'Household\.tfx')
[[ $(xdotool getwindowname "$sheet") == *" ($budget)" ]] || fail "the sheet is not on $budget: $(xdotool getwindowname "$sheet")"
import -window root "$shots/install-opened.png"
grep -qx "LedgerbookFile=$budget" "$XDG_CONFIG_HOME/tallyfox/tfx.ini" || fail "the opened budget is not remembered"
opened=$(xdotool getwindowpid "$sheet") || fail "the sheet on $budget names no process"
wmctrl -i -c "$sheet"
wait_for 20 "the program on $budget to end" bash -c "! kill -0 $opened"
exported=$("$prefix/bin/tfx-export" "$budget") || fail "the installed tfx-export cannot read $budget"
[[ $exported == *'"income": 5200,'* ]] || fail "the opened budget lost its income"
step "gio open $budget started the installed program on it"
step "passed"
