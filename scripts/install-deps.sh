#!/usr/bin/env bash
# Installs the Debian packages Emberkeep needs, when they are missing. As root it uses apt-get directly,
# otherwise sudo.
#   install-deps.sh play   what building and playing need (make play, make install, make deb)
#   install-deps.sh test   that and the tools of the tests, benchmarks, fuzzers, make lint and make format
#                          (make test); the default
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libenet-dev
  fonts-liberation2
  qt6-translations-l10n qt6-wayland
  dpkg-dev file
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev fluidsynth
  xvfb xauth x11-utils imagemagick
  clang libclang-rt-14-dev clang-tidy clang-format
  lintian appstream desktop-file-utils
  nftables iproute2
)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Missing packages (${missing[*]}) and neither root nor sudo available." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
