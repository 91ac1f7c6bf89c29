# Shared by the end-to-end tests: a bare X server (no window manager), the
# real program copied into a folder of its own with a recorded clip set, its
# sound written to a file by SDL's disk driver, screenshots and clicks.
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xpid=""
apid=""
spid=""

cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  [ -n "$spid" ] && kill "$spid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_x WIDTH HEIGHT
start_x() {
  local fifo="$work/displayfd"
  mkfifo "$fifo"
  # -noreset: by default the server resets whenever its last client leaves,
  # and a program connecting just then (after a probe such as xdotool's)
  # finds no display.
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xpid=$!
  local number
  read -r number <"$fifo"
  export DISPLAY=":$number"
  # Until the server answers a client.
  local i
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "the X server on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

# make_clips NAME=KIND ...: writes the clips beside the program copy.
make_clips() {
  mkdir -p "$work/app"
  python3 "$here/clips.py" "$work/app" "$@"
}

# start_app: runs the copy; its sound goes to $work/sound.raw.
start_app() {
  mkdir -p "$work/app"
  cp "$program" "$work/app/esl-vocabulary"
  start_exe "$work/app/esl-vocabulary"
}

# start_exe PATH: runs that executable from /; its sound goes to
# $work/sound.raw.
start_exe() {
  # The program's output rests between clips, and the disk driver starts its
  # file anew each time the output wakes: through a FIFO, every stretch it
  # writes is gathered into one file, in order.
  [ -n "$spid" ] && kill "$spid" 2>/dev/null
  rm -f "$work/sound.fifo"
  mkfifo "$work/sound.fifo"
  : >"$work/sound.raw"
  python3 -c '
import sys
with open(sys.argv[2], "ab", buffering=0) as out:
    while True:
        with open(sys.argv[1], "rb", buffering=0) as stretch:
            while chunk := stretch.read(65536):
                out.write(chunk)
' "$work/sound.fifo" "$work/sound.raw" &
  spid=$!
  (
    cd /
    unset QT_QPA_PLATFORM
    # The disk driver sleeps whole milliseconds per 46.4 ms buffer: 47 keeps
    # it just behind the clock instead of running ahead.
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.fifo" SDL_DISKAUDIODELAY=47
    exec "$1"
  ) >"$work/app.log" 2>&1 &
  apid=$!
}

# wait_window TITLE: until a visible window has this title.
wait_window() {
  local i
  for i in $(seq 1 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    kill -0 "$apid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
    sleep 0.1
  done
  fail "no window \"$1\""
}

# to_menu: from the program's start to its main menu, shown: "Continue" on
# the welcome screen (855 x 360 twips at 8640, 240), which stays beneath.
to_menu() {
  wait_window "English as a Second Language"
  sleep 0.2
  click "$(px $((8640 + 427)))" "$(px $((240 + 180)))"
  wait_window "English Words"
}

window_visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

screenshot() { import -window root -depth 8 "ppm:$1"; }

# click X Y (pixels on the display)
click() { xdotool mousemove "$1" "$2" click 1; }

# twips to pixels, as the program rounds them
px() { python3 -c "import math,sys; print(math.floor(float(sys.argv[1]) / 15 + 0.5))" "$1"; }
