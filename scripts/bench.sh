#!/usr/bin/env bash
# Builds the Linux tree and runs the benchmarks of both engines and of the editor. Engine
# figures: the "realtime" counter, seconds of audio per second of CPU (one core); editor
# figures: the time to open with the first paint and of one idle with moving meters.
# Arguments go to every program (for example --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target orvalon_bench pimlet_bench editor_bench \
  orvalon_editor_bench pimlet_editor_bench
build/bench/orvalon_bench --benchmark_min_time=0.5 "$@"
build/bench/pimlet_bench --benchmark_min_time=0.5 "$@"
build/bench/editor_bench --benchmark_min_time=0.5 "$@"
build/bench/orvalon_editor_bench --benchmark_min_time=0.5 "$@"
build/bench/pimlet_editor_bench --benchmark_min_time=0.5 "$@"
