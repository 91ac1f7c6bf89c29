# The started program on a bare 1024x768 X server: the menu fills the
# display in teal with no title bar, and "Exit" stands 4 px (60 twips) from
# the bottom-right corner.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x 1024 768
start_app
to_menu
sleep 0.5
shot="$work/start.ppm"
screenshot "$shot"
[ -n "${E2E_KEEP:-}" ] && cp "$shot" "$E2E_KEEP/start.ppm"

teal="0 128 128"
for point in "0 0" "1023 0" "0 767" "1023 767" "512 400" "1021 765"; do
  got=$(python3 "$here/screen.py" "$shot" pixel $point)
  [ "$got" = "$teal" ] || fail "pixel $point is $got, not teal"
done

# Exit is 855 x 375 twips (57 x 25 px): its box ends 4 px from the right and
# the bottom edge.
read -r left top right bottom < <(python3 "$here/screen.py" "$shot" extent 900 700 1023 767 $teal)
[ "$right" -eq $((1023 - 4)) ] || fail "Exit ends at x=$right"
[ "$bottom" -eq $((767 - 4)) ] || fail "Exit ends at y=$bottom"
[ "$left" -eq $((1024 - 57 - 4)) ] || fail "Exit starts at x=$left"
[ "$top" -eq $((768 - 25 - 4)) ] || fail "Exit starts at y=$top"

# No title bar: the title band's top is 4 px (60 twips) from the display's top.
read -r _ band_top _ _ < <(python3 "$here/screen.py" "$shot" extent 300 0 700 30 $teal)
[ "$band_top" -eq 4 ] || fail "title band starts at y=$band_top"

# "Help" (975 x 375 twips at 480, 120) stays at its design place, top left.
read -r left top right bottom < <(python3 "$here/screen.py" "$shot" extent 0 0 200 40 $teal)
[ "$left $top $right $bottom" = "32 8 96 32" ] || fail "Help stands at $left $top $right $bottom"

# Kept out of the task bar and the pager, and full screen.
state=$(xprop -id "$(xdotool search --onlyvisible --name '^English Words$' | head -1)" _NET_WM_STATE)
for want in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_FULLSCREEN; do
  case "$state" in *"$want"*) ;; *) fail "window state lacks $want: $state" ;; esac
done
echo "start: ok"
