# Started where no display can be opened, the real program says so in one
# line on stderr and ends with status 1 (not the toolkit's abort).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# NAME|VARIABLES: no display at all, and a display that nobody serves.
cases=(
  "no display|"
  "a display nobody serves|DISPLAY=:4711"
  "the X11 platform asked for, no display|QT_QPA_PLATFORM=xcb"
)
for c in "${cases[@]}"; do
  name=${c%%|*}
  vars=${c#*|}
  set +e
  # shellcheck disable=SC2086
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars SDL_AUDIODRIVER=dummy \
    timeout 20 "$program") >"$work/out" 2>"$work/err"
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || fail "$name: status $rc, stderr: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$work/err")"
  grep -q 'display' "$work/err" || fail "$name: stderr does not speak of the display: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name: wrote to stdout: $(cat "$work/out")"
  echo "$name: $(cat "$work/err")"
done
echo "no display: ok"
