#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
# Arguments go to the game (for example --language ja, or --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export BUILD_DIR=${BUILD_DIR:-build-play}
bash scripts/build.sh -DNONOGRAM_BUILD_TESTS=OFF -DNONOGRAM_BUILD_BENCH=OFF -DNONOGRAM_BUILD_GAME=ON
# Without a display SDL would fall back to an invisible off-screen window.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "play.sh: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "         On a machine without a screen: xvfb-run -a bash scripts/play.sh" >&2
  echo "         or without a window:          bash scripts/play.sh --headless --script FILE" >&2
  exit 1
fi
status=0
"$BUILD_DIR/app/nonogram" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "play.sh: the game ended with exit code $status." >&2
fi
exit "$status"
