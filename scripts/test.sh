#!/usr/bin/env bash
# Sets up, builds and runs every test against a real MariaDB server that the tests
# start themselves in a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export ZOLVAN_DATA_ROOT="$(mktemp -d /tmp/zolvan-test.XXXXXX)"
export QT_QPA_PLATFORM=offscreen
stop_servers() {
  find "$ZOLVAN_DATA_ROOT" -name mysql.pid 2>/dev/null | while read -r pid_file; do
    kill "$(cat "$pid_file")" 2>/dev/null || true
  done
  sleep 1
  rm -rf "$ZOLVAN_DATA_ROOT"
}
trap stop_servers EXIT
cd build
ctest --output-on-failure
