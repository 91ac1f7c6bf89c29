# The program as installed by "cmake --install", with the shipped clip set:
# started through its link in bin/ from another directory, a click on the
# Fruits category speaks the category's clip whole before the Fruits screen
# opens.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

built=$(dirname "$program")
[ -f "$built/class0.wav" ] || fail "no clips beside the built program in $built"
cmake --install "$built" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
app="$work/prefix/lib/esl-vocabulary"
[ -L "$work/prefix/bin/esl-vocabulary" ] || fail "no link in bin/"
[ -f "$app/class0.wav" ] && [ -f "$app/moz21.wav" ] || fail "the clips are not beside the installed program"
[ ! -e "$app/alp.wav" ] || fail "alp.wav is installed"
[ -f "$work/prefix/share/applications/esl-vocabulary.desktop" ] || fail "no desktop entry"
[ -f "$work/prefix/share/icons/hicolor/32x32/apps/esl-vocabulary.png" ] || fail "no icon"

start_x 1024 768
start_exe "$work/prefix/bin/esl-vocabulary"
to_menu
# What the welcome screen played before the menu (its intro, cut by
# "Continue") is left out.
sleep 0.2
menu_at=$(stat -c %s "$work/sound.raw")
# Fruits (k = 0), at twips 5640, 720, 1635 x 1455.
click "$(px $((5640 + 800)))" "$(px $((720 + 700)))"
wait_window "Fruits"
sleep 0.3

read -r out_s clip_s out_db clip_db < <(python3 "$here/speech.py" "$work/sound.raw" "$app/class0.wav" "$menu_at")
echo "heard ${out_s} s at ${out_db} dBFS; class0.wav speaks ${clip_s} s at ${clip_db} dBFS"
python3 -c "import sys; a, b, c, d = map(float, sys.argv[1:]); sys.exit(0 if abs(a - b) < 0.03 and abs(c - d) < 0.5 else 1)" \
  "$out_s" "$clip_s" "$out_db" "$clip_db" || fail "the category's clip was not heard whole"
echo "installed program: ok"
