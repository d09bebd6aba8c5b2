#!/usr/bin/env bash
# The built toolkit-gallery program: --help, a missing folder made, and the
# arguments it refuses, each with its exit status and what it prints.
# Usage: gallery_program.sh TOOLKIT_GALLERY WORK_DIR
set -uo pipefail
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# run ARGUMENTS...: runs the program in the work folder; sets ran, out, err.
run() {
  (cd "$work" && "$program" "$@" >"$work/out.txt" 2>"$work/err.txt")
  ran=$?
  out=$(cat "$work/out.txt")
  err=$(cat "$work/err.txt")
}

run --help
[ "$ran" -eq 0 ] && [ -z "$err" ] && grep -q "^  toolkit-gallery \[DIR\]$" <<<"$out" ||
  fail "--help gave status $ran, \"$out\", \"$err\""
[ "$(ls -A "$work" | grep -v '^\(out\|err\)\.txt$')" = "" ] || fail "--help wrote pictures"

# A folder that is missing, two levels deep, is made and gets every picture.
run made/deeper
pictures=$(ls "$work/made/deeper" 2>/dev/null | grep -c '^gallery_.*\.png$')
[ "$ran" -eq 0 ] && [ -z "$err" ] || fail "a missing folder gave status $ran: $err"
[ "$pictures" -gt 0 ] && [ "$pictures" -eq "$(grep -c '^made/deeper/gallery_.*\.png$' <<<"$out")" ] ||
  fail "the missing folder holds $pictures pictures, and the program named: $out"

# Refused: status, the start of the one line that says why, and no picture.
touch "$work/a-file"
refusals=(
  "1|toolkit-gallery: cannot make the folder a-file: |a-file"
  "2|toolkit-gallery: --bogus: no such option|--bogus"
  "2|toolkit-gallery: two: one folder at most|one two"
  "2|toolkit-gallery: : the folder name is empty|"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r expected line words <<<"$refusal"
  if [ -n "$words" ]; then
    read -ra arguments <<<"$words"
  else
    arguments=("")
  fi
  run "${arguments[@]}"
  [ "$ran" -eq "$expected" ] && [[ "$err" == "$line"* ]] && [ -z "$out" ] ||
    fail "\"${arguments[*]}\" gave status $ran, \"$out\", \"$err\""
  [ -z "$(ls -A "$work" | grep -v '^\(out\|err\)\.txt$\|^made$\|^a-file$')" ] ||
    fail "\"${arguments[*]}\" made a folder"
done
exit $status
