#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
# Arguments go to the game (for example --language ja).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh -DNONOGRAM_BUILD_TESTS=OFF -DNONOGRAM_BUILD_BENCH=OFF
exec build/app/nonogram "$@"
