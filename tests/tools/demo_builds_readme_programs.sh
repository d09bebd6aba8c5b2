#!/usr/bin/env bash
# Every program the README names under build/default/ is one that tools/demo
# builds: for each, one of the targets tools/demo passes to --target must be
# the build's name for that program.
# Usage: demo_builds_readme_programs.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

targets=$(sed -n 's/.*--build .*--target \(.*\)$/\1/p' "$source_dir/tools/demo")
[ -n "$targets" ] || { echo "tools/demo builds no --target list"; exit 1; }
programs=$(grep -o 'build/default/[A-Za-z0-9_./-]*' "$source_dir/README.md" | sort -u)
[ -n "$programs" ] || { echo "the README names no program under build/default/"; exit 1; }

built=""
for target in $targets; do
  built+=$(ninja -C "$build_dir" -t query "$target" | sed -n 's/^    //p')$'\n'
done
status=0
for program in $programs; do
  path=${program#build/default/}
  if ! grep -qxF "$path" <<<"$built"; then
    echo "The README names $program, which tools/demo ($targets) does not build"
    status=1
  fi
done
exit $status
