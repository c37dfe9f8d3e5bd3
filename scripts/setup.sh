#!/usr/bin/env bash
# Installs the Debian packages the program needs (when missing; that takes root) and builds it
# as the user who runs this script; --packages-only stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-translations-l10n: Qt's own dialogs in Slovak; breeze-icon-theme and libqt6svg6: the toolbar's icons.
# libxml2-utils: xmllint, with which the tests validate the documents for the central register.
packages=(cmake ninja-build g++ ccache qt6-base-dev libqt6sql6-mysql mariadb-server mariadb-client fonts-dejavu-core poppler-utils
          qt6-translations-l10n breeze-icon-theme libqt6svg6 libxml2-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ "${1:-}" = "--packages-only" ]; then
  exit 0
fi
if [ -e build ] && [ ! -w build ]; then
  echo "build/ belongs to $(stat -c %U build); remove it or build as that user." >&2
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build
