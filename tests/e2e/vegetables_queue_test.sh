# On the Vegetables screen of the real program: clicks made while a word
# plays wait in the real event queue and run after that word and its pause,
# in the order made: a second word, heard whole after a second of silence,
# then "Return".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
make_clips veg4.wav=4000:1.5 veg5.wav=5000:0.5
start_app
to_menu
click "$(px $((7560 + 800)))" "$(px $((720 + 700)))" # Vegetables; class2.wav is missing
wait_window "Vegetables"
sleep 0.3

# The eggplant (picture 4) at twips 7320, 120, 1290 x 1080; the broccoli
# (picture 5) at 360, 2040, 1005 x 1080; "Return" in the bottom-right
# corner (975 x 375 twips: 65 x 25 px, 4 px in).
start=$(date +%s.%N)
click "$(px $((7320 + 645)))" "$(px $((120 + 540)))"
click "$(px $((360 + 500)))" "$(px $((2040 + 540)))"
click $((1024 - 4 - 32)) $((768 - 4 - 12))
while window_visible "Vegetables"; do
  python3 -c "import sys,time; sys.exit(0 if time.time() - float(sys.argv[1]) < 15 else 1)" "$start" ||
    fail "Return was never handled"
  sleep 0.02
done
gone=$(python3 -c "import sys,time; print('%.3f' % (time.time() - float(sys.argv[1])))" "$start")
window_visible "English Words" || fail "the menu is not shown again"
sleep 0.2

heard=$(python3 "$here/sound.py" "$work/sound.raw")
# Seconds of silence from the eggplant's last frame to the broccoli's first.
gap=$(python3 - "$work/sound.raw" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
left = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])[::2]
last4 = max(i for i, s in enumerate(left) if abs(s) == 4000)
first5 = min(i for i, s in enumerate(left) if abs(s) == 5000)
print("%.3f" % ((first5 - last4) / 22050))
EOF
)
echo "Vegetables gone after $gone s; silence between the words $gap s; heard:"
echo "$heard"
[ "$(echo "$heard" | wc -l)" -eq 2 ] || fail "not exactly the two words were heard"
read -r first first_s < <(echo "$heard" | sed -n 1p)
read -r second second_s < <(echo "$heard" | sed -n 2p)
[ "$first" = 4000 ] || fail "first heard has level $first, not the eggplant's"
[ "$second" = 5000 ] || fail "second heard has level $second, not the broccoli's"
python3 -c "import sys; a, b = map(float, sys.argv[1:]); sys.exit(0 if abs(a - 1.5) < 0.02 and abs(b - 0.5) < 0.02 else 1)" \
  "$first_s" "$second_s" || fail "words not heard whole: $first_s s, $second_s s"
# The disk driver writes a little slower than the clock, more so on a busy
# machine: the second of pause comes out as somewhat less.  Without the
# pause, or with the pause during the word, the gap would be a few ms.
python3 -c "import sys; sys.exit(0 if 0.7 <= float(sys.argv[1]) < 1.5 else 1)" "$gap" ||
  fail "the broccoli began $gap s after the eggplant ended, not one pause later"
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 3.9 else 1)" "$gone" ||
  fail "Return was handled after $gone s, before both words and their pauses"
echo "vegetables queue: ok"
