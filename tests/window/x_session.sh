# Helpers for driving `layout-host window` under Xvfb with real X input.
# Sourced by the end-to-end tests; they set WORK (a scratch folder) first.

# Exits 77 (skipped) with what is missing, unless in CI, where it fails.
need_tools() {
  local missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "${CI:-}" ]; then
    echo "FAIL: missing in CI: ${missing[*]} (tools/install-packages should install them)"
    exit 1
  fi
  echo "SKIP: the window test needs ${missing[*]} (tools/install-packages installs them)"
  exit 77
}

# Starts Xvfb on a free display and sets DISPLAY.
start_xvfb() {
  local fifo="$WORK/displayfd"
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 10 number <"$fifo" || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
  # Xvfb names its display once it listens; on a loaded machine the first
  # connections may still be refused, so wait until one is taken.
  for _ in $(seq 100); do
    timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: Xvfb on $DISPLAY takes no connection"
  exit 1
}

# Runs the window in the background: start_window PROGRAM ARGUMENTS...
start_window() {
  "$@" --dump-screen "$WORK/dump.png" >"$WORK/window.out" 2>&1 &
  WINDOW_PID=$!
  WINDOW_ID=""
  for _ in $(seq 100); do
    WINDOW_ID=$(timeout 5 xdotool search --onlyvisible --name '^layout-host' 2>/dev/null | head -1 || true)
    [ -n "$WINDOW_ID" ] && break
    kill -0 "$WINDOW_PID" 2>/dev/null || { echo "FAIL: the window program ended"; cat "$WORK/window.out"; exit 1; }
    sleep 0.1
  done
  [ -n "$WINDOW_ID" ] || { echo "FAIL: no window appeared"; exit 1; }
  xdotool windowfocus "$WINDOW_ID"
  settle
}

stop_all() {
  [ -n "${WINDOW_PID:-}" ] && kill "$WINDOW_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}

# Lets the window take in the input sent so far and draw it.
settle() {
  sleep "${SETTLE:-0.25}"
}

# Asks the window for its own picture of itself (dump.png, dump.png.layout).
dump_screen() {
  rm -f "$WORK/dump.png" "$WORK/dump.png.layout"
  kill -USR1 "$WINDOW_PID"
  for _ in $(seq 100); do
    [ -f "$WORK/dump.png" ] && return 0
    sleep 0.05
  done
  echo "FAIL: the window wrote no picture of itself"
  exit 1
}

# Fields of the first layout line of a kind ("track", "prompt", "panel"):
# layout_line KIND prints the rest of the line.
layout_line() {
  awk -v kind="$1" '$1 == kind { $1 = ""; print substr($0, 2); exit }' "$WORK/dump.png.layout"
}

# Geometry of control N of the lowest panel: x y width height, in panel coordinates.
control_geometry() {
  awk -v n="$1" '$1 == "panel" { panels++ } panels == 1 && $1 == "control" && $2 == n { print $3, $4, $5, $6; exit }' \
    "$WORK/dump.png.layout"
}

# Clicks at window coordinates.
click_at() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
  settle
}

# Drags with the left button from (x1, y1) to (x2, y2) in a few steps.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4
  xdotool mousemove --window "$WINDOW_ID" "$x1" "$y1" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --window "$WINDOW_ID" $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
  settle
}

# Waits up to five seconds for the host's log to show a line with the text.
wait_for_log() {
  for _ in $(seq 100); do
    grep -qF "| $1" "$WORK/window.out" && return 0
    sleep 0.05
  done
  return 1
}

# Waits up to five seconds for a file.
wait_for_file() {
  for _ in $(seq 100); do
    [ -f "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

keys() {
  xdotool key --delay 40 "$@"
  settle
}

type_text() {
  xdotool type --delay 20 "$1"
  settle
}

# Types a Layout command into the command line and runs it, leaving the
# keyboard to the screen again.
command_line() {
  click_at "$PROMPT_X" "$PROMPT_Y"
  type_text "$1"
  keys Return Escape
}

# Runs a command that asks a question, leaving the dialog up (and the
# keyboard with the command line once it is answered).
question_from_command_line() {
  click_at "$PROMPT_X" "$PROMPT_Y"
  type_text "$1"
  keys Return
}

# The screenshot of the window must be the picture the window made of itself.
compare_with_screenshot() {
  local name=$1
  dump_screen
  timeout 20 import -window "$WINDOW_ID" "$WORK/$name.shot.png" ||
    { echo "FAIL: no screenshot of the window"; xwininfo -root -tree | grep layout; exit 1; }
  cp "$WORK/dump.png" "$WORK/$name.dump.png"
  local differing
  differing=$(compare -metric AE "$WORK/$name.shot.png" "$WORK/$name.dump.png" null: 2>&1 || true)
  if [ "$differing" != "0" ]; then
    echo "FAIL: the screenshot $name.shot.png differs from the window's own picture in $differing pixels"
    exit 1
  fi
}
