#!/usr/bin/env python3
"""Checks the #include lines of the program's folders: no circle between the subsystem folders, and
no core file that includes a GUI file or a header of Qt Gui, Widgets, PrintSupport or Svg.

Usage: include_graph.py SOURCE_DIR     check the tree, print each fault, exit 1 on any
       include_graph.py --self-test    check small made-up trees, one per kind of fault
"""
import os
import re
import sys
import tempfile

FOLDERS = ("app", "budget", "controller", "export", "help", "labels", "messages", "plan", "platform", "report",
           "sheet", "store")
# The GUI program's entry sits beside tfx-export's in app/; everything else outside ui/ is core.
GUI_FILES = {"app/main.cpp"}
GUI_QT_MODULES = ("QtGui", "QtWidgets", "QtPrintSupport", "QtSvg", "QtSvgWidgets", "QtOpenGL")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def is_gui(path):
    return "/ui/" in path or path in GUI_FILES


def sources(root):
    for folder in FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def find_cycle(graph):
    """One circle of the graph as a list of nodes (first == last), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    faults = []
    graph = {}
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        folder = path.split("/")[0]
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                module = target.split("/")[0]
                if not is_gui(path) and module in GUI_QT_MODULES:
                    faults.append(f"{path}: core file includes <{target}> of {module}")
                continue
            top = target.split("/")[0]
            if top not in FOLDERS:
                continue
            if not is_gui(path) and is_gui(target):
                faults.append(f'{path}: core file includes GUI file "{target}"')
            if top != folder:
                graph.setdefault(folder, set()).add(top)
    cycle = find_cycle(graph)
    if cycle:
        faults.append("folders include each other in a circle: " + " -> ".join(cycle))
    return faults


def self_test():
    # (name, files of a tree, the faults' beginnings the check must report)
    cases = [
        ("clean layers", {
            "platform/UserInterface.h": "#include <QString>\n",
            "budget/Store.cpp": '#include "platform/UserInterface.h"\n',
            "budget/ui/StoreView.cpp": '#include "budget/Store.h"\n#include <QWidget>\n#include <QtGui/QColor>\n',
            "app/main.cpp": '#include "budget/ui/StoreView.h"\n#include <QApplication>\n',
        }, []),
        ("circle of two folders", {
            "budget/Store.cpp": '#include "messages/Warning.h"\n',
            "messages/Warning.h": '#include "budget/Status.h"\n',
        }, ["folders include each other in a circle: budget -> messages -> budget"]),
        ("circle through ui folders", {
            "labels/ui/Editor.cpp": '#include "messages/ui/Units.h"\n',
            "messages/ui/Box.cpp": '#include "labels/Text.h"\n',
        }, ["folders include each other in a circle: labels -> messages -> labels"]),
        ("core includes a GUI file", {
            "report/Layout.cpp": '#include "report/ui/Preview.h"\n',
        }, ['report/Layout.cpp: core file includes GUI file "report/ui/Preview.h"']),
        ("core includes Qt Widgets by module path", {
            "sheet/Table.h": "#   include <QtWidgets/QWidget>\n",
        }, ["sheet/Table.h: core file includes <QtWidgets/QWidget> of QtWidgets"]),
    ]
    failed = 0
    for name, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            faults = check(root)
        if faults != expected:
            failed += 1
            print(f"FAILED {name}: expected {expected}, got {faults}")
    return 1 if failed else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
