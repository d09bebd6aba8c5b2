# Helpers for driving `layout-host window` under Xvfb with real X input.
# Sourced by the end-to-end tests; they set WORK (a scratch folder) first.
# They wait for what they can see (the window's picture of itself, a log
# line, a file), never for a fixed time.

# Tries a command every 0.02 s until it succeeds, for up to WAIT_SECONDS
# (30 by default, for a loaded machine): wait_until COMMAND ARGUMENTS...
wait_until() {
  local deadline=$((SECONDS + ${WAIT_SECONDS:-30}))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# Exits 77 (skipped) with what is missing, unless in CI, where it fails.
need_tools() {
  local missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "${CI:-}" ]; then
    echo "FAIL: missing in CI: ${missing[*]} (tools/install-packages test should install them)"
    exit 1
  fi
  echo "SKIP: the window test needs ${missing[*]} (tools/install-packages test installs them)"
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
  read -r -t "${WAIT_SECONDS:-30}" number <"$fifo" ||
    { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
  # Xvfb names its display once it listens; on a loaded machine the first
  # connections may still be refused, so wait until one is taken.
  wait_until display_answers || { echo "FAIL: Xvfb on $DISPLAY takes no connection"; exit 1; }
}

display_answers() {
  timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}

# Runs the window in the background: start_window PROGRAM ARGUMENTS...
start_window() {
  "$@" --dump-screen "$WORK/dump.png" >"$WORK/window.out" 2>&1 &
  WINDOW_PID=$!
  WINDOW_ID=""
  wait_until window_shown || { echo "FAIL: no window appeared"; exit 1; }
  xdotool windowfocus "$WINDOW_ID"
  settle
}

# Sets WINDOW_ID once the window is on the screen; stops the test if its
# program has ended.
window_shown() {
  kill -0 "$WINDOW_PID" 2>/dev/null || { echo "FAIL: the window program ended"; cat "$WORK/window.out"; exit 1; }
  WINDOW_ID=$(timeout 5 xdotool search --onlyvisible --name '^layout-host' 2>/dev/null | head -1 || true)
  [ -n "$WINDOW_ID" ]
}

stop_all() {
  [ -n "${WINDOW_PID:-}" ] && kill "$WINDOW_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}

# Lets the window take in the input sent so far and draw it.  xdotool has
# handed its input to the X server when it returns, and the window takes in
# the input that came before a request for its picture before it draws the
# picture; so once the picture is there the input has been taken in.  A
# window that closes on that input draws none.
settle() {
  ask_for_picture && return 0
  window_running && { echo "FAIL: the window took in no input in ${WAIT_SECONDS:-30} s"; exit 1; }
  return 0
}

# Asks the window for its own picture of itself (dump.png, dump.png.layout).
dump_screen() {
  ask_for_picture || { echo "FAIL: the window wrote no picture of itself"; exit 1; }
}

# Asks for the picture and waits for it; fails when the window ends first.
ask_for_picture() {
  rm -f "$WORK/dump.png" "$WORK/dump.png.layout"
  kill -USR1 "$WINDOW_PID" 2>/dev/null || return 1
  wait_until picture_or_no_window && [ -f "$WORK/dump.png" ]
}

picture_or_no_window() {
  [ -f "$WORK/dump.png" ] || ! window_running
}

window_running() {
  kill -0 "$WINDOW_PID" 2>/dev/null
}

# Takes pictures until one's layout has a line that matches the pattern
# (an extended regular expression): wait_for_layout PATTERN.
wait_for_layout() {
  wait_until picture_matches "$1"
}

picture_matches() {
  dump_screen
  grep -Eq "$1" "$WORK/dump.png.layout"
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

# The window takes input in the order it was sent, so a series of inputs
# needs one settle, after its last: send_click, send_keys and send_text
# return once the X server has the input; click_at, keys and type_text also
# wait for the window.

# Clicks at window coordinates.
send_click() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
}

click_at() {
  send_click "$@"
  settle
}

# Drags with the left button from (x1, y1) to (x2, y2) in a few steps.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 steps=()
  for step in 1 2 3 4; do
    steps+=(mousemove --window "$WINDOW_ID" $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4)))
  done
  xdotool mousemove --window "$WINDOW_ID" "$x1" "$y1" mousedown 1 "${steps[@]}" mouseup 1
  settle
}

# Waits for the host's log to show a line with the text.
wait_for_log() {
  wait_until grep -qF "| $1" "$WORK/window.out"
}

# Waits for a file.
wait_for_file() {
  wait_until test -f "$1"
}

# Keys a few milliseconds apart, so that none looks like a key's repeat.
send_keys() {
  xdotool key --delay 12 "$@"
}

keys() {
  send_keys "$@"
  settle
}

send_text() {
  xdotool type --delay 8 "$1"
}

type_text() {
  send_text "$1"
  settle
}

# Types a Layout command into the command line and runs it, leaving the
# keyboard to the screen again.
command_line() {
  send_click "$PROMPT_X" "$PROMPT_Y"
  send_text "$1"
  send_keys Return Escape
  settle
}

# Runs a command that asks a question, leaving the dialog up (and the
# keyboard with the command line once it is answered).
question_from_command_line() {
  send_click "$PROMPT_X" "$PROMPT_Y"
  send_text "$1"
  send_keys Return
  settle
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
