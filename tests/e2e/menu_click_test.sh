# A click on a category picture of the real program, seen from outside: the
# sound it writes out holds that category's clip, spoken whole, and the
# Animals and Fruits pictures then open their screens.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
make_clips class0.wav=1000:0.4 class1.wav=2000:0.3 class4.wav=4000:0.2
start_app
to_menu

# Animals (k = 1), at twips 3840, 600, 1545 x 1500.
click "$(px $((3840 + 700)))" "$(px $((600 + 700)))"
wait_window "Animals"
window_visible "English Words" || fail "the menu went"
click $((1024 - 4 - 32)) $((768 - 4 - 12)) # its Return, back to the menu
for _ in $(seq 1 100); do window_visible "Animals" || break; sleep 0.05; done
window_visible "Animals" && fail "Return left the Animals screen up"
# Fruits (k = 0), at twips 5640, 720, 1635 x 1455.
click "$(px $((5640 + 800)))" "$(px $((720 + 700)))"
wait_window "Fruits"
sleep 0.3

heard=$(python3 "$here/sound.py" "$work/sound.raw")
echo "$heard"
read -r first first_s < <(echo "$heard" | sed -n 1p)
read -r second second_s < <(echo "$heard" | sed -n 2p)
[ "$first" = 2000 ] || fail "first clip heard has level $first, not class1's"
[ "$second" = 1000 ] || fail "second clip heard has level $second, not class0's"
[ "$(echo "$heard" | wc -l)" -eq 2 ] || fail "other clips were heard"
python3 -c "import sys; a, b = map(float, sys.argv[1:]); sys.exit(0 if abs(a - 0.3) < 0.02 and abs(b - 0.4) < 0.02 else 1)" \
  "$first_s" "$second_s" || fail "clips not heard whole: $first_s s, $second_s s"
echo "menu click: ok"
