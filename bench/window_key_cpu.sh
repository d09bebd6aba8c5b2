#!/usr/bin/env bash
# The processor time a key press costs `layout-host window` under Xvfb, at
# scenes of 1,000, 10,000 and 100,000 markers (or the counts given), at
# 29.97 frames per second: the window's own time (all its threads), read
# from the kernel around each press, the presses 300 ms apart.  "press" is
# the time until 45 ms after the key, before input has gone quiet (80 ms);
# "with read" adds what follows once it has: the scene's read and the
# unsaved check (a small scene is read with the key itself).  Keys: Right
# (the block stays the same), then m and u on the next frame (a marker made
# and removed: the block changes and its markers are read again).
#
#   bench/window_key_cpu.sh LAYOUT_HOST MODULE [COUNT...]
set -uo pipefail
program=$1 module=$2
shift 2
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 100000)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
. "$source_dir/tests/window/x_session.sh"
need_tools Xvfb xdotool
trap 'stop_all; rm -rf "$WORK"' EXIT

# Nanoseconds on the processor of every thread of the window so far.
window_cpu_ns() {
  cat /proc/"$WINDOW_PID"/task/*/schedstat | awk '{ total += $1 } END { printf "%.0f", total }'
}

scene_of() {
  awk -v count="$1" 'BEGIN {
    print "LWSC\n3\n\nFirstFrame 1\nLastFrame " 2 * count "\nFrameStep 1"
    print "PreviewFirstFrame 1\nPreviewLastFrame " 2 * count "\nPreviewFrameStep 1"
    print "CurrentFrame " count + 1 "\nFramesPerSecond 29.97"
    print "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n    Name Take"
    for (at = 1; at <= count; ++at)
      printf "    Marker {\n      Time %.17g\n      Enabled\n    }\n", 2 * at / 29.97
    print "  }\n  CurrentGroup 0\n}\nEndPlugin"
  }'
}

start_xvfb
printf '%-8s %-6s %8s %12s %8s\n' markers key "press ms" "with read ms" presses
keys=(Right m u)
for count in "${counts[@]}"; do
  scene_of "$count" >"$WORK/scene.lws"
  start_window "$program" window --module "$module" --scene "$WORK/scene.lws"
  sleep 0.5
  for ((at = 0; at < 45; ++at)); do
    key=${keys[at % 3]}
    before=$(window_cpu_ns)
    xdotool key "$key"
    sleep 0.045
    pressed=$(window_cpu_ns)
    sleep 0.3
    echo "$key $((pressed - before)) $(($(window_cpu_ns) - before))"
  done | awk -v count="$count" '{ n[$1]++; press[$1] += $2; whole[$1] += $3 }
    END { for (key in n) printf "%-8d %-6s %8.2f %12.2f %8d\n", count, key,
            press[key] / n[key] / 1e6, whole[key] / n[key] / 1e6, n[key] }' | sort -k2
  # The scene has unsaved changes, which closing would ask about.
  kill -KILL "$WINDOW_PID" 2>/dev/null
  wait "$WINDOW_PID" 2>/dev/null
done
