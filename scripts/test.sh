#!/usr/bin/env bash
# Sets up, builds and runs every test (windows offscreen), beside a throw-away PostgreSQL cluster
# for the programs' server runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
QT_QPA_PLATFORM=offscreen STAVOR_NO_OPEN=1 bash scripts/pg-test-cluster.sh build \
  ctest --output-on-failure -j"$(nproc)"
