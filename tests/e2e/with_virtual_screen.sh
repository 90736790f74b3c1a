#!/bin/sh
# Runs a command on an X server of its own, a 2048 × 1536 virtual screen that stays as it is while the
# test's clients come and go (no reset when the last one leaves). The server picks its display
# number from the free ones and tells it through a pipe, so that runs side by side never share a server.
#
#   with_virtual_screen.sh XVFB COMMAND [ARGUMENT...]
xvfb=$1
shift
directory=$(mktemp -d)
mkfifo "$directory/display"
"$xvfb" -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$directory/display" 2>"$directory/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$directory"' EXIT
read -r number <"$directory/display"
if [ -z "$number" ]; then
  echo "the virtual X server did not start:" >&2
  cat "$directory/server.log" >&2
  exit 1
fi
DISPLAY=:$number "$@"
