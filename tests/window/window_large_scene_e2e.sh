#!/usr/bin/env bash
# End to end with a large scene: `layout-host window` reads the scene (a
# save pass of its 40,000 markers) not with every key but once input has
# gone quiet, and while a key repeats at least every quarter of a second,
# so that the tick of a new mark and the title's " *" come during the
# repeat.
#
#   window_large_scene_e2e.sh LAYOUT_HOST MODULE SOURCE_DIR WORK_DIR
set -uo pipefail
program=$1 module=$2 source=$3
WORK=$4
rm -rf "$WORK" && mkdir -p "$WORK"
. "$source/tests/window/x_session.sh"

need_tools Xvfb xdotool
trap stop_all EXIT
trap 'exit 1' TERM INT

fail() {
  echo "FAIL: $*"
  echo "--- window output"
  tail -20 "$WORK/window.out"
  exit 1
}

# A marker on every other frame from 2 to 80,000, the current frame 1.
awk 'BEGIN {
  print "LWSC\n3\n\nFirstFrame 1\nLastFrame 80000\nFrameStep 1"
  print "PreviewFirstFrame 1\nPreviewLastFrame 80000\nPreviewFrameStep 1"
  print "CurrentFrame 1\nFramesPerSecond 24"
  print "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n    Name Long take"
  for (frame = 2; frame <= 80000; frame += 2)
    printf "    Marker {\n      Time %.17g\n      Enabled\n    }\n", frame / 24
  print "  }\n  CurrentGroup 0\n}\nEndPlugin"
}' >"$WORK/large.lws"

markers_shown() { grep -c "^marker " "$WORK/dump.png.layout"; }
reads() { read -r _ _ count < <(layout_line drawn); echo "$count"; }
title_shows_unsaved() { [[ "$(xdotool getwindowname "$WINDOW_ID")" == *" *" ]]; }

start_xvfb
start_window "$program" window --module "$module" --scene "$WORK/large.lws"
dump_screen
[ "$(markers_shown)" -eq 40000 ] || fail "the slider shows $(markers_shown) markers, not 40000"
reads_before=$(reads)

# A key held down: m marks frame 1, then Right repeats every 33 ms for 5 s.
# The tick of the mark and the title's " *" come while the key still repeats.
rights=()
for _ in $(seq 149); do rights+=(Right); done
xdotool key --delay 33 m "${rights[@]}" &
repeat_pid=$!
wait_for_layout '^marker [0-9]+ 1 ' || fail "the slider shows no tick of the mark at frame 1"
kill -0 "$repeat_pid" 2>/dev/null || fail "the tick of the mark came only after the key's repeat"
[ "$(markers_shown)" -eq 40001 ] || fail "the slider shows $(markers_shown) markers, not 40001"
title_shows_unsaved || fail "with the tick of the mark the title shows no unsaved changes"
wait "$repeat_pid"

# Once the keys have gone quiet the scene has been read a few times, never
# with every key: 150 keys, 5 s, a read at least every quarter of a second.
sleep 0.5
dump_screen
read_count=$(($(reads) - reads_before))
[ "$read_count" -ge 2 ] && [ "$read_count" -le 50 ] ||
  fail "150 keys over 5 s read the scene $read_count times"
[ "$(grep -c "| RX-D_MarkFrame$" "$WORK/window.out")" -eq 1 ] || fail "m did not mark the frame once"
echo "PASS: the large scene was read during the repeat and once it went quiet ($read_count reads for 150 keys)"
