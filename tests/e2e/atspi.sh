#!/bin/bash
# Shared steps of the tests that read the program through the accessibility bus (AT-SPI).
#
# Sourced by a test script before desktop.sh (for on_own_session_bus) and after it (the rest). The
# script defines walk TITLE MINIMUM NAMES... with its own failure message; open_and_walk uses it and
# the window id in `sheet`.

# Runs the calling script again on a session bus of its own (the accessibility bus is started from a
# session bus), unless the variable named $2 says this already is that run; exits with its status.
on_own_session_bus() {
    local tag=$1 marker=$2
    shift 2
    [ -z "${!marker:-}" ] || return 0
    command -v dbus-run-session >/dev/null || { echo "$tag: dbus-run-session is missing (bash scripts/deps.sh)"; exit 1; }
    # A runtime folder of its own too: the accessibility bus keeps its socket there, and two runs
    # sharing one (as root without a login session) took each other's bus away.
    local runtime status=0
    runtime=$(mktemp -d "/tmp/tallyfox-$tag-runtime.XXXXXX")
    env XDG_RUNTIME_DIR="$runtime" "$marker=1" dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
}

# The bus launcher starts the accessibility bus and its registry; Qt joins it when asked to.
start_accessibility() {
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (bash scripts/deps.sh installs it)"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# A window the sheet opens, by the keys a user presses (up to --), walked for the names after --,
# then closed with Escape.
open_and_walk() {
    local title=$1 minimum=$2
    shift 2
    local keys=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do keys+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
    wait_for 20 "the sheet to have the keyboard" bash -c "[ \"\$(xdotool getactivewindow)\" = $sheet ]"
    xdotool key --delay 150 "${keys[@]}"
    # xdotool's search does not match letters beyond ASCII; they match anything there.
    local pattern
    pattern=$(printf '%s' "$title" | LC_ALL=C sed 's/[^ -~][^ -~]*/.*/g')
    wait_for 20 "the window '$title'" visible_window "$pattern"
    walk "$title" "$minimum" "$@"
    import -window root "$shots/$tag-$(echo "$title" | tr -c 'A-Za-z0-9\n' '-').png"
    xdotool key Escape
    wait_for 20 "the window '$title' to close" window_gone "$pattern"
}
