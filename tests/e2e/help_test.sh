# The help dialog of the real program on a bare X server (no window
# manager, so no frame): its inner area shows at 1140, 1515 twips (76, 101
# px), 6525 x 3255 twips (435 x 217 px), light yellow with the white text
# box and "OK"; it keeps its task bar entry, and "OK" closes it, leaving the
# menu as it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
start_app
to_menu
sleep 0.3
screenshot "$work/menu.ppm"

click "$(px $((480 + 487)))" "$(px $((120 + 187)))" # Help, 975 x 375 at 480, 120
wait_window "Help"
sleep 0.3
shot="$work/help.ppm"
screenshot "$shot"
[ -n "${E2E_KEEP:-}" ] && cp "$shot" "$E2E_KEEP/help.ppm"

# What changed on the display, away from the menu's own "Exit" (whose focus
# moves to the dialog), is the dialog's window.
read -r left top right bottom < <(python3 "$here/screen.py" "$shot" diff "$work/menu.ppm" 0 0 900 700)
[ "$left $top" = "76 101" ] || fail "the dialog's inner area starts at $left,$top"
[ "$((right - left + 1)) $((bottom - top + 1))" = "435 217" ] ||
  fail "the dialog's inner area is $((right - left + 1)) x $((bottom - top + 1)) px"
yellow="255 255 192"
white="255 255 255"
for point in "76 101" "510 317" "100 120" "500 300"; do
  got=$(python3 "$here/screen.py" "$shot" pixel $point)
  [ "$got" = "$yellow" ] || fail "dialog pixel $point is $got, not light yellow"
done
# Label1: 5055 x 1455 at 840, 600 (337 x 97 px at 56, 40 inside); its
# text starts at its top left.
[ "$(python3 "$here/screen.py" "$shot" pixel $((76 + 56)) $((101 + 40)))" = "$white" ] || fail "no white text box"
[ "$(python3 "$here/screen.py" "$shot" pixel $((76 + 56 + 336)) $((101 + 40 + 96)))" = "$white" ] ||
  fail "the text box is not 337 x 97 px"
[ "$(python3 "$here/screen.py" "$shot" pixel $((76 + 55)) $((101 + 40)))" = "$yellow" ] || fail "the text box starts early"
read -r tl tt _ _ < <(python3 "$here/screen.py" "$shot" extent $((76 + 56)) $((101 + 40)) $((76 + 392)) $((101 + 136)) $white)
[ "$tl" -lt $((76 + 56 + 8)) ] && [ "$tt" -lt $((101 + 40 + 8)) ] || fail "the text starts at $tl,$tt"
# Command1, 855 x 375 at 2760, 2400: 57 x 25 px at 184, 160 inside.
read -r bl bt br bb < <(python3 "$here/screen.py" "$shot" extent $((76 + 170)) $((101 + 150)) $((76 + 255)) $((101 + 195)) $yellow)
[ "$bl $bt $br $bb" = "$((76 + 184)) $((101 + 160)) $((76 + 184 + 56)) $((101 + 160 + 24))" ] ||
  fail "OK stands at $bl $bt $br $bb"

# Unlike the full-screen screens it keeps its task bar entry.
state=$(xprop -id "$(xdotool search --onlyvisible --name '^Help$' | head -1)" _NET_WM_STATE)
case "$state" in *SKIP_TASKBAR*) fail "the dialog is kept out of the task bar: $state" ;; esac

# Escape leaves it open; "OK" closes it.
xdotool key Escape
sleep 0.3
window_visible "Help" || fail "Escape closed the dialog"
click $((76 + 184 + 28)) $((101 + 160 + 12))
for _ in $(seq 1 50); do window_visible "Help" || break; sleep 0.05; done
window_visible "Help" && fail "OK did not close the dialog"
window_visible "English Words" || fail "the menu went"
sleep 0.3
screenshot "$work/after.ppm"
changed=$(python3 "$here/screen.py" "$work/after.ppm" diff "$work/menu.ppm")
[ "$changed" = none ] || fail "the menu is not as it was: changed within $changed"
kill -0 "$apid" || fail "the program ended"
echo "help: ok"
