# On the Fruits screen of the real program: a three-second word sounds for
# about one second, and a click on "Return" made while it plays is handled
# only after the word's click has finished, through the real event queue.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
make_clips fruit1.wav=3000:3.0
start_app
to_menu
click "$(px $((5640 + 800)))" "$(px $((720 + 700)))" # Fruits; class0.wav is missing
wait_window "Fruits"
sleep 0.3

# The banana (index 1) at twips 1920, 480, 1575 x 1050; then at once Return,
# in the bottom-right corner (975 x 375 twips: 65 x 25 px, 4 px in).
start=$(date +%s.%N)
click "$(px $((1920 + 700)))" "$(px $((480 + 500)))"
click $((1024 - 4 - 32)) $((768 - 4 - 12))
while window_visible "Fruits"; do
  python3 -c "import sys,time; sys.exit(0 if time.time() - float(sys.argv[1]) < 10 else 1)" "$start" ||
    fail "Return was never handled"
  sleep 0.02
done
gone=$(python3 -c "import sys,time; print('%.3f' % (time.time() - float(sys.argv[1])))" "$start")
window_visible "English Words" || fail "the menu is not shown again"
sleep 0.2

heard=$(python3 "$here/sound.py" "$work/sound.raw")
echo "Fruits gone after $gone s; heard: $heard"
read -r level seconds < <(echo "$heard" | sed -n 1p)
[ "$level" = 3000 ] || fail "the banana's clip was not heard"
python3 -c "import sys; s = float(sys.argv[1]); sys.exit(0 if 0.7 < s < 1.4 else 1)" "$seconds" ||
  fail "the word sounded for $seconds s, not about 1 s"
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 0.95 else 1)" "$gone" ||
  fail "Return was handled after $gone s, before the word's click had finished"
echo "fruits return: ok"
