#!/usr/bin/env bash
# Installs the Debian 12 packages the editor needs to build, run and test
# (gsfonts: the fonts libwmf needs to draw any metafile).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-svg-dev
  qt6-webengine-dev qt6-declarative-dev qt6-translations-l10n libcurl4-openssl-dev libssl-dev
  xvfb xauth x11-utils dbus-x11 fonts-dejavu-core libfontconfig-dev
  python3 python3-pyftpdlib python3-openssl poppler-utils
  dict-freedict-eng-ces dict-freedict-ces-eng dict-freedict-deu-eng dict-freedict-eng-deu
  libhunspell-dev hunspell-cs hunspell-en-us hunspell-de-de libtidy-dev
  fonts-liberation2 libwmf-bin gsfonts
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
