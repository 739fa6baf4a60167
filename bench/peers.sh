#!/usr/bin/env bash
# CPU against peers: renders the same 60 seconds of stereo demo material (44.1 kHz) through
# each mode of our plug-ins and through the LSP plug-ins doing comparable work, in the same
# host, jrq-render, several times each, and prints the median CPU seconds of the plug-ins'
# process calls, realtime factors (seconds of audio per CPU second) and the ratio of our
# realtime factor to the peer's, next to the target for it. Beside the VST 2.4 rows, our
# three plug-ins render through their LV2 bundles against x42's Digital Peak Limiter
# (stereo), an LV2 plug-in, so that both formats meet a peer in the format they run in.
# Each of our modes also renders the material followed by 60 seconds of silence; the
# silence row gives what the silence cost over what the loud material cost (the difference
# of the two renders). A benchmark, not a test: run it on a quiet machine.
#
#   bench/peers.sh [RUNS]          BUILD_DIR=build by default; RUNS=5
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-5}
lsp=/usr/lib/vst/lsp-plugins
dpl_uri="http://gareus.org/oss/lv2/dpl#stereo"

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
if [ ! -e "$lsp/limiter-stereo.so" ]; then
  $SUDO apt-get install -y -qq --no-install-recommends lsp-plugins-vst >/dev/null
fi
if [ ! -e /usr/lib/lv2/dpl.lv2/manifest.ttl ]; then
  $SUDO apt-get install -y -qq --no-install-recommends x42-plugins >/dev/null
fi
if [ -z "${SKIP_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(nproc)" --target jrq-render jrq-demo-material \
    orvalon2_plugin orvalon_plugin pimlet_plugin orvalon2_lv2 orvalon_lv2 pimlet_lv2 >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/jrq-demo-material" --seconds 60 --rate 44100 "$work/loud.wav"
sox "$work/loud.wav" "$work/loud-silence.wav" pad 0 60

orvalon2=$build/vst/JRQ_Orvalon2.so
orvalon=$build/vst/JRQ_Orvalon.so
pimlet=$build/vst/JRQ_Pimlet.so
orvalon2_lv2=$build/lv2/JRQ_Orvalon2.lv2
orvalon_lv2=$build/lv2/JRQ_Orvalon.lv2
pimlet_lv2=$build/lv2/JRQ_Pimlet.lv2
# Stereo (parameter 2, "Mono Stereo"), Auto and Brickwall on; then the mode's own settings.
auto_brickwall="--param 2=1 --param Auto=1 --param Brickwall=1"
single="$auto_brickwall --param Mode=0 --param Link=1"
unlinked="$auto_brickwall --param Mode=1 --param Link=0"
limiter_plain="LSP Limiter Stereo, no oversampling"
limiter_2x="LSP Limiter Stereo, full 2x"
multiband="LSP Multiband Compressor Stereo"
dpl="x42 Digital Peak Limiter Stereo (LV2)"

# name | plug-in file, LV2 bundle or URI | setup options (split on spaces) | peer | target
# ratio. The LV2 bundles' switches take 0 and 1 and carry the VST 2.4 parameters' names
# and indices, so the same options set both formats up alike.
modes=(
  "Orvalon2 single band, no FAT|$orvalon2|$single --param FAT=0|$limiter_plain|1.3"
  "Orvalon2 single band, FAT|$orvalon2|$single --param FAT=1|$limiter_2x|1.5"
  "Orvalon2 three bands unlinked, FAT|$orvalon2|$unlinked --param FAT=1|$limiter_2x|1.0"
  "Orvalon2 three bands unlinked, no FAT|$orvalon2|$unlinked --param FAT=0|$multiband|"
  "Orvalon single band|$orvalon|$single|$limiter_plain|1.3"
  "Orvalon three bands unlinked|$orvalon|$unlinked|$limiter_plain|0.5"
  "Pimlet (defaults)|$pimlet||$limiter_plain|1.5"
  "Orvalon2 single band, no FAT (LV2)|$orvalon2_lv2|$single --param FAT=0|$dpl|"
  "Orvalon single band (LV2)|$orvalon_lv2|$single|$dpl|"
  "Pimlet (defaults) (LV2)|$pimlet_lv2||$dpl|"
)
# name | plug-in file or URI | setup options (the x42 limiter at its defaults: -1 dB
# threshold, 10 ms release, no true-peak stage)
peers=(
  "$limiter_plain|$lsp/limiter-stereo.so|--param ovs=0"
  "$limiter_2x|$lsp/limiter-stereo.so|--param ovs=0.6"
  "$multiband|$lsp/mb-compressor-stereo.so|"
  "$dpl|$dpl_uri|"
)

# A file or bundle that is there, or a URI that an installed LV2 plug-in has.
available() {
  case $1 in
    *://*) "$build/bin/jrq-render" --list "$1" >/dev/null 2>&1 ;;
    *) [ -e "$1" ] ;;
  esac
}

field() { sed -n "s/^ *\"$2\": \([0-9.]*\),\{0,1\}$/\1/p" "$1" | head -n 1; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Median CPU seconds of RUNS renders: plug-in, input file, setup options.
cpu_seconds() {
  local plugin=$1 input=$2 setup=$3
  # shellcheck disable=SC2086 # the setup options are meant to split
  for ((i = 0; i < runs; i++)); do
    "$build/bin/jrq-render" --quiet --json "$work/run.json" $setup "$plugin" \
      "$input" "$work/out.wav" >/dev/null
    field "$work/run.json" cpuSeconds
  done | median
}

realtime() { awk -v s="$1" 'BEGIN { printf "%.0fx", 60 / s }'; }
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

declare -A peer_cpu
for peer in "${peers[@]}"; do
  IFS='|' read -r name plugin setup <<<"$peer"
  if available "$plugin"; then
    peer_cpu[$name]=$(cpu_seconds "$plugin" "$work/loud.wav" "$setup")
  fi
done

echo "60 s of 44.1 kHz stereo demo material, blocks of 512, median of $runs runs; $(date -u +%Y-%m-%d)"
echo "machine: $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1), $(nproc) CPUs"
echo
echo "| mode | CPU s | ours | peer doing comparable work | peer | ratio | target |"
echo "|---|---:|---:|---|---:|---:|---:|"
silence_rows=()
for mode in "${modes[@]}"; do
  IFS='|' read -r name plugin setup peer target <<<"$mode"
  available "$plugin" || { echo "skipping $name: $plugin is missing" >&2; continue; }
  loud=$(cpu_seconds "$plugin" "$work/loud.wav" "$setup")
  both=$(cpu_seconds "$plugin" "$work/loud-silence.wav" "$setup")
  theirs=${peer_cpu[$peer]:-}
  if [ -n "$theirs" ]; then
    printf '| %s | %.3f | %s | %s | %s | %s | %s |\n' "$name" "$loud" "$(realtime "$loud")" \
      "$peer" "$(realtime "$theirs")" "$(quotient "$theirs" "$loud")" "${target:+≥ $target}"
  else
    printf '| %s | %.3f | %s | %s | - | - | |\n' "$name" "$loud" "$(realtime "$loud")" "$peer"
  fi
  silence=$(awk -v b="$both" -v l="$loud" 'BEGIN { printf "%.3f", b - l }')
  silence_rows+=("$(printf '| %s | %.3f | %.3f | %s | ≤ 1.05 |' "$name" "$loud" "$silence" \
    "$(quotient "$silence" "$loud")")")
done
echo
echo "| silence after loud | loud CPU s | silence CPU s | silence / loud | target |"
echo "|---|---:|---:|---:|---:|"
printf '%s\n' "${silence_rows[@]}"
