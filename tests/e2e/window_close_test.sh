# The real program's screens closed as a window manager closes them (Alt+F4,
# a close box), through the X server: a word screen goes like "Return"; the
# menu goes with the word screen on it, and with no screen left the process
# ends with status 0.  "Exit" ends it with status 0 too.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

window_id() { xdotool search --onlyvisible --name "^$1\$" | head -1; }

# wait_gone TITLE WHEN
wait_gone() {
  local i
  for i in $(seq 1 200); do
    window_visible "$1" || return 0
    sleep 0.05
  done
  fail "\"$1\" is still shown $2; windows: $(xwininfo -root -tree | grep -c "\"") app: $(tail -3 "$work/app.log")"
}

# wait_end: until the program has ended by itself; its status in $rc.
wait_end() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$apid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$apid" 2>/dev/null && fail "the process runs on with no screen: $(cat "$work/app.log")"
  rc=0
  wait "$apid" || rc=$?
  apid=""
}

open_fruits() {
  click "$(px $((5640 + 800)))" "$(px $((720 + 700)))"
  wait_window "Fruits"
  sleep 0.2
}

start_x 1024 768
make_clips
start_app
to_menu

# Fruits closed: the menu shows again and takes clicks.
open_fruits
"$WM_CLOSE" "$(window_id Fruits)"
wait_gone "Fruits" "after it was closed"
window_visible "English Words" || fail "the menu is not shown after Fruits was closed"
open_fruits

# The menu closed under Fruits: Fruits goes with it; the welcome screen
# beneath shows again where there is one, else the run ends.
"$WM_CLOSE" "$(xdotool search --name '^English Words$' | head -1)"
wait_gone "Fruits" "after the menu beneath it was closed"
wait_gone "English Words" "after it was closed"
if window_visible "English as a Second Language"; then
  kill "$apid"
  wait "$apid" 2>/dev/null || true
  apid=""
else
  wait_end
  [ "$rc" -eq 0 ] || fail "status $rc after the last screen went: $(cat "$work/app.log")"
fi

# "Exit" from the menu.
start_app
to_menu
click $((1024 - 4 - 28)) $((768 - 4 - 12))
wait_end
[ "$rc" -eq 0 ] || fail "status $rc after Exit: $(cat "$work/app.log")"
echo "window close: ok"
