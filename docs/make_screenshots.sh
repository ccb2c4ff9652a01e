#!/usr/bin/env bash
# The README's pictures: the title, a briefing and play, each a short script run by the headless runner
# in a replay folder of its own (nothing is written beside the data or into the player's folders).
# Usage: make_screenshots.sh BUILD_DIR DOCS_DIR
set -euo pipefail
build=$(cd "$1" && pwd) docs=$(cd "$2" && pwd)
work=$build/screenshots
mkdir -p "$work"
shoot() {   # name ticks script
  printf '%b' "$3" > "$work/$1.script"
  "$build/emberkeep-headless" --data-dir "$build/game" --replay-dir "$work/$1-run" --lenient-music \
    --seed 7 --size 640x400 --ticks "$2" --script "$work/$1.script" --png "$docs/$1.png"
  # The repository keeps these pictures: 256 colours make them a third of the size, where ImageMagick is
  # at hand (it comes with the test tools). Without its time stamps the same picture makes the same file.
  if command -v convert >/dev/null; then convert "$docs/$1.png" -strip -colors 256 "PNG8:$docs/$1.png"; fi
  echo "$docs/$1.png"
}
shoot title 170 ''
shoot briefing 40 '1 newgame players=1 name1=Aldric class1=krieger\n2 menu NewGame\n'
shoot play 90 '1 newgame players=1 name1=Aldric class1=krieger\n2 menu NewGame\n8 char space\n20 keydown up\n45 keyup up\n46 keydown left\n60 keyup left\n'
