#!/usr/bin/env python3
"""Checks the #include lines of the program's folders: no circle between the subsystem folders, no core
file that includes a GUI file or a Qt header outside Qt Core, and no program file that names a test.

Usage: include_graph.py --qt-include DIR [--qt-include DIR ...] SOURCE_DIR
           check the tree, print each fault, exit 1 on any. Each DIR is a Qt include directory: a
           module's own (".../QtCore") or the one that holds the modules' folders; a Qt header included
           without its module ("<QChartView>") is looked up in them.
       include_graph.py --self-test
           check small made-up trees, one per kind of fault
"""
import os
import re
import sys
import tempfile

FOLDERS = ("app", "budget", "controller", "export", "help", "labels", "messages", "plan", "platform", "report",
           "sheet", "store")
# The GUI program's entry sits beside tfx-export's in app/; everything else outside ui/ is core.
GUI_FILES = {"app/main.cpp"}
# The core links Qt Core alone.
CORE_QT_MODULES = {"QtCore"}
# Modules that draw or need a display, by name or by the beginning of their names.
GUI_QT_MODULES = {"QtGui", "QtWidgets", "QtPrintSupport", "QtSvg", "QtSvgWidgets", "QtOpenGL", "QtOpenGLWidgets",
                  "QtCharts", "QtChartsQml", "QtDataVisualization", "QtGraphs", "QtQml", "QtUiTools", "QtUiPlugin",
                  "QtHelp", "QtDesigner", "QtVirtualKeyboard", "QtWebView", "QtPdf", "QtPdfWidgets", "QtLottie",
                  "QtShaderTools", "QtLocation", "QtXcbQpa", "QtFbSupport", "QtInputSupport", "QtKmsSupport",
                  "QtDeviceDiscoverySupport"}
GUI_QT_PREFIXES = ("QtQuick", "QtQml", "QtMultimedia", "QtWebEngine", "Qt3D", "QtWayland", "QtEglFS", "QtEglFs",
                   "QtDesigner", "QtPdf", "QtCharts", "QtDataVisualization", "QtGraphs", "QtOpenGL", "QtSvg")
TEST_QT_MODULES = {"QtTest", "QtQuickTest"}
TEST_LIBRARIES = ("gtest", "gmock", "catch2", "doctest", "benchmark")
# Qt's own functions whose names begin with "test"; calling them names no test.
QT_TEST_FUNCTIONS = {"testFlag", "testFlags", "testAnyFlag", "testAnyFlags", "testBit", "testAttribute",
                     "testOption", "testRenderHint"}
TEST_WORDS = {"test", "tests", "testing", "tester"}

# Doors for tests that are still in the program, each by its file and the word the check finds there, while
# they are being taken out. The check fails on any other, and on one of these once it is gone: strike it
# here then.
KNOWN_DOORS = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_MODULE = re.compile(r"^Qt[A-Z0-9]\w*$")
QT_CLASS_HEADER = re.compile(r"^(Q[A-Z]\w*|q\w+\.h)$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
WORD_PART = re.compile(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+")


def is_gui(path):
    return "/ui/" in path or path in GUI_FILES


def is_gui_module(module):
    return module in GUI_QT_MODULES or module.startswith(GUI_QT_PREFIXES)


def sources(root):
    for folder in FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def qt_headers(include_dirs):
    """Every header of the Qt modules under the given directories: name -> set of modules."""
    headers = {}
    for directory in include_dirs:
        if not os.path.isdir(directory):
            continue
        base = os.path.basename(os.path.normpath(directory))
        if QT_MODULE.match(base):
            modules = [(base, directory)]
        else:
            modules = [(name, os.path.join(directory, name)) for name in sorted(os.listdir(directory))
                       if QT_MODULE.match(name) and os.path.isdir(os.path.join(directory, name))]
        for module, folder in modules:
            for name in os.listdir(folder):
                if os.path.isfile(os.path.join(folder, name)):
                    headers.setdefault(name, set()).add(module)
    return headers


def resolve(root, full, kind, target):
    """The tree's own file an include names, relative to the tree; None for any other header."""
    candidates = [os.path.join(root, target), os.path.join(root, "tests", target)]
    if kind == '"':
        candidates.insert(0, os.path.join(os.path.dirname(full), target))
    for candidate in candidates:
        if os.path.isfile(candidate):
            relative = os.path.relpath(os.path.realpath(candidate), os.path.realpath(root)).replace(os.sep, "/")
            if not relative.startswith("../"):
                return relative
    return None


def qt_modules_of(target, headers):
    """The Qt modules a header outside the tree belongs to: by its module prefix, else by looking it up."""
    first = target.split("/")[0]
    if QT_MODULE.match(first):
        return {first}
    if "/" in target:
        return set()
    return headers.get(target, set())


def test_words(text):
    """The lines of `text` that name a test: the word, or a part of a name, such as forTest or TFX_TESTING."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        if INCLUDE.match(line):
            continue  # what an include names is checked as an include
        for word in WORD.findall(line):
            if word in QT_TEST_FUNCTIONS:
                continue
            if any(part.lower() in TEST_WORDS for part in WORD_PART.findall(word)):
                found.append((number, word))
                break
    return found


def include_faults(path, full, root, kind, target, headers, graph):
    faults = []
    core = not is_gui(path)
    own = resolve(root, full, kind, target)
    if own is None and target.split("/")[0] in FOLDERS + ("tests",):
        own = target  # a file that is not there (yet): judged by its name
    if own is not None:
        if own.startswith("tests/"):
            return [f'{path}: includes the test file "{own}"']
        top = own.split("/")[0]
        if top not in FOLDERS:
            return []
        if core and is_gui(own):
            faults.append(f'{path}: core file includes GUI file "{own}"')
        folder = path.split("/")[0]
        if top != folder:
            graph.setdefault(folder, set()).add(top)
        return faults
    if target.split("/")[0] in TEST_LIBRARIES:
        return [f"{path}: includes <{target}> of a test library"]
    modules = qt_modules_of(target, headers)
    if modules & TEST_QT_MODULES:
        return [f"{path}: includes <{target}> of {sorted(modules & TEST_QT_MODULES)[0]}"]
    if not core or modules & CORE_QT_MODULES:
        return []
    if modules:
        module = sorted(modules)[0]
        what = "a GUI module" if is_gui_module(module) else "a module the core does not link"
        return [f"{path}: core file includes <{target}> of {module}, {what}"]
    if QT_CLASS_HEADER.match(target):
        return [f"{path}: core file includes <{target}>, which is no header of Qt Core"]
    return []


def check(root, include_dirs, known_doors=frozenset()):
    headers = qt_headers(include_dirs)
    faults = []
    graph = {}
    seen_doors = set()
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for kind, target in INCLUDE.findall(text):
            faults += include_faults(path, full, root, kind, target, headers, graph)
        for number, word in test_words(text):
            if (path, word) in known_doors:
                seen_doors.add((path, word))
            else:
                faults.append(f'{path}:{number}: names a test ("{word}")')
    for path, word in sorted(set(known_doors) - seen_doors):
        faults.append(f'{path} no longer names a test ("{word}"): '
                      "strike it from KNOWN_DOORS in tests/include_graph.py")
    cycle = find_cycle(graph)
    if cycle:
        faults.append("folders include each other in a circle: " + " -> ".join(cycle))
    return faults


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


# A made-up Qt include directory for the self-test: module -> its headers.
FAKE_QT = {
    "QtCore": ["QString", "qstring.h", "QtCore"],
    "QtGui": ["QColor"],
    "QtWidgets": ["QWidget", "QApplication"],
    "QtCharts": ["QChartView", "qchartview.h"],
    "QtOpenGLWidgets": ["QOpenGLWidget"],
    "QtQuick": ["QQuickItem"],
    "QtMultimediaWidgets": ["QVideoWidget"],
    "QtNetwork": ["QTcpSocket"],
    "QtTest": ["QTest", "QSignalSpy"],
}


def self_test():
    # (name, files of a tree, the faults the check must report[, the doors it knows])
    cases = [
        ("clean layers", {
            "platform/UserInterface.h": "#include <QString>\n#include <QtCore/QString>\n#include <QtCore>\n",
            "budget/Store.cpp": '#include "platform/UserInterface.h"\n#include <qstring.h>\n#include <vector>\n'
                                "#include <sqlite3.h>\n// latest, contest, attest and testFlag() mean something else\n",
            "budget/ui/StoreView.cpp": '#include "budget/Store.h"\n#include <QWidget>\n#include <QtGui/QColor>\n'
                                       "#include <QChartView>\n",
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
            "report/ui/Preview.h": "",
        }, ['report/Layout.cpp: core file includes GUI file "report/ui/Preview.h"']),
        ("core includes a GUI file beside it by a relative name", {
            "report/Layout.cpp": '#include "ui/Preview.h"\n',
            "report/ui/Preview.h": "",
            "store/Status.cpp": '#include "../report/ui/Preview.h"\n',
        }, ['report/Layout.cpp: core file includes GUI file "report/ui/Preview.h"',
            'store/Status.cpp: core file includes GUI file "report/ui/Preview.h"']),
        ("core includes Qt Widgets by module path", {
            "sheet/Table.h": "#   include <QtWidgets/QWidget>\n",
        }, ["sheet/Table.h: core file includes <QtWidgets/QWidget> of QtWidgets, a GUI module"]),
        ("core includes Qt Charts and Qt OpenGL Widgets by module path", {
            "plan/Chart.h": "#include <QtCharts/QChartView>\n#include <QtOpenGLWidgets/QOpenGLWidget>\n",
        }, ["plan/Chart.h: core file includes <QtCharts/QChartView> of QtCharts, a GUI module",
            "plan/Chart.h: core file includes <QtOpenGLWidgets/QOpenGLWidget> of QtOpenGLWidgets, a GUI module"]),
        ("core includes GUI class headers without their module", {
            "plan/Chart.cpp": "#include <QChartView>\n#include <qchartview.h>\n#include <QOpenGLWidget>\n"
                              '#include "QQuickItem"\n#include <QVideoWidget>\n',
        }, ["plan/Chart.cpp: core file includes <QChartView> of QtCharts, a GUI module",
            "plan/Chart.cpp: core file includes <qchartview.h> of QtCharts, a GUI module",
            "plan/Chart.cpp: core file includes <QOpenGLWidget> of QtOpenGLWidgets, a GUI module",
            "plan/Chart.cpp: core file includes <QQuickItem> of QtQuick, a GUI module",
            "plan/Chart.cpp: core file includes <QVideoWidget> of QtMultimediaWidgets, a GUI module"]),
        ("core includes GUI modules that are not installed", {
            "export/Web.h": "#include <QtWebEngineWidgets/QWebEngineView>\n#include <QtQml>\n"
                            "#include <QtMultimedia/QMediaPlayer>\n#include <QtSvgWidgets>\n",
        }, ["export/Web.h: core file includes <QtWebEngineWidgets/QWebEngineView> of QtWebEngineWidgets, "
            "a GUI module",
            "export/Web.h: core file includes <QtQml> of QtQml, a GUI module",
            "export/Web.h: core file includes <QtMultimedia/QMediaPlayer> of QtMultimedia, a GUI module",
            "export/Web.h: core file includes <QtSvgWidgets> of QtSvgWidgets, a GUI module"]),
        ("core includes a Qt header found in no module", {
            "export/Web.h": "#include <QWebEngineView>\n",
        }, ["export/Web.h: core file includes <QWebEngineView>, which is no header of Qt Core"]),
        ("core includes a Qt module it does not link", {
            "store/Net.cpp": "#include <QTcpSocket>\n#include <QtNetwork/QTcpSocket>\n",
        }, ["store/Net.cpp: core file includes <QTcpSocket> of QtNetwork, a module the core does not link",
            "store/Net.cpp: core file includes <QtNetwork/QTcpSocket> of QtNetwork, "
            "a module the core does not link"]),
        ("a program file includes a test's file or library", {
            "tests/support/FaultVfs.h": "",
            "store/Store.cpp": '#include "support/FaultVfs.h"\n#include "tests/support/FaultVfs.h"\n'
                               "#include <gtest/gtest.h>\n",
            "sheet/ui/Window.cpp": "#include <QTest>\n#include <QtTest/QSignalSpy>\n#include <QSignalSpy>\n",
        }, ['sheet/ui/Window.cpp: includes <QTest> of QtTest',
            'sheet/ui/Window.cpp: includes <QtTest/QSignalSpy> of QtTest',
            'sheet/ui/Window.cpp: includes <QSignalSpy> of QtTest',
            'store/Store.cpp: includes the test file "tests/support/FaultVfs.h"',
            'store/Store.cpp: includes the test file "tests/support/FaultVfs.h"',
            "store/Store.cpp: includes <gtest/gtest.h> of a test library"]),
        ("a program file names a test", {
            "store/Store.h": "class Store\n{\n    // Stands in for the disk in a test.\n    void fail();\n"
                             "    virtual void addForTest();\n#ifdef TFX_TESTING\n    friend class StoreTests;\n"
                             "#endif\n};\n",
            "sheet/ui/Window.h": "// So that tests can reach the entry.\n",
        }, ['sheet/ui/Window.h:1: names a test ("tests")',
            'store/Store.h:3: names a test ("test")',
            'store/Store.h:5: names a test ("addForTest")',
            'store/Store.h:6: names a test ("TFX_TESTING")',
            'store/Store.h:7: names a test ("StoreTests")']),
        ("a known door is let pass, and one that is gone is told", {
            "store/Store.h": "// So that a test can hand in a damaged image.\n    virtual void addImage();\n",
            "sheet/Window.h": "class Window;\n",
        }, ['sheet/Window.h no longer names a test ("test"): '
            "strike it from KNOWN_DOORS in tests/include_graph.py"],
            {("store/Store.h", "test"), ("sheet/Window.h", "test")}),
    ]
    failed = 0
    with tempfile.TemporaryDirectory() as qt:
        for module, names in FAKE_QT.items():
            os.makedirs(os.path.join(qt, module))
            for name in names:
                open(os.path.join(qt, module, name), "w", encoding="utf-8").close()
        for name, files, expected, *doors in cases:
            with tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                faults = check(root, [qt], doors[0] if doors else frozenset())
            if faults != expected:
                failed += 1
                print(f"FAILED {name}: expected {expected}, got {faults}")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    include_dirs = []
    rest = []
    args = iter(argv[1:])
    for arg in args:
        if arg == "--qt-include":
            include_dirs.append(next(args, ""))
        else:
            rest.append(arg)
    if len(rest) != 1 or not include_dirs or not all(os.path.isdir(d) for d in include_dirs):
        print(__doc__)
        return 2
    faults = check(rest[0], include_dirs, KNOWN_DOORS)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
