# Runs one road of a table on the real program under a bare X server:
#   bash road.sh PROGRAM TABLE ROAD
# Each road is a fresh run of the program with the clip set of the table,
# its steps done in order; the first step that does not hold ends the road
# with its line in the table.  A road that does not end with `exit` must
# leave the program running.
#
# The table: `#` starts a comment; `road NAME` at the start of a line
# starts a road (CTest runs it as e2e_road_NAME), and the steps under it
# belong to it until the next `road`.  `clips` lines before the
# first road are written for every road.  Places and sizes are twips on the
# display (15 to a pixel), as the screens are designed; a window is known by
# its title, the rest of the line.
#
#   clips NAME=LEVEL:SECONDS ...  clips beside the program, before `start`: a
#                                 square wave whose level (a multiple of 1000,
#                                 at most 16000: a mono clip goes through a
#                                 float conversion that takes one off larger
#                                 levels) tells the clip when heard
#   start [WIDTH HEIGHT]          X server of that many pixels (1024 x 768),
#                                 then the program
#   menu                          from the start to the main menu, shown
#   click X Y                     a click at that point
#   click LEFT TOP WIDTH HEIGHT   a click in the middle of that box
#   click corner WIDTH HEIGHT     a click in the middle of a corner button of
#                                 that size (60 twips from the bottom-right)
#   move X Y | move LEFT TOP WIDTH HEIGHT | move corner WIDTH HEIGHT
#                                 the pointer moved there, with no click
#   key KEY ...                   keys pressed, as xdotool names them
#   shown TITLE                   a window with this title is visible, or
#                                 becomes so within the patience
#   gone TITLE                    no visible window has this title, or none
#                                 has within the patience; the program runs on
#   patience SECONDS              how long, in whole seconds, `shown`, `gone`
#                                 and `exit` wait from here on (10 at first)
#   wait SECONDS                  lets time pass
#   mark                          starts the stopwatch
#   elapsed MIN [MAX]             seconds since `mark`, now
#   heard CLIP ...                the clips heard since the last `heard` (or
#                                 the start), in the order first heard, and
#                                 no other; CLIP is LEVEL:SECONDS (within
#                                 0.03 s) or LEVEL:MIN-MAX.  It first waits
#                                 (up to 10 s) until that many have been
#                                 heard and none has grown for 0.3 s.
#   heard none                    nothing heard since the last `heard`
#   snap NAME                     keeps what the display shows now
#   same NAME [LEFT TOP WIDTH HEIGHT]
#                                 the display (or that box of it) shows what
#                                 it showed at `snap NAME`, within 5 s
#   exit STATUS                   the program ends within the patience, with
#                                 this exit status
#
# E2E_TRACE=1 prints each step with the time it starts; E2E_KEEP=DIR keeps
# the two shots of a `same` that does not hold.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

table=$2
road=$3
display_w=1024
display_h=768
sound_from=0
patience=10
watch=""
exited=""

# The road's steps as "LINE<TAB>STEP", and the common clips.
steps=()
common=()
current=""
found=""
n=0
while IFS= read -r raw || [ -n "$raw" ]; do
  n=$((n + 1))
  line=${raw%%#*}
  line=${line#"${line%%[![:space:]]*}"}
  line=${line%"${line##*[![:space:]]}"}
  [ -z "$line" ] && continue
  read -r verb rest <<<"$line"
  if [ "$verb" = road ]; then
    current=$rest
    [ "$current" = "$road" ] && found=1
    continue
  fi
  if [ -z "$current" ]; then
    [ "$verb" = clips ] || fail "$table:$n: only clips stand before the first road"
    common+=("$rest")
  elif [ "$current" = "$road" ]; then
    steps+=("$n"$'\t'"$line")
  fi
done <"$table"
[ -n "$found" ] || fail "no road \"$road\" in $table"

# Twips to pixels as the program rounds them, for whole twips of 0 and up.
tw() { echo $(((2 * $1 + 15) / 30)); }
# The middle of a box, in pixels.
middle() { echo $(((2 * $1 + $2 + 15) / 30)); }

alive() { kill -0 "$apid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"; }

# point X Y | point LEFT TOP WIDTH HEIGHT | point corner WIDTH HEIGHT: sets
# x and y, in pixels.
point() {
  case $# in
    2) x=$(tw "$1") y=$(tw "$2") ;;
    4) x=$(middle "$1" "$3") y=$(middle "$2" "$4") ;;
    3)
      [ "$1" = corner ] || fail "corner WIDTH HEIGHT"
      x=$(middle $((display_w * 15 - 60 - $2)) "$2")
      y=$(middle $((display_h * 15 - 60 - $3)) "$3")
      ;;
    *) fail "X Y | LEFT TOP WIDTH HEIGHT | corner WIDTH HEIGHT" ;;
  esac
}

# Polls every 50 ms for the patience: true once the command holds.
within() {
  local i
  for i in $(seq 1 $((patience * 20))); do
    "$@" && return 0
    sleep 0.05
  done
  "$@"
}

shown_now() { alive && window_visible "$1"; }
gone_now() { ! window_visible "$1" && alive; }
ended_now() { ! kill -0 "$apid" 2>/dev/null; }

# Milliseconds from seconds written with up to three decimals.
ms() {
  local whole=${1%%.*} part=000
  [[ $1 == *.* ]] && part=${1#*.}000
  echo $((10#${whole:-0} * 1000 + 10#${part:0:3}))
}
now_ms() { date +%s%3N; }

# The clips heard since the last `heard`, once the sound has settled (see
# sound.py).
step_heard() {
  local want=$*
  local count=$#
  [ "$want" = none ] && count=0
  local -a levels=() secs=()
  local level seconds heard=""
  while read -r level seconds; do
    if [ "$level" = end ]; then
      sound_from=$seconds
      continue
    fi
    levels+=("$level")
    secs+=("$seconds")
    heard+="${heard:+, }$level:$seconds"
  done < <(python3 "$here/sound.py" "$work/sound.raw" "$sound_from" "$count")
  [ -n "$heard" ] || heard=none
  if [ "$want" = none ]; then
    [ "$heard" = none ] || fail "heard $heard"
    return 0
  fi
  [ ${#levels[@]} -eq "$count" ] || fail "heard $heard"
  local i=0 clip length low high got
  for clip in "$@"; do
    level=${clip%%:*}
    length=${clip#*:}
    [ "${levels[i]}" = "$level" ] || fail "heard $heard"
    if [[ $length == *-* ]]; then
      low=$(ms "${length%-*}") high=$(ms "${length#*-}")
    else
      low=$(($(ms "$length") - 30)) high=$(($(ms "$length") + 30))
    fi
    got=$(ms "${secs[i]}")
    [ "$got" -ge "$low" ] && [ "$got" -le "$high" ] || fail "clip $level sounded ${secs[i]} s (heard $heard)"
    i=$((i + 1))
  done
}

step_same() {
  local name=$1
  shift
  local box=()
  if [ $# -eq 4 ]; then
    box=("$(tw "$1")" "$(tw "$2")" "$(($(tw $(($1 + $3))) - 1))" "$(($(tw $(($2 + $4))) - 1))")
  fi
  [ -f "$work/snap-$name.ppm" ] || fail "no snap $name"
  local changed="" i
  for i in $(seq 1 20); do
    screenshot "$work/now.ppm"
    changed=$(python3 "$here/screen.py" "$work/now.ppm" diff "$work/snap-$name.ppm" "${box[@]}")
    [ "$changed" = none ] && return 0
    sleep 0.2
  done
  [ -n "${E2E_KEEP:-}" ] && cp "$work/now.ppm" "$E2E_KEEP/$road-$name-now.ppm" &&
    cp "$work/snap-$name.ppm" "$E2E_KEEP/$road-$name.ppm"
  fail "the display is not as at snap $name: changed within $changed (pixels)"
}

step_exit() {
  local status=0
  within ended_now || fail "the program did not end"
  wait "$apid" || status=$?
  exited=1
  apid=""
  [ "$status" = "$1" ] || fail "the program ended with status $status, not $1: $(cat "$work/app.log")"
}

for entry in "${steps[@]}"; do
  at=${entry%%$'\t'*}
  line=${entry#*$'\t'}
  read -r verb rest <<<"$line"
  read -r -a args <<<"$rest"
  # A failing step names its line in the table.
  fail() { echo "FAIL: road $road, $table:$at ($line): $*" >&2; exit 1; }
  [ -n "${E2E_TRACE:-}" ] && echo "$(date +%T.%N | cut -c1-12) $at: $line" >&2
  case $verb in
    clips) make_clips "${args[@]}" ;;
    start)
      [ ${#args[@]} -eq 2 ] && display_w=${args[0]} display_h=${args[1]}
      start_x "$display_w" "$display_h"
      [ ${#common[@]} -gt 0 ] && make_clips ${common[*]}
      start_app
      ;;
    menu) to_menu ;;
    click)
      point "${args[@]}"
      click "$x" "$y"
      ;;
    move)
      point "${args[@]}"
      xdotool mousemove "$x" "$y"
      ;;
    key) xdotool key "${args[@]}" ;;
    shown) within shown_now "$rest" || fail "no window \"$rest\"" ;;
    gone) within gone_now "$rest" || fail "the window \"$rest\" is still shown" ;;
    patience) patience=${args[0]} ;;
    wait) sleep "${args[0]}" ;;
    mark) watch=$(now_ms) ;;
    elapsed)
      [ -n "$watch" ] || fail "no mark"
      took=$(($(now_ms) - watch))
      [ "$took" -ge "$(ms "${args[0]}")" ] && { [ ${#args[@]} -lt 2 ] || [ "$took" -le "$(ms "${args[1]}")" ]; } ||
        fail "$took ms since the mark"
      ;;
    heard) step_heard "${args[@]}" ;;
    snap) screenshot "$work/snap-${args[0]}.ppm" ;;
    same) step_same "${args[@]}" ;;
    exit) step_exit "${args[0]}" ;;
    *) fail "no such step" ;;
  esac
done
fail() { echo "FAIL: road $road: $*" >&2; exit 1; }
# A road without `exit` leaves the program running, also once its last step
# has had time to take effect.
[ -n "$exited" ] || [ -z "$apid" ] || { sleep 0.5; alive; }
echo "road $road: ok"
