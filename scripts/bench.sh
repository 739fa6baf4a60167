#!/usr/bin/env bash
# Builds the Linux tree and runs the benchmarks of both engines. Figures: the "realtime"
# counter, seconds of audio per second of CPU (one core). Arguments go to both programs
# (for example --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target orvalon_bench pimlet_bench
build/bench/orvalon_bench --benchmark_min_time=0.5 "$@"
build/bench/pimlet_bench --benchmark_min_time=0.5 "$@"
