#!/usr/bin/env bash
# End to end: `layout-host window` under Xvfb, driven only by real X input.
# Marks frames with keys and sees them on the slider, hovers and clicks a
# marker, works the marker panel with clicks, keys and its resize grip,
# saves the scene from the command line and checks the saved markers and
# groups; asks before clearing, loading or closing with unsaved changes,
# and before saving over a scene another program has saved meanwhile;
# scrolls the log; resizes the window; compares screenshots with the
# window's own pictures.
#
#   window_e2e.sh LAYOUT_HOST MODULE SOURCE_DIR WORK_DIR
set -uo pipefail
program=$1 module=$2 source=$3
WORK=$4
rm -rf "$WORK" && mkdir -p "$WORK"
. "$source/tests/window/x_session.sh"

# Without a display: one line that says so, and a non-zero status.  A keymap
# given with --keys is read first; its bad lines are reported by number.
printf 'm = RX-D_MarkFrame\nhyper+m = RX-D_UnmarkFrame\nM = RX-D_UnmarkFrame\n' >"$WORK/keys.txt"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" window --module "$module" --keys "$WORK/keys.txt" \
  >"$WORK/headless.out" 2>"$WORK/headless.err"
headless_status=$?
[ "$headless_status" -ne 0 ] || { echo "FAIL: the window without a display exited 0"; exit 1; }
grep -q "keys.txt line 2: unknown key" "$WORK/headless.err" ||
  { echo "FAIL: the bad keymap line was not reported"; cat "$WORK/headless.err"; exit 1; }
grep -q "keys.txt line 3: the key \"M\" is bound twice, on line 1 and on line 3" "$WORK/headless.err" ||
  { echo "FAIL: the key bound twice was not reported"; cat "$WORK/headless.err"; exit 1; }
[ "$(grep -vc "keys.txt line" "$WORK/headless.err")" -eq 1 ] && grep -q "no display" "$WORK/headless.err" ||
  { echo "FAIL: no one-line message about the missing display"; cat "$WORK/headless.err"; exit 1; }

# A keymap that is a folder, a pipe or missing: one line, status 2, before any display.
mkfifo "$WORK/keys.pipe"
for keys in "$WORK" "$WORK/keys.pipe" "$WORK/no-such-keys.txt"; do
  timeout 10 "$program" window --module "$module" --keys "$keys" >"$WORK/keys.out" 2>"$WORK/keys.err"
  keys_status=$?
  [ "$keys_status" -eq 2 ] && [ "$(grep -c "^layout-host window: $keys: " "$WORK/keys.err")" -eq 1 ] ||
    { echo "FAIL: --keys $keys gave status $keys_status"; cat "$WORK/keys.err"; exit 1; }
done

# A display that does not answer is no display either: no window drawn off screen.
timeout 30 env -u WAYLAND_DISPLAY DISPLAY=:4321 "$program" window --module "$module" \
  >"$WORK/unreachable.out" 2>"$WORK/unreachable.err"
unreachable_status=$?
[ "$unreachable_status" -ne 0 ] && [ "$unreachable_status" -ne 124 ] ||
  { echo "FAIL: the window on an unreachable display exited $unreachable_status"; exit 1; }
# (Under the sanitizers the leak checker's summary follows the program's own lines.)
[ "$(grep -c "^layout-host" "$WORK/unreachable.err")" -eq 1 ] && grep -q "display" "$WORK/unreachable.err" ||
  { echo "FAIL: no one-line message about the unreachable display"; cat "$WORK/unreachable.err"; exit 1; }

# tools/install-packages provides these; tools/test runs it before the tests.
need_tools Xvfb xdotool import compare
trap stop_all EXIT
trap 'exit 1' TERM INT

# The window's title; the unsaved check runs once input has been quiet a
# moment, so its " *" is waited for.
title_is() { [ "$(xdotool getwindowname "$WINDOW_ID")" = "$1" ]; }
title_shows_unsaved() { [[ "$(xdotool getwindowname "$WINDOW_ID")" == *" *" ]]; }

fail() {
  echo "FAIL: $*"
  echo "--- window output"
  tail -40 "$WORK/window.out"
  exit 1
}

cat >"$WORK/start.lws" <<'SCENE'
LWSC
3

FirstFrame 1
LastFrame 48
FrameStep 1
PreviewFirstFrame 1
PreviewLastFrame 48
PreviewFrameStep 1
CurrentFrame 1
FramesPerSecond 24
SCENE

start_xvfb
# A module that is not there is reported with the option that names one.
"$program" window --module "$WORK/none.p" >"$WORK/no-module.out" 2>"$WORK/no-module.err"
no_module_status=$?
[ "$no_module_status" -eq 1 ] &&
  grep -q "^layout-host window: the module was not loaded: .*none.p.*name the module with --module PATH$" "$WORK/no-module.err" ||
  { echo "FAIL: a missing module gave status $no_module_status"; cat "$WORK/no-module.err"; exit 1; }
start_window "$program" window --module "$module" --scene "$WORK/start.lws"
compare_with_screenshot start

read -r track_x track_y track_w track_h first last _ < <(layout_line track)
read -r prompt_x prompt_y prompt_w prompt_h _ < <(layout_line prompt)
PROMPT_X=$((prompt_x + prompt_w / 3)) PROMPT_Y=$((prompt_y + prompt_h / 2))
slider_x() { echo $((track_x + ($1 - first) * (track_w - 1) / (last - first))); }
slider_y=$((track_y + track_h / 2))

# The Frame box is a field: a click, a frame number and Return go to that
# frame; the digits are no keys of the keymap.
read -r box_x box_y box_w box_h < <(layout_line framebox)
click_at $((box_x + box_w / 2)) $((box_y + box_h / 2))
type_text "42"
dump_screen
[ "$(layout_line keys)" = "the Frame field" ] || fail "the Frame box did not take the keyboard"
cp "$WORK/dump.png" "$WORK/frame-field.png"
keys Return
wait_for_log "GoToFrame 42" || fail "42 and Return in the Frame box did not go to frame 42"
grep -q "| RX-D_JumpToMarker" "$WORK/window.out" && fail "the digits typed into the Frame box ran the keymap"
dump_screen
[ "$(layout_line keys)" = "the screen (keymap)" ] || fail "after Return the Frame box kept the keyboard"

# Idle, the window draws nothing but the pictures asked of it; a key press
# reads the scene once, not again at its release, and draws once.
read -r drawn_before _ reads_before < <(layout_line drawn)
sleep 1
dump_screen
read -r drawn_idle _ reads_idle < <(layout_line drawn)
[ $((drawn_idle - drawn_before)) -eq 1 ] && [ "$reads_idle" -eq "$reads_before" ] ||
  fail "idle for a second the window drew $((drawn_idle - drawn_before - 1)) frames" \
    "and read the scene $((reads_idle - reads_before)) times"
keys Right
dump_screen
read -r drawn_key _ reads_key < <(layout_line drawn)
# Besides the two pictures (the one keys waits for and this one), at most one frame.
[ $((drawn_key - drawn_idle)) -le 3 ] && [ $((reads_key - reads_idle)) -eq 1 ] ||
  fail "a key press drew $((drawn_key - drawn_idle - 2)) frames" \
    "and read the scene $((reads_key - reads_idle)) times"

# Frame 12 from the command line, marked with the keymap's m.
command_line "GoToFrame 12"
keys m
# Frame 36 by dragging the frame slider, marked as key 3.
drag "$(slider_x 12)" "$slider_y" "$(slider_x 36)" "$slider_y"
keys shift+3
wait_for_log "RX-D_MarkFrameAs3" || fail "shift+3 did not mark the frame"

# Both markers on the slider, with their labels; hovering one shows all of it.
dump_screen
grep -q "^group Default$" "$WORK/dump.png.layout" || fail "the slider names no group Default"
[ "$(grep -c "^marker " "$WORK/dump.png.layout")" -eq 2 ] || fail "the slider shows no two markers"
read -r _ lane_y _ lane_h < <(layout_line lane)
marker_y=$((lane_y + 4))
[ "$(awk '$1 == "marker" && $3 == 36 { print $NF }' "$WORK/dump.png.layout")" = 3 ] ||
  fail "marker 36 is not labelled with its key"
xdotool mousemove --window "$WINDOW_ID" "$(slider_x 36)" "$marker_y"
settle
compare_with_screenshot hover
tip() { awk '$1 == "tip" { print $2 }' "$WORK/dump.png.layout"; }
[ "$(tip)" = 36 ] || fail "hovering marker 36 shows the tip of \"$(tip)\""
# A marker made before it leaves the tip on the marker under the pointer.
keys Left m
dump_screen
[ "$(tip)" = 36 ] || fail "after a marker was made at 35 the tip shows \"$(tip)\", not 36"
keys u Right
# A click on the marker at 12 goes there by the GoToFrame text.
click_at "$(slider_x 12)" "$marker_y"
[ "$(grep -c "| GoToFrame 12$" "$WORK/window.out")" -eq 2 ] || fail "a click on the marker did not go to frame 12"

# The marker panel, by its key.
keys p
dump_screen
read -r panel_x panel_y panel_w panel_h _ < <(layout_line panel)
[ -n "${panel_x:-}" ] || fail "p opened no panel"
[ "$(layout_line keys)" = 'panel "TallyMarker"' ] || fail "the panel does not have the keyboard"
read -r list_x list_y list_w list_h _ < <(control_geometry 5)
row_y() { echo $((panel_y + list_y + 2 + 18 + $1 * 15 + 7)); }
# Select the first marker (frame 12), give it key 5, and in Modify mode a name.
click_at $((panel_x + list_x + list_w / 2)) "$(row_y 0)"
keys ctrl+F5
keys m n
type_text "Take 2"
keys Return
# A double click on the second marker's row moves Layout to its frame.
xdotool mousemove --window "$WINDOW_ID" $((panel_x + list_x + list_w / 2)) "$(row_y 1)" \
  click --repeat 2 --delay 60 1
settle
wait_for_log "GoToFrame 36" || fail "the double click did not go to frame 36"
# A new group, named through the Group field (Tab).
keys asterisk Tab
type_text "Second"
keys Return

# Frame 30 marked in the new group, from the screen's keys: Right steps a frame.
click_at 900 40
command_line "GoToFrame 28"
keys Right Right m
dump_screen
grep -q "^group Second$" "$WORK/dump.png.layout" || fail "the slider does not follow the new group"
[ "$(layout_line keys)" = "the screen (keymap)" ] || fail "the screen's keymap does not own the keys"

# The other group's markers in a thin lane under the slider: a click on one
# switches to its group and goes to it.
read -r _ others_y _ others_h < <(layout_line others)
click_at "$(slider_x 12)" $((others_y + others_h / 2))
dump_screen
grep -q "^group Default$" "$WORK/dump.png.layout" ||
  fail "a click on the other group's marker did not switch to its group"
[ "$(grep -c "| GoToFrame 12$" "$WORK/window.out")" -eq 3 ] ||
  fail "a click on the other group's marker did not go to frame 12"
keys shift+period
dump_screen
grep -q "^group Second$" "$WORK/dump.png.layout" || fail "shift+period did not go back to Second"
command_line "GoToFrame 30"

# Three more list rows by dragging the grip 45 pixels down.
dump_screen
read -r panel_x panel_y panel_w panel_h _ < <(layout_line panel)
read -r _ _ _ rows_before < <(control_geometry 5)
drag $((panel_x + panel_w - 6)) $((panel_y + panel_h - 6)) \
  $((panel_x + panel_w - 6)) $((panel_y + panel_h + 39))
dump_screen
read -r _ _ _ rows_after < <(control_geometry 5)
[ -n "${rows_after:-}" ] || fail "the panel did not come back after the resize"
[ $((rows_after - rows_before)) -eq 45 ] ||
  fail "the list grew from $rows_before to $rows_after pixels, not by three rows"
compare_with_screenshot panel

# Moved by its title bar, closed by its close box, opened again where it was.
read -r _ _ _ _ _ title_x title_y title_w title_h _ < <(layout_line panel)
drag $((title_x + 60)) $((title_y + title_h / 2)) $((title_x - 140)) $((title_y + title_h / 2 - 60))
dump_screen
read -r moved_x moved_y _ _ _ _ _ _ _ _ close_x close_y close_w close_h _ < <(layout_line panel)
[ "$moved_x" -eq $((panel_x - 200)) ] && [ "$moved_y" -eq $((panel_y - 60)) ] ||
  fail "the title bar drag left the panel at $moved_x $moved_y, not $((panel_x - 200)) $((panel_y - 60))"
click_at $((close_x + close_w / 2)) $((close_y + close_h / 2))
dump_screen
[ -z "$(layout_line panel)" ] || fail "the close box did not close the panel"
keys p
dump_screen
read -r panel_x panel_y _ < <(layout_line panel)
[ "$panel_x" -eq "$moved_x" ] && [ "$panel_y" -eq "$moved_y" ] ||
  fail "the panel opened again at $panel_x $panel_y, not where it was moved to"

# The About panel (F1) opens wholly on the desktop, also over a panel at the
# desktop's edge, and Esc closes it as Return does.
read -r _ _ _ _ _ title_x title_y title_w title_h _ < <(layout_line panel)
drag $((title_x + 40)) $((title_y + title_h / 2)) 1240 $((title_y + title_h / 2))
keys F1
dump_screen
about() { awk '$1 == "panel" { n++ } n == 2 && $1 == "panel" { print $2, $3, $4, $5, $7, $8; exit }' "$WORK/dump.png.layout"; }
read -r about_x about_y about_w about_h about_title_x about_title_y < <(about)
[ -n "${about_x:-}" ] || fail "F1 opened no About panel"
read -r _ _ desktop_w desktop_h < <(layout_line desktop)
[ "$about_title_x" -ge 0 ] && [ $((about_x + about_w)) -le "$desktop_w" ] &&
  [ "$about_title_y" -ge 0 ] && [ $((about_y + about_h)) -le "$desktop_h" ] ||
  fail "the About panel at $about_x $about_y ($about_w x $about_h) is not wholly on the desktop"
keys Escape
dump_screen
[ -z "$(about)" ] || fail "Esc did not close the About panel"
drag 1240 $((title_y + title_h / 2)) $((title_x + 40)) $((title_y + title_h / 2))

# Saved from the command line, its command word completed with Tab.
click_at "$PROMPT_X" "$PROMPT_Y"
type_text "savesceneA"
keys Tab
type_text " $WORK/saved.lws"
keys Return Escape
wait_for_file "$WORK/saved.lws" || fail "SaveSceneAs wrote no scene"

wait_until title_is "layout-host - saved.lws" ||
  fail "after saving the title is \"$(xdotool getwindowname "$WINDOW_ID")\""

block() { sed -n '/^TallyMarker 1 {$/,/^}$/p' "$1"; }
cat >"$WORK/expected.block" <<'BLOCK'
TallyMarker 1 {
  Group {
    Name Default
    Marker {
      Name Take 2
      Key 5
      Time 0.5
      Enabled
    }
    Marker {
      Key 3
      Time 1.5
      Enabled
    }
  }
  Group {
    Name Second
    Marker {
      Time 1.25
      Enabled
    }
  }
  CurrentGroup 1
}
BLOCK
block "$WORK/saved.lws" >"$WORK/saved.block"
diff -u "$WORK/expected.block" "$WORK/saved.block" || fail "the saved markers are not the ones made"

# Save As onto a file that exists asks first: Esc keeps the file and gives the
# command back for another path; Replace (its letter) writes it.
printf 'LWSC\n3\n\nFirstFrame 1\nLastFrame 10\n' >"$WORK/precious.lws"
cp "$WORK/precious.lws" "$WORK/precious.before"
question_from_command_line "SaveSceneAs $WORK/precious.lws"
keys Escape
wait_for_log "Question \"Replace file\": The file $WORK/precious.lws already exists. Replace it? -> Cancel" ||
  fail "Save As onto a file that exists did not ask"
cmp -s "$WORK/precious.lws" "$WORK/precious.before" || fail "Save As replaced the file although cancelled"
dump_screen
[ "$(layout_line prompt | sed 's/^[0-9 ]*//')" = "\"SaveSceneAs $WORK/precious.lws\"" ] ||
  fail "the cancelled Save As is not back on the command line: $(layout_line prompt)"
keys Return r Escape
wait_for_log "Question \"Replace file\": The file $WORK/precious.lws already exists. Replace it? -> Replace" ||
  fail "r did not replace the file"
block "$WORK/precious.lws" | diff -u "$WORK/expected.block" - || fail "Replace did not write the scene"

# A save that fails says why in a dialog, a long path wrapped inside it.
long_path="$WORK/no-such-folder/$(printf 'a-long-folder-name-%s/' 1 2 3 4 5)shot.lws"
question_from_command_line "SaveSceneAs $long_path"
compare_with_screenshot failed-save
[ "$(layout_line keys)" = "the dialog" ] || fail "a failed save showed no dialog"
keys Return Escape
wait_for_log "Error: The scene was not saved: " || fail "the failed save gave no reason"

# The saved scene loads back with the same markers.
command_line "LoadScene $WORK/saved.lws"
command_line "SaveSceneAs $WORK/reloaded.lws"
wait_for_file "$WORK/reloaded.lws" || fail "the second SaveSceneAs wrote no scene"
block "$WORK/reloaded.lws" | diff -u "$WORK/expected.block" - || fail "the reloaded markers differ"

# Clearing with unsaved changes asks: Esc cancels and keeps the markers.
keys u
wait_until title_shows_unsaved || fail "the title does not show the unsaved change"
question_from_command_line "ClearScene"
compare_with_screenshot clear-question
keys Escape Escape
wait_for_log 'Question "Unsaved changes": The scene has changes that are not saved. Save them before clearing the scene? -> Cancel' ||
  fail "Esc did not cancel the clearing"
grep -q "| ClearScene" "$WORK/window.out" && fail "ClearScene ran although it was cancelled"
# A changed frame alone counts: loading asks, Don't Save (its letter) loads.
question_from_command_line "LoadScene $WORK/saved.lws"
keys d
dump_screen
[ "$(layout_line prompt | sed 's/^[0-9 ]*//')" = '""' ] ||
  fail "the letter that answered the question went to the command line: $(layout_line prompt)"
keys Escape
wait_for_log "LoadScene $WORK/saved.lws" || fail "Don't Save did not load the scene"
command_line "GoToFrame 40"
wait_until title_shows_unsaved || fail "a new current frame is not an unsaved change"

# A scene with no file: ctrl+s asks for a path on the command line.
question_from_command_line "ClearScene"
keys Return Escape
[ "$(grep -c -- "Question \"Unsaved changes\".*-> Cancel$" "$WORK/window.out")" -eq 2 ] || fail "Return did not take Cancel"
question_from_command_line "ClearScene"
keys d Escape
wait_for_log "ClearScene" || fail "ClearScene did not run after Don't Save"
# Save on a scene with no file asks for its path, and the step goes on once it is saved.
command_line "ApplyServer MasterHandler RX-D_TallyMarker"
keys m
question_from_command_line "ClearScene"
keys s
dump_screen
[ "$(layout_line prompt | sed 's/^[0-9 ]*//')" = '"SaveSceneAs "' ] || fail "Save did not ask for a path: $(layout_line prompt)"
type_text "$WORK/before-clear.lws"
keys Return
wait_for_file "$WORK/before-clear.lws" || fail "the path typed after Save was not saved to"
grep -q "^    Marker {" "$WORK/before-clear.lws" || fail "the save before clearing holds no marker"
cleared_twice() { [ "$(grep -c "| ClearScene$" "$WORK/window.out")" -eq 2 ]; }
wait_until cleared_twice || fail "ClearScene did not go on after its save"
keys Escape
command_line "ApplyServer MasterHandler RX-D_TallyMarker"
keys m ctrl+s
dump_screen
[ "$(layout_line prompt | sed 's/^[0-9 ]*//')" = '"SaveSceneAs "' ] || fail "ctrl+s did not ask for a path: $(layout_line prompt)"
[ "$(layout_line keys)" = "the command line" ] || fail "the command line does not have the keyboard"
type_text "$WORK/new.lws"
keys Return
wait_for_file "$WORK/new.lws" || fail "the path typed after ctrl+s was not saved to"
saved_markers=$(grep -c "^    Marker {" "$WORK/new.lws")

# Another program saves the scene meanwhile: a save asks first.  Cancel and
# Save Elsewhere keep their file; Overwrite replaces it.
their_save() {
  printf 'Comment saved by another program\n' >>"$WORK/new.lws"
  cp "$WORK/new.lws" "$WORK/theirs.lws"
}
changed_question="Question \"Scene changed on disk\": $WORK/new.lws was changed by another program since this scene was loaded or saved. Overwrite it with this scene?"
their_save
question_from_command_line "SaveScene"
compare_with_screenshot changed-question
keys c
wait_for_log "$changed_question -> Cancel" || fail "c did not cancel the save over the changed scene"
cmp -s "$WORK/new.lws" "$WORK/theirs.lws" || fail "the cancelled save replaced the other program's"
question_from_command_line "SaveScene"
keys s
dump_screen
[ "$(layout_line prompt | sed 's/^[0-9 ]*//')" = '"SaveSceneAs "' ] ||
  fail "Save Elsewhere did not ask for a path: $(layout_line prompt)"
type_text "$WORK/elsewhere.lws"
keys Return Escape
wait_for_file "$WORK/elsewhere.lws" || fail "the path typed after Save Elsewhere was not saved to"
cmp -s "$WORK/new.lws" "$WORK/theirs.lws" || fail "Save Elsewhere replaced the other program's save"
question_from_command_line "SaveSceneAs $WORK/new.lws"
keys r
wait_for_log "Question \"Replace file\": The file $WORK/new.lws already exists. Replace it? -> Replace" ||
  fail "r did not replace new.lws with the scene"
keys Escape
their_save
question_from_command_line "SaveScene"
keys o
wait_for_log "$changed_question -> Overwrite" || fail "o did not overwrite the changed scene"
for _ in $(seq 40); do grep -q "saved by another program" "$WORK/new.lws" || break; sleep 0.05; done
grep -q "saved by another program" "$WORK/new.lws" && fail "Overwrite kept the other program's save"
keys Escape

# The log scrolls back with PageUp while the command line has the keyboard.
for frame in $(seq 2 14); do command_line "GoToFrame $frame"; done
click_at "$PROMPT_X" "$PROMPT_Y"
keys Prior Prior
dump_screen
read -r _ log_y _ log_h log_top < <(layout_line log)
log_lines=$(grep -c "^    | " "$WORK/window.out")
[ "$log_top" -eq $((log_lines - 6 - 10)) ] || fail "two pages back the log shows line $log_top of $log_lines"
compare_with_screenshot log
read -r note_x note_y note_w note_h < <(layout_line keysnote)
[ $((note_y + note_h)) -le "$log_y" ] || [ "$note_y" -ge $((log_y + log_h)) ] ||
  fail "the Keys note at $note_y-$((note_y + note_h)) covers the log at $log_y-$((log_y + log_h))"
keys Next Next Escape

# Both ranges on the slider, and a current frame beyond them.
command_line "LastFrame 120"
command_line "PreviewFirstFrame 25"
command_line "PreviewLastFrame 96"
command_line "GoToFrame 200"
dump_screen
read -r _ _ _ _ first last _ < <(layout_line track)
[ "$first $last" = "1 120" ] || fail "the slider spans $first to $last, not the whole render range"
compare_with_screenshot ranges

# ctrl+wheel over the slider zooms in around the current frame; Home shows
# both ranges whole again.
command_line "GoToFrame 60"
xdotool mousemove --window "$WINDOW_ID" $((track_x + track_w / 2)) $((track_y + track_h / 2)) \
  keydown ctrl click 4 click 4 keyup ctrl
settle
dump_screen
read -r _ _ _ _ first last _ < <(layout_line track)
[ $((last - first)) -lt 40 ] && [ "$first" -le 60 ] && [ "$last" -ge 60 ] ||
  fail "ctrl+wheel did not zoom in around frame 60: the slider spans $first to $last"
compare_with_screenshot zoomed
keys Home
dump_screen
read -r _ _ _ _ first last _ < <(layout_line track)
[ "$first $last" = "1 120" ] || fail "Home did not show both ranges whole: $first to $last"

# The window sends on only the rows that changed: after a series of small
# changes the screen is still the window's own picture, and once hidden and
# shown again it is whole.
keys Right Right Left End Left
compare_with_screenshot small-changes
xdotool windowunmap --sync "$WINDOW_ID"
xdotool windowmap --sync "$WINDOW_ID"
xdotool windowfocus "$WINDOW_ID"
settle
compare_with_screenshot shown-again
keys Home

# Resized: the parts follow the width; never below 800 x 600; a panel
# whose title bar would leave the screen comes back.
keys p
dump_screen
read -r _ _ _ _ _ title_x title_y title_w title_h _ < <(layout_line panel)
[ -n "${title_x:-}" ] || fail "p opened no panel before the resize"
drag $((title_x + 40)) $((title_y + title_h / 2)) $((1200 - title_w + 40)) $((title_y + title_h / 2))
xdotool windowsize "$WINDOW_ID" 900 650
settle
dump_screen
[ "$(layout_line window)" = "900 650" ] || fail "the window did not take 900 x 650: $(layout_line window)"
read -r _ _ prompt_w _ < <(layout_line prompt)
[ "$prompt_w" -eq 900 ] || fail "the command line is $prompt_w wide in a 900 wide window"
read -r _ _ _ _ _ title_x title_y title_w _ < <(layout_line panel)
[ "$title_y" -ge 0 ] && [ $((title_x + title_w)) -le 900 ] && [ "$title_x" -ge 0 ] ||
  fail "the panel's title bar left the screen: $title_x $title_y $title_w"
compare_with_screenshot resized
xdotool windowsize "$WINDOW_ID" 500 400
settle
dump_screen
[ "$(layout_line window)" = "800 600" ] || fail "the window went below 800 x 600: $(layout_line window)"
read -r prompt_x prompt_y prompt_w prompt_h _ < <(layout_line prompt)
PROMPT_X=$((prompt_x + prompt_w / 3)) PROMPT_Y=$((prompt_y + prompt_h / 2))

# Closing with unsaved changes: Return and Esc cancel, Save saves and closes.
command_line "GoToFrame 50"
keys m
ask_to_close() {
  kill -TERM "$WINDOW_PID"
  wait_for_layout '^keys the dialog$' || fail "closing asked no question"
}
ask_to_close
compare_with_screenshot question
keys Return
window_running || fail "Return closed the window"
ask_to_close
keys Escape
window_running || fail "Esc closed the window"
ask_to_close
keys s
window_closed() { ! window_running; }
wait_until window_closed
window_running && fail "Save did not close the window"
wait "$WINDOW_PID"
status=$?
WINDOW_PID=""
[ "$status" -eq 0 ] || fail "the window program ended with status $status"
[ "$(grep -c "^    Marker {" "$WORK/new.lws")" -eq $((saved_markers + 1)) ] ||
  fail "Save did not write the new marker"
echo "PASS: the window was driven by X input and saved the markers made"
