#!/usr/bin/env bash
# Builds the Debian package build/stavor_<version>_<architecture>.deb: the installed targets of the
# build tree (nothing is built a second time), packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh stavor stavor_windows stavor_installed_files
cd build
cpack -G DEB
ls "$PWD"/stavor_*.deb
