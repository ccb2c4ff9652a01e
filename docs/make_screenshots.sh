#!/usr/bin/env bash
# The README's pictures: the title, a briefing and play, each a short script run by the headless runner
# in a replay folder of its own (nothing is written beside the data or into the player's folders).
# Usage: make_screenshots.sh BUILD_DIR DOCS_DIR
set -euo pipefail
build=$(cd "$1" && pwd) docs=$(cd "$2" && pwd) src=$(cd "$(dirname "$0")/.." && pwd)
work=$build/screenshots
mkdir -p "$work"
# 256 colours make a picture a third of the size, where ImageMagick is at hand (it comes with the test
# tools). Without its time stamps the same picture makes the same file.
shrink() {
  if command -v convert >/dev/null; then convert "$1" -strip -colors 256 "PNG8:$1"; fi
  echo "$1"
}
shoot() {   # name ticks script
  printf '%b' "$3" > "$work/$1.script"
  "$build/emberkeep-headless" --data-dir "$build/game" --replay-dir "$work/$1-run" --lenient-music \
    --seed 7 --size 640x400 --ticks "$2" --script "$work/$1.script" --png "$docs/$1.png"
  shrink "$docs/$1.png"
}
shoot title 170 ''
shoot briefing 40 '1 newgame players=1 name1=Aldric class1=krieger\n2 menu NewGame\n'
shoot play 90 '1 newgame players=1 name1=Aldric class1=krieger\n2 menu NewGame\n8 char space\n20 keydown up\n45 keyup up\n46 keydown left\n60 keyup left\n'
# The level editor on the first level, drawn on Qt's offscreen platform, with folders of its own.
mkdir -p "$work/editor-home" "$work/editor-runtime"
chmod 700 "$work/editor-runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/editor-runtime" XDG_DATA_HOME="$work/editor-home" \
  "$build/emberkeep-editor" --data-dir "$build/game" --screenshot "$docs/editor.png" "$src/levels/level01.lvl"
shrink "$docs/editor.png"
