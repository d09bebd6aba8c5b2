#!/usr/bin/env bash
# tools/test and fuzz/run (which tools/test runs) run as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says, and one a core without it.  They run as
# copies, beside stand-ins for what they call (cmake, ctest, nproc, the other
# scripts of tools/, the fuzz targets) that only write down the job counts
# they are given.
# Usage: parallel_level.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1
work=$2
rm -rf "$work" && mkdir -p "$work/tree/tools" "$work/tree/fuzz" "$work/tree/build/fuzz/fuzz" "$work/bin"
cp "$source_dir/tools/test" "$work/tree/tools/test"
cp "$source_dir/fuzz/run" "$work/tree/fuzz/run"
log=$work/jobs.log

stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
# Writes down the word after each -j.
recorder="previous=; for word; do [ \"\$previous\" = -j ] && echo \"\$word\" >>'$log'; previous=\$word; done; exit 0"
stand_in "$work/bin/cmake" "$recorder"
stand_in "$work/bin/ctest" "$recorder"
stand_in "$work/bin/nproc" "echo 7"
# Every other script of tools/ that tools/test may call.
for tool in "$source_dir"/tools/*; do
  [ "$(basename "$tool")" = test ] || stand_in "$work/tree/tools/$(basename "$tool")" "$recorder"
done
# The fuzz targets fuzz/run names, those of the importers by their formats.
formats=$(sed -n 's/^for format in \(.*\); do$/\1/p' "$source_dir/fuzz/run")
for target in $(grep -o 'build/fuzz/fuzz/fuzz_[a-z_]*' "$source_dir/fuzz/run" | sort -u); do
  case "$target" in
    *_) for format in $formats; do stand_in "$work/tree/$target$format" "exit 0"; done ;;
    *) stand_in "$work/tree/$target" "exit 0" ;;
  esac
done

status=0
# expect_jobs SCRIPT LEVEL EXPECTED RUNS: the script given that level (or none
# for "") asks RUNS times for jobs, each time for EXPECTED.
expect_jobs() {
  local script=$1 level=$2 expected=$3 runs=$4
  rm -f "$log"
  if [ -n "$level" ]; then
    CMAKE_BUILD_PARALLEL_LEVEL=$level PATH="$work/bin:$PATH" "$work/tree/$script" >"$work/out.txt" 2>&1
  else
    env -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$work/bin:$PATH" "$work/tree/$script" >"$work/out.txt" 2>&1
  fi || { echo "FAIL: $script exited $?"; cat "$work/out.txt"; status=1; return; }
  local asked
  asked=$(sort -u "$log" | tr '\n' ' ')
  if [ "$(wc -l <"$log")" -ne "$runs" ] || [ "$asked" != "$expected " ]; then
    echo "FAIL: $script with CMAKE_BUILD_PARALLEL_LEVEL=\"$level\" ran $(wc -l <"$log") steps with -j $asked, not $runs with -j $expected"
    status=1
  fi
}

# tools/test: three builds, two test runs, the Windows tests and the fuzz build.
expect_jobs tools/test 3 3 7
expect_jobs tools/test "" 7 7
expect_jobs fuzz/run 5 5 1
expect_jobs fuzz/run "" 7 1
exit $status
