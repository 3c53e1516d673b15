#!/bin/bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60).
# Fails on any crash, leak or sanitizer report; the input that failed is kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTFX_FUZZ=ON -DTFX_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Absolute paths: the document target changes its working directory to a folder of its own.
out=$PWD/build-fuzz
for target in record settings document; do
    work=$out/corpus-$target
    rm -rf "$work" && mkdir -p "$work"
    cp tests/fuzz/corpus/$target/* "$work"/ 2>/dev/null || true
    # Every kept crash input must pass before new inputs are tried.
    for regression in tests/fuzz/regressions/$target/*; do
        [ -f "$regression" ] && "$out/tests/fuzz/fuzz_$target" "$PWD/$regression"
    done
    echo "fuzzing $target for ${seconds}s"
    "$out/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$out/artifacts/$target-" -print_final_stats=1 \
        "$work" 2>"$out/fuzz-$target.log" || { tail -60 "$out/fuzz-$target.log"; exit 1; }
    grep -E '^stat::number_of_executed_units|^Done' "$out/fuzz-$target.log" || true
done
