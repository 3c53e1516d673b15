#!/usr/bin/env python3
"""Checks that every text the program shows has a finished translation in each .ts file.

lupdate reads the sources into a copy of each .ts (the file itself is not touched), as the
update_translations target would; the check then fails on a text that is new or unfinished there, on a
translation the sources no longer have (left over in the file), on an empty one, and on a translation
whose %1..%9 or "&" marks differ from its English text's, which would lose an inserted value or a key.

Usage: translations_check.py --lupdate PATH --source-dir DIR --sources FILE TS_FILE [TS_FILE ...]
           FILE lists the translated sources, one path relative to DIR a line
       translations_check.py --lupdate PATH --self-test
           check small made-up sources and .ts files, one per kind of fault
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d)")
# An "&" that marks a key: before a letter or digit, not doubled ("&&" is an "&" shown).
ACCELERATOR = re.compile(r"(?<!&)&(?=[^\s&])")


def messages(ts_path):
    """(context, source, translation element) of every message in a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name", "")
        for message in context.findall("message"):
            yield name, message.findtext("source", ""), message.find("translation")


def faults_in(ts_path, shown_name):
    faults = []
    for context, source, translation in messages(ts_path):
        where = f"{shown_name}: {context}: {source!r}"
        kind = translation.get("type") if translation is not None else "unfinished"
        text = translation.text if translation is not None and translation.text else ""
        if kind in ("vanished", "obsolete"):
            faults.append(f"{where}: no longer in the sources; run the update target, which drops it")
            continue
        if kind == "unfinished":
            faults.append(f"{where}: not translated yet" if not text else f"{where}: marked unfinished")
            continue
        if not text:
            faults.append(f"{where}: empty translation")
            continue
        if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
            faults.append(f"{where}: the translation {text!r} has other %-numbers than the English text")
        if bool(ACCELERATOR.search(source)) != bool(ACCELERATOR.search(text)):
            faults.append(f"{where}: the translation {text!r} and the English text differ in having a key (&)")
    return faults


def check(lupdate, source_dir, sources, ts_files):
    """The faults of each .ts file after lupdate has taken the sources into a copy of it."""
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-I", source_dir,
                                  *[os.path.join(source_dir, s) for s in sources], "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{ts_file}: lupdate failed: {run.stderr.strip()}")
                continue
            faults += faults_in(copy, os.path.relpath(ts_file, source_dir))
    return faults


def ts_text(entries):
    body = []
    for context, source, translation, kind in entries:
        attribute = f' type="{kind}"' if kind else ""
        body.append(f"<context><name>{context}</name><message><source>{source}</source>"
                    f"<translation{attribute}>{translation}</translation></message></context>")
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="de_DE" sourcelanguage="en">\n' + "\n".join(body) + "\n</TS>\n")


def self_test(lupdate):
    source = ('#include <QCoreApplication>\n'
              'QString f() { return QCoreApplication::translate("Box", "Open %1"); }\n'
              'QString g() { return QCoreApplication::translate("Box", "&Close"); }\n')
    # (name, the sources, the .ts entries (context, English, German, type), what the check must report)
    cases = [
        ("every text translated", source,
         [("Box", "Open %1", "%1 öffnen", ""), ("Box", "&amp;Close", "&amp;Schließen", "")], []),
        ("a new text in the sources", source + 'QString h() { return QCoreApplication::translate("Box", "Save"); }\n',
         [("Box", "Open %1", "%1 öffnen", ""), ("Box", "&amp;Close", "&amp;Schließen", "")],
         ["Box: 'Save': not translated yet"]),
        ("a translation left unfinished", source,
         [("Box", "Open %1", "%1 öffnen", "unfinished"), ("Box", "&amp;Close", "&amp;Schließen", "")],
         ["Box: 'Open %1': marked unfinished"]),
        ("a text the sources no longer have", source,
         [("Box", "Open %1", "%1 öffnen", ""), ("Box", "&amp;Close", "&amp;Schließen", ""),
          ("Box", "Print", "Drucken", "")],
         ["Box: 'Print': no longer in the sources; run the update target, which drops it"]),
        ("an inserted value lost", source,
         [("Box", "Open %1", "Öffnen", ""), ("Box", "&amp;Close", "&amp;Schließen", "")],
         ["Box: 'Open %1': the translation 'Öffnen' has other %-numbers than the English text"]),
        ("a key lost", source,
         [("Box", "Open %1", "%1 öffnen", ""), ("Box", "&amp;Close", "Schließen", "")],
         ["Box: '&Close': the translation 'Schließen' and the English text differ in having a key (&)"]),
    ]
    failures = 0
    for name, code, entries, expected in cases:
        with tempfile.TemporaryDirectory() as tree:
            with open(os.path.join(tree, "Box.cpp"), "w", encoding="utf-8") as f:
                f.write(code)
            ts_file = os.path.join(tree, "de.ts")
            with open(ts_file, "w", encoding="utf-8") as f:
                f.write(ts_text(entries))
            found = [fault.split(": ", 1)[1] for fault in check(lupdate, tree, ["Box.cpp"], [ts_file])]
            with open(ts_file, encoding="utf-8") as f:
                untouched = f.read() == ts_text(entries)
        if sorted(found) != sorted(expected) or not untouched:
            failures += 1
            print(f"FAIL {name}: expected {expected}, found {found}" + ("" if untouched else "; .ts changed"))
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


def main(argv):
    lupdate = argv[argv.index("--lupdate") + 1] if "--lupdate" in argv else "lupdate"
    if "--self-test" in argv:
        return self_test(lupdate)
    source_dir = argv[argv.index("--source-dir") + 1]
    with open(argv[argv.index("--sources") + 1], encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    skip = {argv.index(flag) + i for flag in ("--lupdate", "--source-dir", "--sources") for i in (0, 1)}
    ts_files = [a for i, a in enumerate(argv) if i not in skip]
    faults = check(lupdate, source_dir, sources, ts_files)
    for fault in faults:
        print(fault)
    if faults:
        print("\nHow to add a text and its translation: HACKING.md, \"Texts and translations\".")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
