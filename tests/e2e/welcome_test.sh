# The real program left alone on its welcome screen: the statue and the
# flag move and change pose, and 37 s after the start the menu comes by
# itself, cutting the intro clip short.  Takes about 40 s.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
make_clips moz21.wav=5000:40
start=$EPOCHREALTIME
start_app
until window_visible "English as a Second Language"; do
  kill -0 "$apid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
  sleep 0.005
done
shown_welcome=$EPOCHREALTIME
window_visible "English Words" && fail "the menu came without the hand-over"

# Two screenshots 1 s apart.  The statue (3765 x 3045 twips at 1440, 3840:
# 251 x 203 px at 96, 256) moves 10 px a second; the flag (59 x 59 px at
# 248, 288) moves with it, inside its box.
sleep 1
screenshot "$work/a.ppm"
sleep 1
screenshot "$work/b.ppm"
[ -n "${E2E_KEEP:-}" ] && cp "$work/a.ppm" "$work/b.ppm" "$E2E_KEEP/"
read -r left top right bottom < <(python3 "$here/screen.py" "$work/a.ppm" diff "$work/b.ppm")
echo "changed: $left $top $right $bottom"
[ "$left" != none ] || fail "nothing moved"
[ "$top" -ge 256 ] && [ "$bottom" -le $((256 + 202)) ] || fail "a change outside the statue's rows: $top..$bottom"
[ "$left" -ge 96 ] && [ "$right" -le $((96 + 250 + 60)) ] || fail "a change outside the statue's way: $left..$right"
read -r flag _ < <(python3 "$here/screen.py" "$work/a.ppm" diff "$work/b.ppm" 250 288 340 346)
[ "$flag" != none ] || fail "the flag did not change"

# The menu, with no click, 37.0 to 37.4 s after the start.  The program's
# own start-up before the welcome screen's load (0.1 to 0.3 s on a busy
# machine) is not the screen's: the bound above is counted from the welcome
# screen's showing, the one below from the launch.
since() { python3 -c "import sys; print('%.3f' % (float(sys.argv[2]) - float(sys.argv[1])))" "$1" "$2"; }
python3 -c "import sys,time; time.sleep(max(0, float(sys.argv[1]) + 36.5 - time.time()))" "$start"
window_visible "English Words" && fail "the menu came $(since "$start" "$EPOCHREALTIME") s after the start"
until window_visible "English Words"; do
  kill -0 "$apid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
  [ "${SECONDS}" -lt 60 ] || fail "no hand-over"
  sleep 0.005
done
shown_menu=$EPOCHREALTIME
from_launch=$(since "$start" "$shown_menu")
from_welcome=$(since "$shown_welcome" "$shown_menu")
window_visible "English as a Second Language" || fail "the welcome screen went"
sleep 0.3

heard=$(python3 "$here/sound.py" "$work/sound.raw")
echo "menu shown $from_launch s after the launch, $from_welcome s after the welcome screen; heard: $heard"
python3 -c "import sys; a, b = map(float, sys.argv[1:]); sys.exit(0 if a >= 37.0 and b <= 37.4 else 1)" \
  "$from_launch" "$from_welcome" || fail "the menu came at $from_launch s ($from_welcome s), not 37.0-37.4 s"
read -r level seconds < <(echo "$heard" | sed -n 1p)
[ "$level" = 5000 ] || fail "the intro was not heard"
[ "$(echo "$heard" | wc -l)" -eq 1 ] || fail "other clips were heard"
# The disk driver runs 3 to 10 % behind the clock.
python3 -c "import sys; s = float(sys.argv[1]); sys.exit(0 if 32.0 < s < 37.3 else 1)" "$seconds" ||
  fail "the intro sounded for $seconds s, not until the hand-over"
echo "welcome: ok"
