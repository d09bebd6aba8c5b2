#!/usr/bin/env bash
# tools/install-packages installs a named group: tools/demo asks for the demo
# group, which leaves out the Windows tool chain, the fuzzer's runtime and the
# window test's X tools; with no group named (as tools/test asks) it installs
# every group.  A group it does not know is refused before anything is installed.
# Usage: package_groups.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
install=$source_dir/tools/install-packages
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

demo=$("$install" --list demo) || fail "--list demo exited $?"
[ -n "$demo" ] || fail "the demo group lists no package"
for package in cmake g++ libsdl2-dev libpng-dev fonts-dejavu-core; do
  grep -qxF "$package" <<<"$demo" || fail "the demo group lacks $package"
done
for package in g++-mingw-w64-x86-64 wine wine64 clang libclang-rt-.*-dev xvfb xdotool imagemagick; do
  grep -qx "$package" <<<"$demo" && fail "the demo group installs $package"
done

all=$("$install" --list) || fail "--list exited $?"
named=$("$install" --list demo test windows fuzz)
[ "$all" = "$named" ] || fail "with no group named it does not list every group"
for package in $demo g++-mingw-w64-x86-64 wine clang xvfb xdotool imagemagick; do
  grep -qxF "$package" <<<"$all" || fail "the whole list lacks $package"
done

grep -qx 'tools/install-packages demo' "$source_dir/tools/demo" ||
  fail "tools/demo does not install the demo group alone"
grep -qx 'tools/install-packages' "$source_dir/tools/test" ||
  fail "tools/test does not install every group"

refusal=$("$install" --list demo nonsense 2>&1 >/dev/null)
refused=$?
[ "$refused" -eq 2 ] && [ "$refusal" = 'tools/install-packages: no group "nonsense" (the groups: demo test windows fuzz)' ] ||
  fail "an unknown group gave status $refused and \"$refusal\""
[ -z "$("$install" --list demo nonsense 2>/dev/null)" ] || fail "an unknown group still listed packages"
exit $status
