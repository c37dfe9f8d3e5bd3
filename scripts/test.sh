#!/usr/bin/env bash
# Sets up, builds and runs every test against a real MariaDB server that the tests
# start themselves in a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# A second system user: the tests run a copy of the program as it (the private server of a user
# other than root) and check that it cannot reach another user's server. Without root those
# cases are skipped.
if [ "$(id -u)" -eq 0 ] && ! id zolvantest >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin zolvantest
fi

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
