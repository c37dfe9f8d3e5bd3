#!/usr/bin/env bash
# Sets up, builds and starts the program on its private database.
#   bash scripts/run.sh        sheep (the INI beside the program, druhzv=1)
#   bash scripts/run.sh kozy   goats
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

if [ "${1:-}" = "kozy" ]; then
  export ZOLVAN_INI="$PWD/config/kozy.ini"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program is a desktop window and needs one (set DISPLAY, e.g. run it under Xvfb)." >&2
  exit 1
fi
exec ./build/ZolvanOK
