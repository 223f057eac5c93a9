#!/usr/bin/env bash
# The story screen's screenshots in docs/screenshots/, from the script templates
# in docs/screenshots/story/ (filled in from the packed collection by the test
# build's story_fixture, as the story scripts of the tests are). Needs a build
# with the tests in BUILD_DIR (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for template in docs/screenshots/story/*.txt; do
  stem=$(basename "$template" .txt)
  mkdir -p "$work/$stem"
  "$build/tests/e2e/story_fixture" assets "$template" "$work/$stem/script.txt" "$work/$stem/data"
  args=$(sed -n 's/^# args: //p' "$template")
  # shellcheck disable=SC2086
  "$build/app/nonogram" --headless --data-dir "$work/$stem/data" --screenshot-dir docs/screenshots \
    --script "$work/$stem/script.txt" $args >/dev/null
  echo "story_screenshots: $stem"
done
