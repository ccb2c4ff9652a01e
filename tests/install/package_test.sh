#!/usr/bin/env bash
# Builds the Debian package from the build tree into a folder of its own and checks what it holds, what
# it depends on, and that lintian finds no error in it.
# Usage: package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.txt" 2>&1 ||
  { cat "$work/cpack.txt"; fail "cpack failed"; }
debs=("$work"/emberkeep_*_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no emberkeep_VERSION_ARCH.deb"
deb=${debs[0]}

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for f in /usr/games/emberkeep /usr/bin/emberkeep-headless /usr/bin/emberkeep-levelc /usr/bin/ek-playbot /usr/bin/emberkeep-editor \
         /usr/share/games/emberkeep/gfx256.bmp /usr/share/games/emberkeep/inv256.bmp \
         /usr/share/games/emberkeep/level/level1.map /usr/share/games/emberkeep/level/level15.map \
         /usr/share/games/emberkeep/Rivaver.map /usr/share/games/emberkeep/sound/intro.mid \
         /usr/share/games/emberkeep/sound/sword1.wav /usr/share/games/emberkeep/pictures/icon.bmp \
         /usr/share/applications/org.emberkeep.emberkeep.desktop \
         /usr/share/metainfo/org.emberkeep.emberkeep.metainfo.xml \
         /usr/share/icons/hicolor/16x16/apps/emberkeep.png /usr/share/icons/hicolor/256x256/apps/emberkeep.png \
         /usr/share/man/man6/emberkeep.6.gz /usr/share/man/man6/ek-playbot.6.gz /usr/share/doc/emberkeep/copyright /usr/share/doc/emberkeep/changelog.gz; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done
! grep -q 'hiscore\.ek\|\.sav$' <<<"$files" || fail "the package holds a player's file"

depends=$(dpkg-deb -f "$deb" Depends)
for p in timgm6mb-soundfont fonts-liberation2 qt6-translations-l10n qt6-wayland libqt6widgets6 libsdl2-mixer-2.0-0; do
  grep -q "\b$p\b" <<<"$depends" || fail "the package does not depend on $p ($depends)"
done

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" > "$work/lintian.txt" 2>/dev/null || true
  ! grep '^E:' "$work/lintian.txt" || fail "lintian reports errors"
fi
echo "$(basename "$deb"): $(wc -l <<<"$files") entries"
