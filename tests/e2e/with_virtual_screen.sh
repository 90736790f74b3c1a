#!/bin/sh
# Runs a command on an X server of its own, a 2048 × 1536 virtual screen that stays as it is while the
# test's clients come and go (no reset when the last one leaves). The server picks its display
# number from the free ones and tells it through a pipe, so that runs side by side never share a server.
# With --openbox, the window manager runs on it, and the command starts once openbox manages windows.
#
#   with_virtual_screen.sh XVFB [--openbox OPENBOX] COMMAND [ARGUMENT...]
xvfb=$1
shift
openbox=
if [ "$1" = --openbox ]; then
  openbox=$2
  shift 2
fi
directory=$(mktemp -d)
mkfifo "$directory/display"
"$xvfb" -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$directory/display" 2>"$directory/server.log" &
server=$!
manager=
trap 'kill $manager "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$directory"' EXIT
read -r number <"$directory/display"
if [ -z "$number" ]; then
  echo "the virtual X server did not start:" >&2
  cat "$directory/server.log" >&2
  exit 1
fi
export DISPLAY=:$number
if [ -n "$openbox" ]; then
  # Openbox names itself on the screen before it takes the windows' requests: a window mapped in
  # between is never shown. It runs its startup command once it takes them.
  "$openbox" --startup "touch $directory/managing" &
  manager=$!
  waited=0
  while [ ! -e "$directory/managing" ]; do
    if [ "$waited" -ge 600 ] || ! kill -0 "$manager" 2>/dev/null; then
      echo "openbox did not start" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
fi
"$@"
