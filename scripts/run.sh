#!/bin/bash
# Builds Tallyfox in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTFX_BUILD_TESTS=OFF -DTFX_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target tallyfox
exec ./build-release/tallyfox
