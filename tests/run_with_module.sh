#!/bin/sh
# run_with_module.sh BUILT COMMAND...: runs COMMAND with each argument
# "{module}" replaced by the module under test, $TALLYMARKER_MODULE when it is
# set, otherwise BUILT (the module of this build).
built=$1
shift
module=${TALLYMARKER_MODULE:-$built}
count=$#
while [ "$count" -gt 0 ]; do
  argument=$1
  shift
  [ "$argument" = "{module}" ] && argument=$module
  set -- "$@" "$argument"
  count=$((count - 1))
done
exec "$@"
