# On the Alphabet screen of the real program: a click on Q speaks the
# letter's name whole, and the filled card reaches the display only once the
# click has ended, a second after the name; a click on the card's word then
# speaks the example word, cut after about a second.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
make_clips alph16.wav=1000:1.5 alp16.wav=2000:3.0
start_app
to_menu
click "$(px $((360 + 700)))" "$(px $((720 + 700)))" # Alphabet (k = 4); class4.wav is missing
wait_window "Alphabet"
sleep 0.3

# The card's picture box at twips 4320, 4920 (1455 x 1215 while empty), its
# word at 6120, 5400 (2175 x 375), on the teal background.
card_x0=$(px 4320) card_y0=$(px 4920)
card_x1=$(($(px $((4320 + 1620))) - 1)) card_y1=$(($(px $((4920 + 1575))) - 1))
card_w=$((card_x1 - card_x0 + 1)) card_h=$((card_y1 - card_y0 + 1))
word_x=$(($(px 6120) + 1)) word_y=$(($(px 5400) + 1))
screenshot "$work/before.ppm"
box=$(python3 "$here/screen.py" "$work/before.ppm" extent "$card_x0" "$card_y0" "$card_x1" "$card_y1" 0 128 128)
[ "$box" = none ] || fail "the card is not empty at first"

# Q (index 16) at twips 6360, 2520, 1620 x 1095; then screenshots for 6.5 s
# (the card shows some 2.5 s after the click, later on a busy machine),
# each noted with the time it was begun.
us() { echo "${EPOCHREALTIME/./}"; } # microseconds
start=$(us)
click "$(px $((6360 + 810)))" "$(px $((2520 + 540)))"
shots=0 begun=()
while [ $(($(us) - start)) -lt 6500000 ]; do
  begun[$shots]=$(($(us) - start))
  # only the card's box, so that a hundred of them stay small
  import -window root -crop "${card_w}x${card_h}+${card_x0}+${card_y0}" +repage -depth 8 \
    "ppm:$work/shot-$shots.ppm"
  shots=$((shots + 1))
done
# The card goes from empty to filled once: find the last empty screenshot.
empty() {
  [ "$(python3 "$here/screen.py" "$work/shot-$1.ppm" extent 0 0 $((card_w - 1)) $((card_h - 1)) 0 128 128)" = none ]
}
seconds() { printf '%d.%03d' $((begun[$1] / 1000000)) $((begun[$1] / 1000 % 1000)); }
empty 0 || fail "the card was filled at once"
empty $((shots - 1)) && fail "the card never showed"
lo=0 hi=$((shots - 1))
while [ $((hi - lo)) -gt 1 ]; do
  mid=$(((lo + hi) / 2))
  if empty $mid; then lo=$mid; else hi=$mid; fi
done
last_empty=$(seconds $lo) first_filled=$(seconds $hi)
echo "$shots screenshots; card still empty at $last_empty s, first seen filled at $first_filled s"
# The name lasts 1.5 s, then the pause 1 s: until 2.5 s after the click the
# handler holds the thread, and the card filled after the name must not be
# on the display yet (a screenshot takes some 60 ms).
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 2.4 else 1)" "$last_empty" ||
  fail "the card was on the display at $first_filled s, before the letter click had ended"
screenshot "$work/card.ppm"
box=$(python3 "$here/screen.py" "$work/card.ppm" extent \
  $((card_x0 - 4)) $((card_y0 - 4)) $((card_x1 + 4)) $((card_y1 + 4)) 0 128 128)
[ "$box" = "$card_x0 $card_y0 $card_x1 $card_y1" ] ||
  fail "the card's picture stands at $box, not 108 x 105 at the card's place"
[ "$(python3 "$here/screen.py" "$work/card.ppm" pixel "$word_x" "$word_y")" = "255 255 255" ] ||
  fail "the card's word is not shown on white"

# The card's word runs the card click: the example word, cut by the pause's end.
click "$(px $((6120 + 1087)))" "$(px $((5400 + 187)))"
sleep 1.6

heard=$(python3 "$here/sound.py" "$work/sound.raw")
echo "heard:" $heard
read -r name name_s < <(echo "$heard" | sed -n 1p)
read -r word word_s < <(echo "$heard" | sed -n 2p)
[ "$name" = 1000 ] || fail "the letter's name was not heard first"
[ "$word" = 2000 ] || fail "the example word was not heard second"
[ "$(echo "$heard" | wc -l)" -eq 2 ] || fail "other clips were heard"
python3 -c "import sys; sys.exit(0 if abs(float(sys.argv[1]) - 1.5) < 0.02 else 1)" "$name_s" ||
  fail "the name sounded for $name_s s, not whole"
python3 -c "import sys; s = float(sys.argv[1]); sys.exit(0 if 0.7 < s < 1.4 else 1)" "$word_s" ||
  fail "the example word sounded for $word_s s, not about 1 s"
echo "alphabet card: ok"
