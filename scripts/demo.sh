#!/usr/bin/env bash
# The main job: sets up a fresh Debian 12 machine, builds the plug-ins and jrq-render, and
# renders a demo signal through every plug-in module that has been built, writing the
# results to out/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

mkdir -p out
# Five seconds of a chord with a rising level: something a saturating compressor can chew on.
sox -q -n -r 48000 -b 24 -c 2 out/demo-in.wav synth 5 sine 110 sine 220 sine 330 \
  fade q 4 5 0 gain -3

plugins=(build/vst/*.so build/tests/vst/JRQ_TestGain.so)
for plugin in "${plugins[@]}"; do
  [ -e "$plugin" ] || continue
  name=$(basename "$plugin" .so)
  build/bin/jrq-render --block 256 "$plugin" out/demo-in.wav "out/demo-$name.wav"
done
ls -l out/
