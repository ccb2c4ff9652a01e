#!/usr/bin/env bash
# The programs' command lines from the outside, without a display: --help and --version end with 0 and
# say their piece in German, an unknown option ends with 2 and one clear line.
# Usage: command_line_test.sh GAME RUNNER LEVELC PLAYBOT EDITOR
set -uo pipefail
game=$1 runner=$2 levelc=$3 playbot=$4 editor=$5
failed=0
check() {   # expected-status expected-text program arguments...
  local status=$1 text=$2
  shift 2
  local out code
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1)
  code=$?
  if [ "$code" != "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $(basename "$1") ${*:2}: status $code (want $status), output lacks \"$text\":" >&2
    echo "$out" >&2
    failed=1
  fi
}
for exe in "$game" "$runner" "$levelc" "$playbot" "$editor"; do
  name=$(basename "$exe")
  check 0 "Aufruf:" "$exe" --help
  check 0 "--version" "$exe" --help
  check 0 "$name " "$exe" --version
  check 2 'unbekannte Option "--frobnicate"' "$exe" --frobnicate
done
check 0 "--novice" "$playbot" --help
for option in --data-dir --fullscreen --windowed --no-sound --no-music --level; do
  check 0 "$option" "$game" --help
done
check 2 "--data-dir braucht einen Ordner" "$game" --data-dir
check 2 "--level braucht eine Leveldatei" "$game" --level
check 2 "nur eine Datei" "$editor" a.lvl b.lvl
check 2 "--seed braucht einen Wert" "$runner" --seed
check 2 "--seeds braucht eine ganze Zahl ab 1" "$playbot" --seeds 0 1
check 2 "--ticks braucht eine ganze Zahl ab 1" "$playbot" --ticks 10x 1
check 2 "es fehlt das Level" "$playbot" --seeds 2
check 2 "--first-seed braucht eine ganze Zahl ab 1" "$playbot" --first-seed 0 1
check 1 "    2 verloren" "$playbot" --first-seed 2 --seeds 1 --ticks 1 1
# What the tools say at work is German too, and a level that passes the check is told so in one line.
data=$(dirname "$runner")/game
check 0 "level1.map: in Ordnung" "$levelc" --check "$data/level/level1.map"
check 1 "/nirgends/fehlt.lvl kann nicht gelesen werden" "$levelc" --check /nirgends/fehlt.lvl
check 2 "das Skript /nirgends/fehlt.script kann nicht gelesen werden" "$runner" --script /nirgends/fehlt.script
check 2 "/nirgends/spiel ist kein Ordner" "$runner" --data-dir /nirgends/spiel --replay-dir /nirgends/wiederholung --ticks 1
check 2 "der Ordner /nirgends/spiel kann nicht betreten werden" "$runner" --data-dir /nirgends/spiel --ticks 1
check 1 "Level Start Ausgang" "$playbot" --game-dir "$data" --seeds 1 --ticks 5 1
check 1 "verloren      5      0     0        0     0      0  keine Timer-Ereignisse mehr" "$playbot" --game-dir "$data" --seeds 1 --ticks 5 1
exit $failed
