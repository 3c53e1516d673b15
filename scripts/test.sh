#!/bin/bash
# Builds and runs every test twice, a normal build and one under AddressSanitizer and UBSan, then fuzzes
# the record, settings and document readers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# A local CUPS scheduler with a PDF printer as the default printer lets the report's print test print
# for real; without root or without the tool that test skips and the PDF-file path is tested alone.
start_pdf_printer() {
    local tool=${TFX_PDF_PRINTER_TOOL:-../shared/tools/pdf-printer}
    [ -f "$tool" ] && [ "$(id -u)" -eq 0 ] || return 1
    bash "$tool" >/dev/null 2>&1 || true # installs cups and cups-pdf when they are missing
    # "lpstat -r" succeeds even while the scheduler is down, so look at what it says.
    if ! LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; then
        mkdir -p /run/cups
        # In the foreground, in a session of its own, with no descriptor of ours: as a forking daemon it
        # signals the process that started it, and on a pipe it would hold the reader for ever.
        setsid /usr/sbin/cupsd -F </dev/null >/dev/null 2>&1 &
        for _ in $(seq 50); do
            LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running" && break
            sleep 0.1
        done
    fi
    bash "$tool" # its last line names the directory where printed PDFs arrive
}
# Its answer goes through a file, not a pipe, so that no daemon it starts can keep this script waiting.
printer_answer=$(mktemp)
# The set-up gets ten minutes at most; a scheduler that never answers costs the print test, not the run.
export -f start_pdf_printer
if timeout 600 bash -c start_pdf_printer </dev/null >"$printer_answer" 2>/dev/null &&
    printed=$(tail -n 1 "$printer_answer") &&
    [ -n "$printed" ]; then
    export TFX_PDF_PRINTER_OUT="$printed"
    echo "PDF printer ready; printed PDFs arrive in $printed"
else
    echo "No PDF printer: the real print test will be skipped"
fi
rm -f "$printer_answer"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTFX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
# clang-tidy over our sources, with the compile commands of this build; any finding fails the run.
TFX_TIDY_JOBS=$jobs bash scripts/tidy.sh
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTFX_SANITIZE=ON -DTFX_WERROR=ON -DTFX_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900)

# Fuzz the record decoder, the settings loader and the document reader for a bounded time each.
bash scripts/fuzz.sh 60
