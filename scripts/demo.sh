#!/usr/bin/env bash
# The main job: sets up a fresh Debian 12 machine, builds the plug-ins and jrq-render,
# renders the project's own demo loop (synthesised drum and bass, no download) through
# every JRQ plug-in that has been built, each with a characteristic factory program, and
# writes the WAVs and level plots to out/demo. Ends with a table of what happened.
#
#   scripts/demo.sh            BUILD_DIR=build OUT_DIR=out/demo by default
#   SKIP_SETUP=1 scripts/demo.sh   reuse an existing build: no packages, no rebuild
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${OUT_DIR:-out/demo}

if [ -z "${SKIP_SETUP:-}" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(nproc)" --target jrq-render jrq-demo-material \
    orvalon2_plugin orvalon_plugin pimlet_plugin
fi

# The program that shows what each plug-in is for, by its factory name.
declare -A programs=(
  [JRQ_Orvalon2]="MultiBandCompLim Med"
  [JRQ_Orvalon]="Mix semiDriven Tape"
  [JRQ_Pimlet]="Bass Line Track"
)

mkdir -p "$out"
"$build/bin/jrq-demo-material" "$out/demo-loop.wav"

# One value of the one-field-per-line JSON that jrq-render writes.
field() { sed -n "s/^ *\"$2\": \"\{0,1\}\([^\",]*\)\"\{0,1\},\{0,1\}$/\1/p" "$1" | head -n 1; }
# A number with one decimal, as loudness meters show it; "-" where there is none.
one() { local v; v=$(field "$1" "$2"); if [ -n "$v" ] && [ "$v" != null ]; then printf '%.1f' "$v"; else printf -- -; fi; }
lufs() { one "$1" "$2IntegratedLufs"; }
columns='%-14s %-22s %8s %8s %13s %8s %8s %10s'

rows=()
for plugin in "$build"/vst/JRQ_*.so; do
  [ -e "$plugin" ] || continue
  name=$(basename "$plugin" .so)
  program=${programs[$name]:-}
  args=(--quiet --compensate --json "$out/$name.json" --plot "$out/$name.png")
  [ -n "$program" ] && args+=(--program "$program")
  "$build/bin/jrq-render" "${args[@]}" "$plugin" "$out/demo-loop.wav" "$out/$name.wav" >/dev/null
  json="$out/$name.json"
  rows+=("$(printf "$columns" "$name" "$(field "$json" program)" \
    "$(field "$json" inputPeakDbfs)" "$(field "$json" outputPeakDbfs)" \
    "$(lufs "$json" input)/$(lufs "$json" output)" "$(one "$json" outputTruePeakDbtp)" \
    "$(field "$json" largestGainReductionDb)" "$(field "$json" realtimeFactor)x")")
done

echo
echo "Demo loop: $out/demo-loop.wav; renders and plots in $out/"
printf "$columns\n" plug-in program "peak in" "peak out" "LUFS in/out" "dBTP out" "max GR" realtime
printf "$columns\n" "" "" dBFS dBFS "" "" dB ""
printf '%s\n' "${rows[@]}"
