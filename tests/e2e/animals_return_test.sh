# The real program on a 640x480 display: menu, Animals, More Animals, a word,
# Return, Return. The first Animals screen comes back exactly as it was left,
# the word is heard whole, and each Return uncovers the screen beneath.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 640 480
make_clips anima218.wav=3000:0.3
start_app
to_menu

# Until a window with this title is gone.
wait_gone() {
  local i
  for i in $(seq 1 100); do
    window_visible "$1" || return 0
    sleep 0.05
  done
  fail "\"$1\" is still shown"
}
# The board: everything above the row of "More Animals" (top 6240 twips).
board() { convert "$1" -crop 640x410+0+0 ppm:- | md5sum; }
# Return on a word screen: 975 x 375 twips (65 x 25 px), 4 px in from the corner.
return_x=$((640 - 4 - 32))
return_y=$((480 - 4 - 12))

click "$(px $((3840 + 700)))" "$(px $((600 + 700)))" # Animals on the menu
wait_window "Animals"
sleep 0.3
screenshot "$work/before.ppm"
first=$(xdotool search --onlyvisible --name '^Animals$')
# "More Animals", 2295 x 375 twips at 3600, 6240, shows whole on this display.
read -r left top right bottom < <(python3 "$here/screen.py" "$work/before.ppm" extent 200 400 500 470 0 128 128)
[ "$left $top $right $bottom" = "240 416 392 440" ] || fail "More Animals stands at $left $top $right $bottom"

click "$(px $((3600 + 1100)))" "$(px $((6240 + 180)))"
wait_window "More Animals"
sleep 0.3
# The kangaroo, picture 18 at 5640, 4920 (1455 x 1470 twips); Return at once,
# handled after the word's click.
click "$(px $((5640 + 700)))" "$(px $((4920 + 700)))"
click $return_x $return_y
wait_gone "More Animals"
[ "$(xdotool search --onlyvisible --name '^Animals$')" = "$first" ] || fail "the Animals screen is not the one left"
sleep 0.3
screenshot "$work/after.ppm"
[ "$(board "$work/before.ppm")" = "$(board "$work/after.ppm")" ] || fail "the Animals board changed"

heard=$(python3 "$here/sound.py" "$work/sound.raw")
echo "heard: $heard"
[ "$(echo "$heard" | wc -l)" -eq 1 ] || fail "other clips were heard"
read -r level seconds < <(echo "$heard")
[ "$level" = 3000 ] || fail "picture 18 did not speak anima218.wav"
python3 -c "import sys; sys.exit(0 if abs(float(sys.argv[1]) - 0.3) < 0.02 else 1)" "$seconds" ||
  fail "the word sounded for $seconds s, not whole"

click $return_x $return_y
wait_gone "Animals"
window_visible "English Words" || fail "the menu is not shown again"
echo "animals return: ok"
