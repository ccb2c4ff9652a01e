#!/usr/bin/env bash
# On an X server without a window manager nobody maximises the window: the game takes the screen's
# size itself, and --windowed gives a paint box of 640 × 480 under the menu bar. The window's class is
# the desktop entry's StartupWMClass.
# Usage: bare_x_window_test.sh GAME WORK_DIR    (runs itself again under xvfb-run)
set -euo pipefail
game=$1 work=$2
if [ -z "${EK_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no xvfb-run"; exit 0; }
  rm -rf "$work"
  mkdir -p "$work/run"
  chmod 700 "$work/run"
  EK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$@"
fi
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The size of the main window once it is mapped (the about window over it is 440x237), waiting up to ten
# seconds for it to take the wanted size: a busy machine shows the window at its first size before the game
# resizes it.
main_window_size() {
  local want=$1 size=""
  for _ in $(seq 1 50); do
    size=$(xwininfo -root -tree 2>/dev/null | grep "(\"emberkeep\" \"$wm_class\")" | grep -v ' 440x237+' |
           awk '{for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+/) {split($i, a, "+"); print a[1]; exit}}')
    [[ $size =~ $want ]] && break
    sleep 0.2
  done
  echo "$size"
}

failed=0
# The window is found by the class the desktop entry names, so a class that differs fails here.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../dist/org.emberkeep.emberkeep.desktop")
# The windowed height adds the menu bar, whose height depends on the font.
for case in "maximised::^800x600$" "windowed:--windowed:^640x(4[89][0-9]|5[0-3][0-9])$"; do
  IFS=: read -r what option want <<<"$case"
  "$game" --no-sound --no-music $option >"$work/$what.txt" 2>&1 &
  pid=$!
  got=$(main_window_size "$want")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! [[ $got =~ $want ]]; then
    echo "FAIL: $what: the window is ${got:-not there}, want $want" >&2
    cat "$work/$what.txt" >&2
    failed=1
  fi
done
exit $failed
