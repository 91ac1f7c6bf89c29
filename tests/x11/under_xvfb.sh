#!/usr/bin/env bash
# Runs one test program on a private X server of its own (no window
# manager), on the toolkit's X11 platform: under_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail

work=$(mktemp -d)
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
# -noreset: the server would reset whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xpid=$!
read -r number <"$work/displayfd" || { cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
# Until the server answers a client.
for i in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
"$@"
