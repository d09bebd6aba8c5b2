#!/usr/bin/env bash
# tools/test-windows leaves nothing in the system's temporary folder: Wine's
# server makes its folder (wine-XXXXXX) in TMPDIR, so the script gives it one
# of its own that goes with the Wine prefix.  It runs as a copy, beside
# stand-ins for wineserver (which makes that folder as Wine does), wineboot
# and ctest.
# Usage: windows_temporary_folder.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1
work=$2
rm -rf "$work" && mkdir -p "$work/tree/tools" "$work/bin" "$work/system-tmp"
cp "$source_dir/tools/test-windows" "$work/tree/tools/test-windows"

stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
stand_in "$work/bin/wineserver" \
  '[ "$1" = --persistent ] && mkdir -p "${TMPDIR:-/tmp}/wine-standin/server-0-0"; exit 0'
stand_in "$work/bin/wineboot" "exit 0"
stand_in "$work/bin/ctest" 'echo "ctest $*"; exit 0'

TMPDIR=$work/system-tmp PATH="$work/bin:$PATH" "$work/tree/tools/test-windows" -j 2 \
  >"$work/out.txt" 2>&1 || { echo "FAIL: tools/test-windows exited $?"; cat "$work/out.txt"; exit 1; }
grep -qx "ctest --preset windows -j 2" "$work/out.txt" ||
  { echo "FAIL: the tests did not run with the arguments given"; cat "$work/out.txt"; exit 1; }
left=$(ls -A "$work/system-tmp")
[ -z "$left" ] || { echo "FAIL: tools/test-windows left in the temporary folder: $left"; exit 1; }
