#!/usr/bin/env bash
# Builds the Linux tree and runs the benchmarks. Figures: the "realtime" counter, seconds
# of audio per second of CPU (one core).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target orvalon_bench
build/bench/orvalon_bench --benchmark_min_time=0.5 "$@"
