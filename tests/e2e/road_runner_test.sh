# The road runner itself: a road whose expectation does not hold fails, and
# names the line of the table that did not hold.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
table=$(mktemp)
trap 'rm -f "$table"' EXIT

cat >"$table" <<'TABLE'
clips class4.wav=4000:0.35 class6.wav=5000:0.15
road other-clip
  start
  menu
  click 360 720 1425 1425
  heard 5000:0.35
road too-long
  start
  menu
  click 360 720 1425 1425
  heard 4000:0.2
road one-more
  start
  menu
  click 360 720 1425 1425
  shown Alphabet
  click corner 855 375
  gone Alphabet
  click 2160 720 1425 1425
  heard 4000:0.35
road silent
  start
  menu
  click 2160 720 1425 1425
  wait 0.2
  heard none
road too-soon
  start
  mark
  elapsed 5
road other-status
  start
  menu
  click corner 855 375
  exit 3
road ended
  start
  menu
  click corner 855 375
road holds
  start
  menu
  click 360 720 1425 1425
  heard 4000:0.3-0.4
  shown Alphabet
  click corner 855 375
  gone Alphabet
  click 2160 720 1425 1425
  heard 5000:0.15
TABLE

# road, then the line that must be named
for expected in other-clip:6 too-long:11 one-more:20 silent:26 too-soon:30 other-status:35 ended:; do
  road=${expected%%:*}
  line=${expected#*:}
  if out=$(bash "$here/road.sh" "$program" "$table" "$road" 2>&1); then
    echo "FAIL: road $road passed: $out" >&2
    exit 1
  fi
  case "$out" in
    *"FAIL: road $road"*"${line:+$table:$line }"*) ;;
    *) echo "FAIL: road $road failed otherwise: $out" >&2; exit 1 ;;
  esac
  echo "$road: $(echo "$out" | head -1)"
done
bash "$here/road.sh" "$program" "$table" holds
echo "road runner: ok"
