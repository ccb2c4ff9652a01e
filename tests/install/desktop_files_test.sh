#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo validate, name the game's categories, and the metainfo's
# newest release is the version the programs report.
# Usage: desktop_files_test.sh SOURCE_DIR GAME_EXE
set -euo pipefail
src=$1 game=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
desktop=$src/dist/org.emberkeep.emberkeep.desktop
metainfo=$src/dist/org.emberkeep.emberkeep.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate"
desktop-file-validate "$src/dist/org.emberkeep.emberkeep-editor.desktop" || fail "desktop-file-validate (editor)"
grep -q '^Categories=Game;' "$src/dist/org.emberkeep.emberkeep-editor.desktop" || fail "the editor is not among the games"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qx 'Categories=Game;RolePlaying;ActionGame;' "$desktop" || fail "the categories"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the licence"
version=$("$game" --version | awk '{print $2}')
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$version" = "$newest" ] || fail "the metainfo's newest release is $newest, the game is $version"
