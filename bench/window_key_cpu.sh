#!/usr/bin/env bash
# The processor time a key press costs `layout-host window` under Xvfb, at
# scenes of 1,000, 10,000 and 100,000 markers (or the counts given): the
# window's own time (all its threads), read from the kernel before and
# after, with no picture asked for in between.
#   - spaced: presses 300 ms apart, each followed by its read once input
#     has gone quiet: the whole cost of a press;
#   - quick: presses 20 ms apart, the scene read about every 250 ms;
# from the two, with the reads each made, the press's own cost and the
# read's.  Keys: Right (the block stays the same) and m / u in turn (a
# marker made and removed: the block changes, its markers are read).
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
reads() { dump_screen; read -r _ _ count < <(layout_line drawn); echo "$count"; }

# Presses KEYS... in turn COUNT times, GAP seconds apart; prints "ns reads".
presses() {
  local count=$1 gap=$2
  shift 2
  local keys=("$@") reads_before cpu_before
  reads_before=$(reads)
  sleep 0.5
  cpu_before=$(window_cpu_ns)
  for ((at = 0; at < count; ++at)); do
    xdotool key "${keys[at % ${#keys[@]}]}"
    sleep "$gap"
  done
  sleep 0.5
  echo "$(($(window_cpu_ns) - cpu_before)) $(($(reads) - reads_before))"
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
printf '%-8s %-6s %12s %12s %12s %12s\n' markers keys "spaced ms" "quick ms" "press ms" "read ms"
for count in "${counts[@]}"; do
  scene_of "$count" >"$WORK/scene.lws"
  start_window "$program" window --module "$module" --scene "$WORK/scene.lws"
  for keys in "Right" "m u"; do
    read -r spaced_ns spaced_reads < <(presses 20 0.3 $keys)
    read -r quick_ns quick_reads < <(presses 100 0.02 $keys)
    awk -v count="$count" -v keys="${keys// //}" -v s="$spaced_ns" -v sr="$spaced_reads" \
      -v q="$quick_ns" -v qr="$quick_reads" 'BEGIN {
      spaced = s / 20 / 1e6; quick = q / 100 / 1e6
      # spaced = press + read * sr / 20, quick = press + read * qr / 100
      share = sr / 20 - qr / 100
      if (share > 0.2) { read_ms = (spaced - quick) / share; press = spaced - read_ms * sr / 20 }
      printf "%-8d %-6s %12.3f %12.3f", count, keys, spaced, quick
      if (share > 0.2) printf " %12.3f %12.3f\n", press, read_ms
      else printf " %12s %12s  (read with every key: %d and %d reads)\n", "-", "-", sr, qr
    }'
  done
  # The scene has unsaved changes, which closing would ask about.
  kill -KILL "$WINDOW_PID" 2>/dev/null
  wait "$WINDOW_PID" 2>/dev/null
done
