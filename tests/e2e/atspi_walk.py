#!/usr/bin/python3
"""Walks the accessibility tree of the running Tallyfox through AT-SPI, as a screen reader does.

Usage: atspi_walk.py WINDOW-TITLE MIN-FOCUSABLE [NAME ...]
Fails (exit 1) when the window is not found, when it has fewer than MIN-FOCUSABLE focusable controls
(the walk did not reach them), when a focusable control has no name or a name that reads like an
object name ("?MOV:E21"), or when one of the given NAMEs is not the name of any control.
"""
import re
import sys
import time

import pyatspi

OBJECT_NAME = re.compile(r"^\?|\?[A-Z0-9]+:|^[A-Z]+:[A-Z0-9]+$")


def find_window(title, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name.lower() != "tallyfox":
                continue
            for window in app:
                if window is not None and title in (window.name or ""):
                    return window
        time.sleep(0.2)
    return None


def walk(node, path, found):
    try:
        states = node.getState()
        role = node.getRoleName()
        name = node.name or ""
    except Exception:  # a control gone while walking
        return
    found.append((node, path, role, name, states))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, path + [f"{role}:{name}"], found)


def check(window, minimum, wanted):
    """The problems a screen reader would meet in the window now, and how many controls it reached."""
    found = []
    walk(window, [], found)
    problems = []
    focusable = 0
    names = set()
    for node, path, role, name, states in found:
        names.add(name)
        if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SHOWING):
            continue
        focusable += 1
        # A cell's text is data, and an empty cell is rightly heard as blank.
        if role == "table cell" and not name.strip():
            continue
        where = " > ".join(path[-3:])
        if not name.strip():
            problems.append(f"focusable {role} without a name (in {where})")
        elif OBJECT_NAME.search(name):
            problems.append(f"focusable {role} named like an object: '{name}' (in {where})")
    for name in wanted:
        if name not in names:
            problems.append(f"no control is named '{name}'")
    if focusable < minimum:
        problems.append(f"only {focusable} focusable controls reached, expected at least {minimum}")
    return len(found), focusable, problems


def main(seconds=20):
    title, minimum, wanted = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    # On a loaded machine a window may be walked before all its controls have joined the bus: the walk
    # is repeated for a while, and the problems of the last walk are the verdict.
    deadline = time.time() + seconds
    while True:
        window = find_window(title)
        if window is None:
            print(f"atspi: no window titled '{title}' in the accessibility tree")
            return 1
        accessibles, focusable, problems = check(window, minimum, wanted)
        if not problems or time.time() >= deadline:
            break
        time.sleep(0.5)
    print(f"atspi: '{title}': {accessibles} accessibles, {focusable} focusable")
    for problem in problems:
        print(f"atspi: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
