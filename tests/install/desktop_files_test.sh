#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo validate, name the game's categories, and the metainfo's
# newest release is the version the programs report, and the copyright gives the credits' years.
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
# The replay file type: named by the desktop entry and the metainfo, defined by the mime package.
mime=$src/dist/org.emberkeep.emberkeep.mime.xml
grep -qx 'MimeType=application/x-emberkeep-replay;' "$desktop" || fail "the desktop entry's file type"
grep -q '<mediatype>application/x-emberkeep-replay</mediatype>' "$metainfo" || fail "the metainfo's file type"
if command -v xmllint >/dev/null; then xmllint --noout "$mime" || fail "the mime package is no XML"; fi
grep -q 'type="application/x-emberkeep-replay"' "$mime" && grep -q 'pattern="\*.ekrep"' "$mime" || fail "the mime package"
if command -v update-mime-database >/dev/null; then
  db=$(mktemp -d); mkdir -p "$db/packages"; cp "$mime" "$db/packages/"
  update-mime-database "$db" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q 'application/x-emberkeep-replay' "$db/globs2" || fail "the mime database lacks the replay type"
  rm -rf "$db"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the licence"
version=$("$game" --version | awk '{print $2}')
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$version" = "$newest" ] || fail "the metainfo's newest release is $newest, the game is $version"
# The package's copyright names the years the credits tell.
years=$(grep -o 'Geschrieben in den langen Wintern [0-9]* und [0-9]*' "$src/src/shell/screens/screen_texts.cpp" |
        awk '{print $6 "-" $8}')
grep -qx "Copyright: $years Ansgar Kohlenbrenner" "$src/dist/copyright" || fail "dist/copyright lacks the years $years"
# Gamepads are among the controls; the window's class is the one the desktop entry waits for (the
# bare-X test reads it from the window); every manual page names each of the others.
grep -q '<control>gamepad</control>' "$metainfo" || fail "the metainfo names no gamepads"
grep -qx 'StartupWMClass=Emberkeep' "$desktop" || fail "the desktop entry's StartupWMClass"
for page in "$src"/dist/man/*.6; do
  for other in "$src"/dist/man/*.6; do
    [ "$page" = "$other" ] && continue
    name=$(basename "$other" .6)
    grep -q "^\.BR ${name//-/\\\\-} (6)" "$page" || fail "$(basename "$page") does not refer to $name"
  done
done
