#!/usr/bin/env bash
# Sets up, builds and starts the program on its private database, as the user who runs it:
# root is needed only to install missing packages.
#   bash scripts/run.sh        sheep (the INI beside the program, druhzv=1)
#   bash scripts/run.sh kozy   goats
#   sudo bash scripts/run.sh   installs what is missing, then builds and runs as the user who called sudo
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  bash scripts/setup.sh --packages-only
  exec runuser -u "$SUDO_USER" -- bash scripts/run.sh "$@"
fi
bash scripts/setup.sh

if [ "${1:-}" = "kozy" ]; then
  export ZOLVAN_INI="$PWD/config/kozy.ini"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program is a desktop window and needs one (set DISPLAY, e.g. run it under Xvfb)." >&2
  exit 1
fi
exec ./build/ZolvanOK
