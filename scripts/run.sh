#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor with any files given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh build
exec ./build/src/vorna "$@"
