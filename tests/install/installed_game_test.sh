#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game there: the runner finds the
# installed data by itself from another folder, a game is played to its end, the hiscore table lands in
# the player's XDG folder, and nothing under the prefix changes.
# Usage: installed_game_test.sh BUILD_DIR WORK_DIR SCRIPT
set -euo pipefail
build=$1 work=$2 script=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in games/emberkeep bin/emberkeep-headless bin/emberkeep-levelc bin/emberkeep-editor \
         share/games/emberkeep/gfx256.bmp share/games/emberkeep/inv256.bmp \
         share/games/emberkeep/level/level1.map share/games/emberkeep/level/level15.map \
         share/games/emberkeep/Rivaver.map share/games/emberkeep/sound/intro.mid \
         share/games/emberkeep/sound/select.wav share/games/emberkeep/pictures/logo00.bmp \
         share/applications/org.emberkeep.emberkeep.desktop \
         share/applications/org.emberkeep.emberkeep-editor.desktop share/man/man6/emberkeep-editor.6.gz \
         share/metainfo/org.emberkeep.emberkeep.metainfo.xml \
         share/man/man6/emberkeep.6.gz share/man/man6/emberkeep-headless.6.gz \
         share/man/man6/emberkeep-levelc.6.gz share/doc/emberkeep/copyright; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/emberkeep.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  # Width and height of a PNG stand big-endian at bytes 16 and 20.
  [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the ${size} px icon has another size"
done
[ -z "$(find "$prefix/share/games/emberkeep" -name 'hiscore.ek' -o -name '*.sav')" ] ||
  fail "a player's file was installed with the data"

# Read-only as far as permissions go (root writes anyway, so the listing below is the real check).
chmod -R a-w "$prefix"
listing() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
before=$(listing)

# As root the permissions above mean nothing, so the game is played by an ordinary user, as a player
# would: then the prefix is read-only for real.
player=()
mkdir -p "$work/out" "$work/xdg-data" "$work/xdg-config"
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  chown "$(id -u nobody):$(id -g nobody)" "$work/elsewhere" "$work/home" "$work/out" "$work/xdg-data" "$work/xdg-config"
  player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
  # A build inside a folder that only root may enter (a checkout under /root, say) cannot be run by
  # another user: then root plays, and the listing alone proves the prefix unchanged.
  if ! "${player[@]}" test -x "$prefix/bin/emberkeep-headless" -a -r "$script" -a -r "$prefix/share/games/emberkeep/gfx256.bmp"; then
    echo "note: $prefix is out of an ordinary user's reach; playing as root"
    player=()
  fi
fi
cd "$work/elsewhere"
env -u EMBERKEEP_DATA -u XDG_RUNTIME_DIR HOME="$work/home" XDG_DATA_HOME="$work/xdg-data" \
  XDG_CONFIG_HOME="$work/xdg-config" "${player[@]}" \
  "$prefix/bin/emberkeep-headless" --lenient-music --seed 5 --size 320x200 --ticks 400 --script "$script" \
  --dump "$work/out/end.json" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the installed runner failed"; }
grep -q '"GameState": 10' "$work/out/end.json" || fail "the game did not end on the hiscore screen"
hiscores=$work/xdg-data/emberkeep/hiscore.ek
[ -f "$hiscores" ] || fail "no hiscore table in the XDG folder"
[ "$(stat -c %s "$hiscores")" = 252 ] || fail "the hiscore table is not 252 bytes"
grep -q Probespieler "$hiscores" || fail "the hiscore table does not hold the player's name"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the runner wrote into the folder it was started from"
[ ! -e "$work/home/.local" ] || fail "the runner wrote under HOME instead of XDG_DATA_HOME"

# The installed game itself answers without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/games/emberkeep" --version | grep -q '^emberkeep ' ||
  fail "the installed game gives no version"

chmod -R u+w "$prefix"
after=$(listing | sed 's/ [0-7]*$//')
before=$(echo "$before" | sed 's/ [0-7]*$//')
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "something under the prefix changed"; }
echo "installed game played to its end; the hiscores are in $hiscores"
