#!/bin/bash
# Shared steps of the desktop tests: a private X server and window manager, waits, the program's windows.
#
# Sourced by a test script after it has set `tag` (prefix of messages and screenshots) and `shots`.

for tool in Xvfb openbox xdotool wmctrl xprop import; do
    command -v "$tool" >/dev/null || { echo "$tag: '$tool' is missing (bash scripts/deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d "/tmp/tallyfox-$tag.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$tag: FAILED: $*"
    import -window root "$shots/$tag-failure.png" 2>/dev/null || true
    echo "$tag: screen at the failure: $shots/$tag-failure.png"
    [ -f "$work/tallyfox.log" ] && { echo "--- program output"; cat "$work/tallyfox.log"; }
    echo "--- windows"; wmctrl -lG 2>&1 || true
    echo "--- window manager output"; cat "$work/openbox.log" 2>/dev/null || true
    exit 1
}
step() { echo "$tag: $*"; }

# Polls a command every $poll seconds until it succeeds; gives up after the given seconds.
poll=${poll:-0.05}
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out after ${seconds}s waiting for $what"
        sleep "$poll"
    done
}

# xdotool search, asked again when a window vanished while it walked the window tree: it then stops
# with "X Error of failed request: BadWindow", prints no window and exits 1 as if none matched. On a
# loaded machine a window that has just closed (a message box, the preview) often causes that.
# Exits 0 with the windows' ids, 1 when none matches, 2 when the X errors do not stop.
search_windows() {
    local errors="$work/xdotool-search.err" found status
    for _ in $(seq 1 50); do
        status=0
        found=$(xdotool search "$@" 2>"$errors") || status=$?
        if ! grep -q '^X Error' "$errors"; then
            [ -z "$found" ] || printf '%s\n' "$found"
            return "$status"
        fi
        sleep 0.01
    done
    cat "$errors" >&2
    return 2
}
# The visible window of the program whose title matches, printed as its X id.
visible_window() { search_windows --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .; }
# The visible window of process $1 (the splash has no title).
visible_window_of() { search_windows --onlyvisible --pid "$1" 2>/dev/null | head -n1 | grep .; }
# Succeeds when no visible window's title matches $1; a search that failed is not taken for "gone".
window_gone() {
    local status=0
    search_windows --onlyvisible --name "$1" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ]
}
running() { kill -0 "$1" 2>/dev/null; }

# An X server on a free display, and a window manager that gives the windows real frames.
start_desktop() {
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
}

# An empty settings home: the first start of a new user.
fresh_home() {
    mkdir -p "$work/config" "$work/home"
    export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
    unset QT_QPA_PLATFORM
}

program=
# Starts program $1 in directory $2 with no input; its output goes to the log shown on a failure.
start_program() {
    (cd "$2" && exec "$1" </dev/null >>"$work/tallyfox.log" 2>&1) &
    program=$!
    pids+=("$program")
}

# Waits for the splash, shoots it and closes it with a left click, then waits for the sheet on Newfile.tfx.
pass_splash() {
    local run=$1 splash
    wait_for 20 "the splash window" visible_window_of "$program"
    splash=$(visible_window_of "$program")
    import -window root "$shots/$tag-$run-splash.png"
    [ -z "$(visible_window 'Newfile.tfx')" ] || fail "the sheet is shown before the splash has closed"
    xdotool mousemove --window "$splash" 40 40 click 1
    wait_for 20 "the budget sheet titled Newfile.tfx" visible_window 'Newfile.tfx'
}

# Waits for the first-use notice "New File Opened" and closes it with Enter, as a user would.
close_first_use_notice() {
    wait_for 20 'the first-use notice "New File Opened"' visible_window '^New File Opened$'
    xdotool windowactivate --sync "$(visible_window '^New File Opened$')"
    xdotool key Return
    wait_for 20 "the first-use notice to close" window_gone '^New File Opened$'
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
    [ -n "$sheet" ] || fail "no window of the sheet to close"
    # What the close box does: the window manager asks the window to close.
    wmctrl -i -c "$sheet"
    local deadline=$((SECONDS + 20))
    while running "$program"; do
        [ $SECONDS -lt $deadline ] || fail "the program did not end after its window was closed"
        sleep 0.05
    done
    wait "$program" || fail "the program ended with code $?"
}

